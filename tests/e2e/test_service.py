"""The programs as a service administrator meets them: brevant-ftpd without
toolkit, its exit status when it cannot listen, its refusal to serve as
root, the switch to --user, a read-only configuration folder, SIGHUP, and
the headless tools --passwd, --list-users and --check-config."""
import io
import os
import pty
import pwd
import signal
import socket
import subprocess
import unittest

from server_harness import ServerProcess, ServerTestCase, digest, free_port

FTPD = os.environ["BREVANT_FTPD"]
ROOT = os.geteuid() == 0


def run(*args, stdin=None):
    return subprocess.run(list(args), input=stdin, capture_output=True, text=True, timeout=60)


def status_ids(pid):
    """The Uid, Gid and Groups lines of /proc/PID/status."""
    with open("/proc/%d/status" % pid) as f:
        lines = dict(line.rstrip("\n").split(":\t", 1) for line in f if ":\t" in line)
    return lines["Uid"].split(), lines["Gid"].split(), lines["Groups"].split()


class DaemonTest(ServerTestCase):

    def start_daemon(self, extra=(), config_dir=None):
        self.port = free_port()
        self.write_config(self.port, "Log=1\n")
        self.server = ServerProcess(config_dir or self.dir, binary=FTPD, extra=extra)
        self.assertTrue(self.server.wait_entry("Server Started"), self.server.lines)
        return self.server

    def test_the_daemon_links_no_toolkit(self):
        libraries = run("ldd", FTPD).stdout
        self.assertIn("libcrypto", libraries)
        for toolkit in ("libQt", "libGL", "libX11", "libxcb"):
            self.assertNotIn(toolkit, libraries)
        self.assertIn("libQt6Widgets", run("ldd", os.environ["BREVANT_SERVER"]).stdout)

    def test_a_port_that_cannot_be_opened_exits_with_status_1_headless(self):
        for argv in ([FTPD] + (["--allow-root"] if ROOT else []),
                     [os.environ["BREVANT_SERVER"], "--headless"]):
            with socket.socket() as busy:
                busy.bind(("0.0.0.0", 0))
                busy.listen(1)
                self.write_config(busy.getsockname()[1])
                done = run(*argv, "--dir", self.dir)
            self.assertEqual(done.returncode, 1, argv)
            self.assertTrue(done.stdout.rstrip("\n").endswith("Server not started."), done.stdout)

    @unittest.skipUnless(ROOT, "needs root")
    def test_root_is_refused_without_user_or_allow_root(self):
        self.write_config(free_port())
        refused = run(FTPD, "--dir", self.dir)
        self.assertEqual(refused.returncode, 1)
        self.assertIn("will not serve as root", refused.stderr)
        self.assertEqual(refused.stdout, "")
        for user, says in (("root", "give --allow-root"), ("no-such-user-x", "no user named")):
            wrong = run(FTPD, "--dir", self.dir, "--user", user)
            self.assertEqual(wrong.returncode, 1)
            self.assertIn(says, wrong.stderr)

    def test_a_read_only_configuration_folder_serves_logins(self):
        """As root the server switches to nobody, for whom the folder is
        read-only; otherwise the folder is made read-only for its owner."""
        logs, run_dir = self.path("logs"), self.path("run")
        os.mkdir(logs)
        os.mkdir(run_dir)
        config = self.path("config")
        os.mkdir(config)
        with open(os.path.join(self.home, "a.txt"), "w") as f:
            f.write("hello\n")
        os.chmod(self.dir, 0o755)
        os.chmod(self.home, 0o755)
        with open(os.path.join(config, "users.ini"), "w") as f:
            f.write("[bob]\nPassword=%s\nHomePath=%s\nDir0=%s/|D_______S__|\n"
                    % (digest("secret"), self.home, self.home))
        self.port = free_port()
        with open(os.path.join(config, "config.ini"), "w") as f:
            f.write("[Setup]\nPort=%d\nLog=1\n" % self.port)
        extra = ["--log-dir", logs, "--run-dir", run_dir]
        if ROOT:
            nobody = pwd.getpwnam("nobody")
            for folder in (logs, run_dir):
                os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            extra += ["--user", "nobody"]
        else:
            os.chmod(config, 0o555)
        self.server = ServerProcess(config, binary=FTPD, extra=extra)
        self.assertTrue(self.server.wait_entry("Server Started"), self.server.lines)
        if ROOT:
            uids, gids, groups = status_ids(self.server.proc.pid)
            self.assertEqual(uids, [str(nobody.pw_uid)] * 4)
            self.assertEqual(gids, [str(nobody.pw_gid)] * 4)
            self.assertNotIn("0", groups)
        for _ in range(2):
            ftp = self.login("bob")
            lines = []
            ftp.retrlines("RETR a.txt", lines.append)
            self.assertEqual(lines, ["hello"])
            ftp.quit()
        self.assertTrue(self.server.wait_entry("Disconnected"))
        code = self.server.stop()
        self.assertEqual(code, 0, self.server.stderr)
        # The totals could not be stored: said once, not at every transfer.
        self.assertEqual(self.server.stderr.count("Unable to write to %s/users.ini" % config), 1,
                         self.server.stderr)
        self.assertTrue([n for n in os.listdir(logs) if n.startswith("log-")])
        self.assertEqual(os.listdir(run_dir), ["brevant-ftp-server.lock"])
        self.assertEqual(sorted(os.listdir(config)), ["config.ini", "users.ini"])
        os.chmod(config, 0o755)
        self.server = None

    def test_sighup_reopens_the_log_file_after_rotation(self):
        self.write_users({"bob": self.account()})
        self.start_daemon(["--allow-root"] if ROOT else [])
        logs = [n for n in os.listdir(self.dir) if n.startswith("log-")]
        self.assertEqual(len(logs), 1)
        os.rename(self.path(logs[0]), self.path("rotated.log"))
        self.server.proc.send_signal(signal.SIGHUP)
        self.login("bob").quit()
        self.assertTrue(self.server.wait_entry("Disconnected"))
        with open(self.path(logs[0])) as f:
            self.assertIn("Get Username.", f.read())
        self.assertIsNone(self.server.proc.poll())


class ToolTest(ServerTestCase):

    def tool(self, *args, stdin=None, binary=FTPD):
        return run(binary, "--dir", self.dir, *args, stdin=stdin)

    def test_passwd_creates_and_changes_accounts_that_then_log_in(self):
        made = self.tool("--passwd", "alice", "--home", self.home, "--rights", "dus",
                         stdin="first pw\n")
        self.assertEqual(made.returncode, 0, made.stderr)
        changed = self.tool("--passwd", "ALICE", stdin="second pw\r\n",
                            binary=os.environ["BREVANT_SERVER"])
        self.assertEqual(changed.returncode, 0, changed.stderr)
        with open(self.path("users.ini")) as f:
            users = f.read()
        self.assertIn("Password=%s\n" % digest("second pw"), users)
        self.assertIn("Dir0=%s/|DU______S__|\n" % self.home, users)
        self.start_server()
        self.assert_refused("alice", "first pw", "530 Login incorrect.").close()
        ftp = self.login("alice", "second pw")
        ftp.storbinary("STOR up.txt", io.BytesIO(b"x"))
        ftp.quit()
        self.assertTrue(self.server.wait_entry("Disconnected"))
        listed = self.tool("--list-users")
        self.assertEqual(listed.returncode, 0)
        self.assertEqual(listed.stdout.splitlines()[1].split(),
                         ["alice", self.home + "/", "no", "0", "1"])

    def test_passwd_refuses_what_it_cannot_store(self):
        cases = [
            (["--passwd", "bob"], "pw\n", "give its home with --home"),
            (["--passwd", "bob", "--home", self.path("nowhere")], "pw\n", "no folder"),
            (["--passwd", "bob", "--home", self.home, "--rights", "DQ"], "pw\n", "is no right"),
            (["--passwd", "a/b", "--home", self.home], "pw\n", "holds the character /"),
            (["--passwd", "bo]b", "--home", self.home], "pw\n", "holds the character ]"),
            (["--passwd", "anonymous", "--home", self.home], "pw\n", "takes any password"),
            (["--passwd", "bob", "--home", self.home], "\n", "empty password"),
            (["--passwd", "bob", "--home", self.home], "", "no password line"),
        ]
        for args, stdin, says in cases:
            refused = self.tool(*args, stdin=stdin)
            self.assertEqual(refused.returncode, 1, args)
            self.assertIn(says, refused.stderr, args)
        self.assertFalse(os.path.exists(self.path("users.ini")))

    def test_passwd_on_a_terminal_asks_twice_without_echo(self):
        for second, code in ((b"other\n", 1), (b"tty pw\n", 0)):
            master, slave = pty.openpty()
            proc = subprocess.Popen([FTPD, "--dir", self.dir, "--passwd", "tina", "--home",
                                     self.home], stdin=slave, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE)
            os.close(slave)
            err = b""
            # Each answer only after its prompt: the echo is off by then.
            for prompt, answer in ((b"New password for tina: ", b"tty pw\n"),
                                   (b"The same password again: ", second)):
                while prompt not in err:
                    chunk = proc.stderr.read1(1024)
                    self.assertTrue(chunk, err)
                    err += chunk
                os.write(master, answer)
            out, rest = proc.communicate(timeout=30)
            err += rest
            echoed = b""
            try:
                while True:
                    chunk = os.read(master, 1024)
                    if not chunk:
                        break
                    echoed += chunk
            except OSError:
                pass
            os.close(master)
            self.assertEqual(proc.returncode, code, err)
            self.assertNotIn(b"tty pw", echoed + out + err)
            self.assertNotIn(b"other", echoed + out + err)
        with open(self.path("users.ini")) as f:
            self.assertIn(digest("tty pw"), f.read())

    def test_check_config_reports_file_and_line_and_passes_a_clean_folder(self):
        self.write_config(2121)
        self.write_users({"bob": self.account()})
        clean = self.tool("--check-config")
        self.assertEqual((clean.returncode, clean.stdout.count("\n")), (0, 1), clean.stdout)
        self.write_config(2121, "Log=maybe\n")
        broken = self.tool("--check-config", binary=os.environ["BREVANT_SERVER"])
        self.assertEqual(broken.returncode, 1)
        self.assertIn("%s:3: [Setup] Log: \"maybe\" is not 0 or 1" % self.path("config.ini"),
                      broken.stdout)

    def test_bad_arguments_exit_with_status_2(self):
        for args in (["--passwd"], ["--home", "/tmp"], ["--list-users", "--check-config"],
                     ["-hide"], ["--user", "x", "--allow-root"]):
            wrong = run(FTPD, *args)
            self.assertEqual(wrong.returncode, 2, args)
            self.assertIn("usage: brevant-ftpd", wrong.stderr)
        self.assertEqual(run(os.environ["BREVANT_SERVER"], "--user", "x").returncode, 2)


if __name__ == "__main__":
    unittest.main()
