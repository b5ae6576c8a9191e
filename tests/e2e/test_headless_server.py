"""The real server, headless, driven by ftplib, curl and raw sockets."""
import ftplib
import os
import re
import signal
import socket
import subprocess
import time
import unittest

from server_harness import ServerProcess, ServerTestCase, digest, free_port


class LoginTest(ServerTestCase):

    def test_account_lookup_and_passwords(self):
        self.write_users({
            "Alice": self.account("secret"),
            "anonymous": self.account("never"),
            "nopass": {"HomePath": self.home},
            "empty": self.account(""),
            "lower": self.account("secret", Password=digest("secret").lower()),
        })
        self.start_server()
        cases = [
            ("alice", "secret", True), ("ALICE", "secret", True), ("Alice", "wrong", False),
            ("anonymous", "me@example.org", True), ("ANONYMOUS", "x", True),
            ("Anonymous", "", True), ("nopass", "", False), ("nopass", "x", False),
            ("empty", "", True), ("lower", "secret", False),
        ]
        for user, password, ok in cases:
            with self.subTest(user=user, password=password):
                ftp = self.connect()
                if ok:
                    self.assertEqual(ftp.login(user, password), "230 User %s logged in." % user)
                    ftp.quit()
                else:
                    with self.assertRaises(ftplib.error_perm) as refused:
                        ftp.login(user, password)
                    self.assertEqual(str(refused.exception), "530 Login incorrect.")
                    ftp.close()

    def test_disabled_account_gets_only_the_refusal_and_no_log_line(self):
        self.write_users({"bob": self.account(UserDisable=1)})
        self.start_server()
        ftp = self.assert_refused("bob", "secret", "530 Login incorrect.")
        self.assertEqual(ftp.voidcmd("NOOP"), "200 NOOP Command okay.")
        ftp.quit()
        self.server.wait_entry("Connect to")
        time.sleep(0.3)
        self.assertFalse([e for e in self.server.entries() if "BOB" in e])

    def test_missing_home_directory_refuses_and_closes(self):
        self.write_users({"bob": self.account(HomePath=self.path("gone"))})
        self.start_server()
        ftp = self.assert_refused("bob", "secret",
                                  "530 Not logged in, cannot find home directory.")
        self.assert_closed(ftp)
        self.assertTrue(self.server.wait_entry("Wrong Password: User BOB IP: 127.0.0.1"))

    def test_welcome_lines_precede_the_login_reply(self):
        welcome = self.write("welcome.txt", "First\r\nSecond\nThird\n")
        self.write_users({"bob": self.account(EnterMessage=welcome)})
        self.start_server()
        ftp = self.connect()
        self.assertEqual(ftp.login("bob", "secret"),
                         "230-First\n230-Second\n230-Third\n230 User bob logged in.")
        ftp.quit()


class LimitTest(ServerTestCase):

    def test_account_limit_refuses_the_third_and_admits_after_a_logout(self):
        self.write_users({"bob": self.account(MaxUser=2)})
        self.start_server()
        first = self.login("bob")
        second = self.login("BOB")
        third = self.assert_refused("Bob", "secret", "530 Too Many Users Connected.")
        self.assert_closed(third)
        self.assertTrue(self.server.wait_entry(
            "Too Many User Connected of this Login: BOB IP: 127.0.0.1"))
        first.quit()
        self.assertTrue(self.server.wait_entry("Client BOB, 127.0.0.1 Disconnected"))
        fourth = self.login("bob")
        fourth.quit()
        second.quit()

    def test_address_limit_refuses_the_same_address_but_not_another(self):
        self.write_users({"bob": self.account(MaxUserIP=1)})
        self.start_server()
        first = self.login("bob")
        refused = self.assert_refused("bob", "secret", "530 Too Many Users Connected.")
        self.assert_closed(refused)
        other = self.login("bob", source="127.0.0.2")
        self.assertEqual(other.pwd()[:1], "/")
        other.quit()
        first.quit()

    def test_sessions_that_left_release_the_account_limit(self):
        self.write_users({"bob": self.account()})
        self.start_server()
        a = self.login("bob")
        b = self.login("bob")
        a.quit()
        b.quit()
        self.assertTrue(self.server.wait_for(
            lambda e: sum("Client BOB" in x for x in e) == 2))
        # The banner comes only once the server finished the disconnection
        # (totals written), so the edit below cannot cross its write.
        c = self.connect()
        self.write_users({"bob": self.account(MaxUser=1)})
        c.login("bob", "secret")
        c.quit()


class MessagesTest(ServerTestCase):

    def test_banner_and_goodbye_come_from_their_files(self):
        banner = self.write("banner.txt", "Welcome\nBe nice\n")
        goodbye = self.write("goodbye.txt", "One\nTwo\nThree\n")
        self.write_users({"bob": self.account(ExitMessage=goodbye)})
        self.start_server(setup="EnterMessage=%s\n" % banner)
        ftp = self.connect()
        self.assertEqual(ftp.getwelcome(), "220-Brevant FTP Server 0.99.6 ready...\n"
                         "220-Welcome\n220 Be nice")
        ftp.login("bob", "secret")
        self.assertEqual(ftp.quit(), "221-Goodbye!\n221-One\n221-Two\n221 Three")

    def test_virtual_directory_shows_the_home_as_root(self):
        os.mkdir(os.path.join(self.home, "pub"))
        self.write_users({"virt": self.account(VirtualDir=1), "real": self.account()})
        self.start_server()
        ftp = self.login("virt")
        self.assertEqual(ftp.pwd(), "/")
        ftp.cwd("pub")
        self.assertEqual(ftp.pwd(), "/pub/")
        ftp.quit()
        ftp = self.login("real")
        # The local path, which CWD takes back as it stands.
        self.assertEqual(ftp.pwd(), self.home + "/")
        ftp.cwd(self.home + "/pub")
        self.assertEqual(ftp.pwd(), self.home + "/pub/")
        ftp.quit()


class AdmissionTest(ServerTestCase):

    def raw_connect(self, source="127.0.0.1"):
        """Everything the server sends up to its first complete reply; after a
        refusal, also whatever follows until it closes."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=20,
                                      source_address=(source, 0)) as sock:
            data = b""
            while not re.search(rb"(^|\n)\d{3} [^\r\n]*\r\n", data):
                chunk = sock.recv(4096)
                if not chunk:
                    break
                data += chunk
            if data.startswith(b"421"):
                while True:
                    chunk = sock.recv(4096)
                    if not chunk:
                        break
                    data += chunk
            return data

    def test_deny_and_allow_lists(self):
        self.start_server(sections="[IP Deny]\nIP0=127.0.0.*\n[IP Allow]\nIP0=127.0.0.2\n")
        self.assertEqual(self.raw_connect("127.0.0.1"), b"421 Access Denied.\r\n")
        self.assertEqual(self.raw_connect("127.0.0.2"),
                         b"220 Brevant FTP Server 0.99.6 ready...\r\n")
        self.assertTrue(self.server.wait_entry("Connect to 127.0.0.2. Get Username."))
        time.sleep(0.2)
        # The refused address gets one line saying so, and nothing else.
        self.assertEqual([e for e in self.server.entries() if "127.0.0.1" in e],
                         ["[1] Connection refused by the IP lists: 127.0.0.1"])

    def test_asterisk_alone_ends_the_deny_pass(self):
        self.start_server(sections="[IP Deny]\nIP0=*\nIP1=127\n")
        self.assertEqual(self.raw_connect(), b"220 Brevant FTP Server 0.99.6 ready...\r\n")


class ProcessTest(ServerTestCase):

    def test_taken_port_is_logged_and_the_process_exits_with_status_1(self):
        with socket.socket() as busy:
            busy.bind(("0.0.0.0", 0))
            busy.listen(1)
            port = busy.getsockname()[1]
            self.write_config(port)
            self.server = ServerProcess(self.dir)
            self.assertEqual(self.server.proc.wait(timeout=30), 1)
        server, self.server = self.server, None
        self.assertEqual(server.stop(), 1)
        self.assertEqual(server.entries(), ["Port already in use. Choose another one.",
                                            "Server not started."])
        self.assertEqual(server.lines[:2], ["Brevant FTP Server Version 0.99.6",
                                            "Written by the Brevant FTP Server developers."])

    def test_sigterm_disconnects_everyone_writes_totals_and_exits_cleanly(self):
        self.write_users({"bob": self.account(), "carol": self.account(TotalDownload=7)})
        self.start_server()
        clients = [self.login("bob"), self.login("carol"), self.login("bob")]
        idle = self.connect()
        code = self.server.stop(signal.SIGTERM)
        self.assertEqual(code, 0, self.server.stderr)
        entries = self.server.entries()
        tail = entries[-4:]
        self.assertEqual(len([e for e in tail if "Disconnected (00:00:0" in e]), 3, entries)
        self.assertEqual(tail[-1], "Server Stoped")
        with open(self.path("users.ini")) as f:
            users = f.read()
        self.assertEqual(users.count("TotalDownload="), 2)
        self.assertIn("TotalDownload=7", users)
        self.assertEqual(users.count("TotalUpload=0"), 2)
        for ftp in clients + [idle]:
            ftp.close()
        self.server = None

    def test_second_copy_on_the_same_folder_refuses_to_run(self):
        self.start_server()
        second = subprocess.run([os.environ["BREVANT_SERVER"], "--dir", self.dir, "--headless"],
                                capture_output=True, text=True, timeout=30)
        self.assertEqual(second.returncode, 1)
        self.assertIn("Program is already running!", second.stderr)
        self.assertEqual(second.stdout, "")

    def test_help_version_and_unknown_arguments(self):
        def run(*args):
            return subprocess.run([os.environ["BREVANT_SERVER"]] + list(args),
                                  capture_output=True, text=True, timeout=30)
        version = run("--version")
        self.assertEqual((version.returncode, version.stdout), (0, "Brevant FTP Server 0.99.6\n"))
        shown = run("--help")
        self.assertEqual(shown.returncode, 0)
        for option in ("--dir", "--headless", "-hide", "--help", "--version"):
            self.assertIn(option, shown.stdout)
        wrong = run("--frobnicate")
        self.assertEqual(wrong.returncode, 2)
        self.assertIn("unknown argument: --frobnicate", wrong.stderr)
        self.assertEqual(wrong.stdout, "")

    def test_without_headless_it_says_so_and_runs_headless(self):
        self.write_config(free_port())
        self.server = ServerProcess(self.dir, headless=False)
        self.assertTrue(self.server.wait_for(
            lambda e: "Server Started" in e or "Server not started." in e))
        self.server.stop()
        self.assertIn("running headless", self.server.stderr)
        self.server = None

    def test_curl_lists_and_downloads(self):
        with open(os.path.join(self.home, "hello.txt"), "w") as f:
            f.write("Hello!\n")
        self.write_users({"demo": self.account("demo"), "anonymous": {"HomePath": self.home,
                                                                  "Dir0": self.home + "/|D_______S__|"}})
        self.start_server()
        url = "ftp://127.0.0.1:%d/" % self.port
        listing = subprocess.run(["curl", "-sS", "--user", "demo:demo", url],
                                 capture_output=True, text=True, timeout=60)
        self.assertEqual(listing.returncode, 0, listing.stderr)
        self.assertRegex(listing.stdout, re.compile(r"\bhello\.txt$", re.M))
        download = subprocess.run(["curl", "-sS", url + "hello.txt"],
                                  capture_output=True, text=True, timeout=60)
        self.assertEqual(download.stdout, "Hello!\n")
        wrong = subprocess.run(["curl", "-sS", "--user", "demo:nope", url],
                               capture_output=True, text=True, timeout=60)
        self.assertNotEqual(wrong.returncode, 0)


if __name__ == "__main__":
    unittest.main()
