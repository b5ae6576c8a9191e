"""The real binary with its window, on a real X display (xvfb-run): the
window titled "Brevant FTP Server" appears and clients are served at the
same time; a second copy on the same folder refuses to run."""
import datetime
import os
import shutil
import signal
import socket
import subprocess
import sys
import time
import unittest

from server_harness import ServerProcess, ServerTestCase, free_port

HERE = os.path.dirname(os.path.abspath(__file__))


@unittest.skipUnless(shutil.which("xvfb-run") and shutil.which("xwininfo")
                     and shutil.which("xdotool"), "xvfb-run, xwininfo or xdotool is not installed")
class RealWindowTest(ServerTestCase):
    def test_window_opens_and_serves(self):
        port = free_port()
        self.write_users({"bob": self.account()})
        # The window at a known place and size: the operator's clicks land on
        # the table's rows.
        self.write_config(port, "ConfirmActions=1",
                          "[Window]\nTop=0\nLeft=0\nWidth=820\nHeight=560\nMinim=0\n")
        shots = os.environ.get("BREVANT_SCREENSHOT_DIR") or os.path.join(self.dir, "shots")
        os.makedirs(shots, exist_ok=True)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        run = subprocess.run(
            ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", sys.executable,
             os.path.join(HERE, "window_check.py"), os.environ["BREVANT_SERVER"], self.dir,
             str(port), shots],
            capture_output=True, text=True, timeout=180, env=env)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("window: found", run.stdout)
        self.assertIn("banner: 220", run.stdout)
        self.assertIn("first still serves: True", run.stdout)
        self.assertIn("session table: works", run.stdout)
        self.assertNotIn("AddressSanitizer", run.stdout + run.stderr)
        # The window wrote its placement on the way out.
        with open(self.path("config.ini")) as f:
            self.assertIn("[Window]", f.read())


def serves(port, tries=50):
    """True once a connection to the port gets the 220 banner."""
    for _ in range(tries):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
                return s.recv(100).startswith(b"220")
        except OSError:
            time.sleep(0.2)
    return False


class OffscreenWindowTest(ServerTestCase):
    def test_shutdown_signal_right_after_a_start_up_warning(self):
        # Today's log file cannot be written (a folder stands in its place):
        # the warning holds up neither the clients nor the shutdown.
        self.port = free_port()
        self.write_users({"bob": self.account()})
        self.write_config(self.port, "Log=1")
        os.mkdir(self.path("log-%s.log" % datetime.date.today().isoformat()))
        server = ServerProcess(self.dir, headless=False,
                               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        try:
            self.assertTrue(serves(self.port))
            self.login("bob").quit()
        finally:
            server.proc.send_signal(signal.SIGTERM)
            code = server.proc.wait(timeout=20)
            server.stop()
        self.assertEqual(code, 0, server.stderr)
        self.assertNotIn("AddressSanitizer", server.stderr)


if __name__ == "__main__":
    unittest.main()
