"""Runs the real server binary headless on a configuration made in a
temporary folder, on a free loopback port, and reads its log from stdout."""
import contextlib
import fcntl
import ftplib
import hashlib
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import unittest

ENTRY = re.compile(r"^\[[0-9:]+\] - (.*)$")


def digest(password):
    return hashlib.md5(password.encode("latin-1")).hexdigest().upper()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class ServerProcess:
    """The server with a thread collecting its standard output."""

    def __init__(self, config_dir, headless=True, preexec_fn=None, env=None, binary=None,
                 extra=()):
        # binary: another program than the window program (brevant-ftpd);
        # extra: further arguments.
        argv = [binary or os.environ["BREVANT_SERVER"], "--dir", config_dir] + list(extra)
        if headless and not binary:
            argv.append("--headless")
        # preexec_fn: run in the child before the server starts (limits);
        # env: the server's whole environment instead of this one's.
        self.proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True, preexec_fn=preexec_fn, env=env)
        self.lines = []
        self._changed = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.stderr = ""

    def _read(self):
        for line in self.proc.stdout:
            with self._changed:
                self.lines.append(line.rstrip("\n"))
                self._changed.notify_all()
        with self._changed:
            self._changed.notify_all()

    def entries(self):
        """Log entries without their time frame."""
        with self._changed:
            return [m.group(1) for m in map(ENTRY.match, self.lines) if m]

    def wait_for(self, predicate, timeout=20):
        """Waits until predicate(entries) holds; returns whether it did."""
        end = time.monotonic() + timeout
        with self._changed:
            while True:
                if predicate([m.group(1) for m in map(ENTRY.match, self.lines) if m]):
                    return True
                left = end - time.monotonic()
                if left <= 0 or (self.proc.poll() is not None and not self._reader.is_alive()):
                    return False
                self._changed.wait(min(left, 0.2))

    def wait_entry(self, text, timeout=20):
        return self.wait_for(lambda entries: any(text in e for e in entries), timeout)

    def stop(self, sig=signal.SIGTERM):
        if self.proc.poll() is None:
            self.proc.send_signal(sig)
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self._reader.join(timeout=10)
        self.stderr = self.proc.stderr.read()
        self.proc.stdout.close()
        self.proc.stderr.close()
        return self.proc.returncode


class ServerTestCase(unittest.TestCase):
    """A fresh configuration folder per test with a home folder in it."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="brevant-server-")
        self.home = os.path.join(self.dir, "home")
        os.mkdir(self.home)
        self.server = None
        self.port = None

    def tearDown(self):
        try:
            if self.server:
                code = self.server.stop()
                self.assertEqual(code, 0, self.server.stderr)
                self.assertNotIn("AddressSanitizer", self.server.stderr)
                self.assertNotIn("runtime error", self.server.stderr)
        finally:
            shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    @contextlib.contextmanager
    def folder_lock(self):
        """The configuration folder's lock, which the server takes for each
        change of its files (as an operator's tool should)."""
        fd = os.open(self.dir, os.O_RDONLY)
        try:
            fcntl.flock(fd, fcntl.LOCK_EX)
            yield
        finally:
            os.close(fd)

    def write(self, name, text):
        """Writes a file whole (temporary file, then rename) under the
        folder's lock, so the running server never reads it half written nor
        works from the file as it was before."""
        temp = self.path(name + ".tmp")
        with self.folder_lock():
            with open(temp, "w", newline="") as f:
                f.write(text)
            os.replace(temp, self.path(name))
        return self.path(name)

    def settle_writes(self, timeout=10):
        """Waits until the server's writes of its files have ended: no
        temporary file of theirs for a moment, under the folder's lock."""
        end = time.monotonic() + timeout
        quiet_since = None
        while time.monotonic() < end:
            with self.folder_lock():
                busy = [n for n in os.listdir(self.dir) if re.match(r".*\.ini\.\w{6}$", n)]
            now = time.monotonic()
            if busy:
                quiet_since = None
            elif quiet_since is None:
                quiet_since = now
            elif now - quiet_since >= 0.3:
                return
            time.sleep(0.05)
        self.fail("the server's writes did not settle")

    def write_users(self, accounts):
        """accounts: {section: {key: value}}."""
        text = ""
        for section, keys in accounts.items():
            text += "[%s]\n" % section
            for key, value in keys.items():
                text += "%s=%s\n" % (key, value)
        self.write("users.ini", text)

    def account(self, password="secret", **keys):
        values = {"Password": digest(password), "HomePath": self.home,
                  "Dir0": self.home + "/|DU_EMRY_S__|"}
        values.update(keys)
        return values

    def write_config(self, port, setup="", sections=""):
        self.write("config.ini", "[Setup]\nPort=%d\n%s\n%s" % (port, setup, sections))

    def start_server(self, setup="", sections="", preexec_fn=None, env=None):
        """Starts on a free port, trying another one if it was taken meanwhile."""
        for _ in range(5):
            self.port = free_port()
            self.write_config(self.port, setup, sections)
            self.server = ServerProcess(self.dir, preexec_fn=preexec_fn, env=env)
            ok = self.server.wait_for(
                lambda e: "Server Started" in e or "Server not started." in e)
            if ok and "Server Started" in self.server.entries():
                return self.server
            self.server.stop()
            self.server = None
        self.fail("the server did not start")

    def connect(self, source="127.0.0.1"):
        ftp = ftplib.FTP()
        ftp.connect("127.0.0.1", self.port, timeout=20, source_address=(source, 0))
        return ftp

    def login(self, user, password="secret", source="127.0.0.1"):
        ftp = self.connect(source)
        ftp.login(user, password)
        # Files move as they are, as clients ask before moving them.
        ftp.voidcmd("TYPE I")
        return ftp

    def assert_refused(self, user, password, reply, source="127.0.0.1"):
        ftp = self.connect(source)
        with self.assertRaises(ftplib.error_perm) as refused:
            ftp.login(user, password)
        self.assertEqual(str(refused.exception), reply)
        return ftp

    def assert_closed(self, ftp):
        """The server closed the control connection."""
        ftp.sock.settimeout(10)
        try:
            data = ftp.sock.recv(100)
        except ConnectionResetError:
            data = b""
        self.assertEqual(data, b"")
        ftp.close()
