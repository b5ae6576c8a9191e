"""lftp, with its own command set and fallbacks, against the headless server."""
import os
import subprocess

from server_harness import ServerTestCase


class LftpTest(ServerTestCase):
    def lftp(self, script, virtual_dir):
        self.write_users({"bob": self.account(VirtualDir=virtual_dir)})
        self.start_server()
        return subprocess.run(
            ["lftp", "-u", "bob,secret", "-p", str(self.port), "-e",
             "set cmd:fail-exit yes; set net:max-retries 1; " + script + "; bye", "127.0.0.1"],
            capture_output=True, text=True, timeout=120, cwd=self.dir)

    def check_session(self, virtual_dir):
        """mkdir, cd, put, ls, get, rm and rmdir through one lftp session."""
        source = self.path("local.bin")
        with open(source, "wb") as f:
            f.write(os.urandom(200000))
        done = self.lftp("mkdir d; cd d; put local.bin -o up.bin; cd ..; ls d; "
                         "get d/up.bin -o back.bin; rm d/up.bin; rmdir d; ls", virtual_dir)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn(" up.bin\n", done.stdout)
        with open(source, "rb") as a, open(self.path("back.bin"), "rb") as b:
            self.assertEqual(a.read(), b.read())
        self.assertFalse(os.path.exists(os.path.join(self.home, "d")))

    def test_with_the_home_shown_as_root(self):
        self.check_session(1)
