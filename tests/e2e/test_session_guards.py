"""A session's own guards: a USER after login puts it back under the login
time-out, the password is not kept in memory, log lines cannot be forged
with Unicode controls, and a reader that stops reading standard output
stops nothing."""
import glob
import os
import re
import secrets
import signal
import socket
import subprocess
import time

from raw_client import RawControl
from server_harness import ServerTestCase, free_port


class UserAfterLoginTest(ServerTestCase):

    def test_a_second_user_is_under_the_login_time_out_and_frees_its_slot(self):
        self.write_users({"bob": self.account(MaxUser=1, **{"Time-Out": 0})})
        self.start_server(setup="LoginTimeOut=2")
        first = RawControl(self.port)
        self.assertEqual(first.login("bob", "secret").code, 230)
        self.assertEqual(first.command("USER nosuch").code, 331)
        # Still counted for bob: a second login waits for the slot.
        second = RawControl(self.port)
        self.assertEqual(second.login("bob", "secret").text, "530 Too Many Users Connected.")
        # The session that is no longer logged in meets the login time-out
        # (its old account has none of its own).
        first.sock.settimeout(15)
        self.assertEqual(first.reply().text, "421 Login time-out.")
        self.assertTrue(self.server.wait_entry("Disconnected"))
        third = RawControl(self.port)
        self.assertEqual(third.login("bob", "secret").code, 230)
        for c in (first, second, third):
            c.close()


class PasswordInMemoryTest(ServerTestCase):

    def test_the_clear_text_password_is_gone_once_the_login_is_decided(self):
        password = "Pw-" + secrets.token_hex(24)
        wrong = "Pw-" + secrets.token_hex(24)
        self.write_users({"bob": self.account(password=password)})
        self.start_server()
        ok = RawControl(self.port)
        self.assertEqual(ok.login("bob", password).code, 230)
        bad = RawControl(self.port)
        self.assertEqual(bad.login("bob", wrong).code, 530)
        self.assertEqual(ok.command("NOOP").code, 200)
        # The tails: a freed copy may have lost its first bytes to the
        # allocator's own bookkeeping, and still hold the rest.
        tails = [password[-32:], wrong[-32:]]
        found = self.memory_holds(self.server.proc.pid,
                                  [t.encode() for t in tails] + [self.home.encode()])
        # The home folder's path is there: the scan reads the server's memory.
        self.assertEqual(found, [self.home])
        ok.close()
        bad.close()

    @staticmethod
    def memory_holds(pid, secrets_):
        """Which of the byte strings occur in the process's writable memory."""
        found = set()
        with open("/proc/%d/maps" % pid) as maps, open("/proc/%d/mem" % pid, "rb", 0) as mem:
            for line in maps:
                fields = line.split()
                if "w" not in fields[1] or (len(fields) > 5 and fields[5].startswith("[v")):
                    continue
                start, end = (int(x, 16) for x in fields[0].split("-"))
                if end - start > 1 << 30:
                    continue  # the sanitizer's shadow, nothing of ours
                # Read a piece at a time: a page that cannot be read costs
                # only its piece (pieces overlap by a secret's length).
                piece = 1 << 20
                for at in range(start, end, piece):
                    try:
                        mem.seek(at)
                        chunk = mem.read(min(piece + 256, end - at))
                    except (OSError, ValueError, OverflowError):
                        continue
                    for s in secrets_:
                        if s in chunk:
                            found.add(s.decode())
        return sorted(found)


class LogForgeryTest(ServerTestCase):

    NAMES = [
        # (sent, as the log file must show it)
        (b"caf\xc3\xa9", "CAF\xc3\xa9".encode("latin-1")),
        (b"\xe6\x97\xa5\xe6\x9c\xac", b"\xe6\x97\xa5\xe6\x9c\xac"),
        (b"a\x9b2Jb", b"A\\x9B2JB"),
        (b"a\xc2\x9b2Jb", b"A\\xC2\\x9B2JB"),
        (b"a\xe2\x80\xa8b", b"A\\xE2\\x80\\xA8B"),
        (b"a\xe2\x80\xa9b", b"A\\xE2\\x80\\xA9B"),
        (b"txt.\xe2\x80\xaeexe", b"TXT.\\xE2\\x80\\xAEEXE"),
        (b"x\xe2\x81\xa6y\xe2\x81\xa9", b"X\\xE2\\x81\\xA6Y\\xE2\\x81\\xA9"),
    ]

    def test_unicode_controls_reach_no_log_unescaped(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="Log=1")
        for sent, shown in self.NAMES:
            client = RawControl(self.port)
            client.send_line(b"USER " + sent)
            client.reply()
            client.send_line(b"PASS wrong")
            client.reply()
            client.close()
        self.assertTrue(self.server.wait_for(
            lambda e: sum("Authentification Fail" in x for x in e) >= len(self.NAMES)))
        (log_file,) = glob.glob(self.path("log-*.log"))
        with open(log_file, "rb") as f:
            text = f.read()
        for sent, shown in self.NAMES:
            with self.subTest(name=sent):
                self.assertIn(shown, text)
        for raw in (b"\x9b", b"\xc2\x9b", b"\xe2\x80\xa8", b"\xe2\x80\xa9", b"\xe2\x80\xae",
                    b"\xe2\x81\xa6"):
            self.assertNotIn(raw, text)
        # Standard output shows the same.
        self.assertFalse([l for l in self.server.lines if "\u202e" in l or "\x9b" in l])


class StuckConsoleTest(ServerTestCase):

    def test_a_reader_that_stops_reading_stops_nothing(self):
        self.write_users({"bob": self.account()})
        self.port = free_port()
        self.write_config(self.port, "ShowCommand=1")
        proc = subprocess.Popen([os.environ["BREVANT_SERVER"], "--dir", self.dir, "--headless"],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            self.wait_listening()
            # Nobody reads standard output: its pipe and the server's buffer
            # fill many times over.
            flooder = RawControl(self.port)
            self.assertEqual(flooder.login("bob", "secret").code, 230)
            for _ in range(40):
                flooder.send_raw(b"NOOP\r\n" * 200)
                for _ in range(200):
                    self.assertEqual(flooder.reply().code, 200)
            other = RawControl(self.port, timeout=5)
            self.assertEqual(other.login("bob", "secret").code, 230)
            self.assertEqual(other.command("NOOP").code, 200)
            # The reader catches up: it hears of the gap.
            out = b""
            end = time.monotonic() + 20
            os.set_blocking(proc.stdout.fileno(), False)
            while b"log lines dropped" not in out and time.monotonic() < end:
                other.command("NOOP")
                try:
                    out += proc.stdout.read() or b""
                except BlockingIOError:
                    pass
                time.sleep(0.05)
            self.assertRegex(out.decode("latin-1"), r"\] - \d+ log lines dropped\n")
            for c in (flooder, other):
                c.close()
        finally:
            proc.send_signal(signal.SIGTERM)
            os.set_blocking(proc.stdout.fileno(), True)
            proc.stdout.read()
            err = proc.stderr.read().decode("latin-1")
            self.assertEqual(proc.wait(30), 0, err)
            self.assertNotIn("AddressSanitizer", err)

    def wait_listening(self):
        end = time.monotonic() + 20
        while time.monotonic() < end:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=2).close()
                return
            except OSError:
                time.sleep(0.1)
        self.fail("the server did not listen")
