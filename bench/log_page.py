"""What the operator window's log page costs the server: logins per second
(and the time of a run of NOOPs with the command echo on) with the window
open on its log page, against the same server run with no window at all
(-hide with TrayIcon=1), in alternating rounds on one display.

  xvfb-run -a python3 bench/log_page.py [--build build] [--rounds 3] [--logins 400]

Needs the release binary (make build) and a display (xvfb-run gives one).
Prints one line per round and the medians with the ratio shown/hidden."""
import argparse
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from load import Control  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """The real binary with its window on a fresh configuration folder."""

    def __init__(self, binary, shown, echo):
        self.dir = tempfile.mkdtemp(prefix="brevant-logpage-")
        self.port = free_port()
        home = os.path.join(self.dir, "home")
        os.mkdir(home)
        with open(os.path.join(self.dir, "config.ini"), "w") as f:
            f.write("[Setup]\nPort=%d\nTrayIcon=%d\nShowCommand=%d\nDisableExitMessage=1\n"
                    "LoginTimeOut=0\n" % (self.port, 0 if shown else 1, 1 if echo else 0))
        with open(os.path.join(self.dir, "users.ini"), "w") as f:
            # The digest of "pw".
            f.write("[bench]\nPassword=8FE4C11451281C094A6578E6DDBF5EED\nHomePath=%s/\n"
                    "Dir0=%s/|DU_EMRY_S__|\n" % (home, home))
        args = [binary, "--dir", self.dir] + ([] if shown else ["-hide"])
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 30
        while time.monotonic() < end:
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=2) as s:
                    if s.recv(100).startswith(b"220"):
                        break
            except OSError:
                time.sleep(0.1)
        # The window is drawn and settled before anything is timed.
        time.sleep(1.5)

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.dir, ignore_errors=True)


def cpu_seconds(pid):
    """User and system time the process has used so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def logins_per_second(server, count):
    """Logins per second, and the server's CPU milliseconds per login (which
    a busy shared machine disturbs less than the rate)."""
    cpu = cpu_seconds(server.proc.pid)
    start = time.perf_counter()
    for _ in range(count):
        c = Control(server.port)
        c.login("bench", "pw")
        c.command("QUIT")
        c.sock.close()
    took = time.perf_counter() - start
    # The last sessions' ends are handled too.
    time.sleep(0.3)
    return count / took, (cpu_seconds(server.proc.pid) - cpu) * 1000 / count


def noop_seconds(port, count):
    c = Control(port)
    c.login("bench", "pw")
    start = time.perf_counter()
    for _ in range(count):
        if c.command("NOOP") != 200:
            raise ConnectionError("NOOP refused")
    took = time.perf_counter() - start
    c.command("QUIT")
    return took


def measure(binary, shown, logins, noops):
    s = Server(binary, shown, echo=False)
    try:
        rate, cpu = logins_per_second(s, logins)
    finally:
        s.stop()
    s = Server(binary, shown, echo=True)
    try:
        took = noop_seconds(s.port, noops)
    finally:
        s.stop()
    return rate, took, cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--logins", type=int, default=400)
    parser.add_argument("--noops", type=int, default=2000)
    a = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("log_page.py needs a display: run it under xvfb-run -a")
    binary = os.path.join(ROOT, a.build, "release", "src", "app", "brevant-ftp-server")
    results = {True: [], False: []}
    for r in range(a.rounds):
        for shown in (True, False):
            rate, took, cpu = measure(binary, shown, a.logins, a.noops)
            results[shown].append((rate, took, cpu))
            print("round %d, %-12s %7.1f logins/s (server CPU %.3f ms a login), "
                  "%d NOOPs with echo in %.2f s" %
                  (r + 1, "log page:" if shown else "hidden:", rate, cpu, a.noops, took),
                  flush=True)
    shown_rate = statistics.median(x[0] for x in results[True])
    hidden_rate = statistics.median(x[0] for x in results[False])
    shown_noop = statistics.median(x[1] for x in results[True])
    hidden_noop = statistics.median(x[1] for x in results[False])
    print("median logins/s: log page %.1f, hidden %.1f, ratio %.2f (target >= 0.90)" %
          (shown_rate, hidden_rate, shown_rate / hidden_rate))
    shown_cpu = statistics.median(x[2] for x in results[True])
    hidden_cpu = statistics.median(x[2] for x in results[False])
    print("median server CPU a login: log page %.3f ms, hidden %.3f ms, ratio hidden/shown %.2f"
          % (shown_cpu, hidden_cpu, hidden_cpu / shown_cpu))
    print("median %d NOOPs with echo: log page %.2f s, hidden %.2f s" %
          (a.noops, shown_noop, hidden_noop))


if __name__ == "__main__":
    main()
