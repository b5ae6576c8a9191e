"""Starts the binaries under test on free loopback ports and tidies up."""
import ftplib
import os
import shutil
import subprocess
import tempfile
import unittest


class HostProcess:
    """A server process that prints "PORT n" once it listens."""

    def __init__(self, argv, cwd=None, preexec_fn=None, env=None):
        self.proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     cwd=cwd, text=True, preexec_fn=preexec_fn, env=env)
        self.port = None
        self.lines = []
        for line in self.proc.stdout:
            self.lines.append(line.rstrip("\n"))
            if line.startswith("PORT "):
                self.port = int(line.split()[1])
                break
        if self.port is None:
            raise RuntimeError("server did not start: " + self.proc.stderr.read())

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        err = self.proc.stderr.read()
        self.proc.stdout.close()
        self.proc.stderr.close()
        return self.proc.returncode, err


class EngineTestCase(unittest.TestCase):
    """A test host serving a fresh temporary home folder per test."""

    user = "test"
    password = "test"
    host_args = []

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="brevant-e2e-")
        self.host = HostProcess([os.environ["BREVANT_TEST_HOST"], "--home", self.home,
                                 "--user", self.user, "--pass", self.password] + self.host_args)
        self.port = self.host.port

    def tearDown(self):
        code, err = self.host.stop()
        shutil.rmtree(self.home, ignore_errors=True)
        self.assertEqual(code, 0, err)
        self.assertNotIn("ERROR: AddressSanitizer", err)
        self.assertNotIn("runtime error", err)

    def connect(self, login=True):
        ftp = ftplib.FTP()
        ftp.connect("127.0.0.1", self.port, timeout=30)
        if login:
            ftp.login(self.user, self.password)
            # Files move as they are, as clients ask before moving them.
            ftp.voidcmd("TYPE I")
        return ftp

    def path(self, *parts):
        return os.path.join(self.home, *parts)
