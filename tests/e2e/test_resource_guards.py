"""Guards against clients that hog the server: command floods and unread
replies, logins and data connections that never come, password guessing,
address bans, and running out of descriptors."""
import collections
import io
import os
import resource
import select
import socket
import threading
import time

from raw_client import RawControl, read_all
from server_harness import ServerTestCase

NOOP_OK = "200 NOOP Command okay."
LOGIN_FIRST = "530 Please login with USER and PASS."
LOGIN_INCORRECT = "530 Login incorrect."
LOGIN_TIME_OUT = "421 Login time-out."
ACCESS_DENIED = "421 Access Denied."
NO_DATA_CONNECTION = "425 Can't open data connection."
DATA_TIMED_OUT = "426 Connection closed; Data connection timed out."

A_TXT = b"the a.txt file\n" * 100
MIB = 1024 * 1024


def rss_kib(pid):
    """Resident memory of a process in KiB."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS for %d" % pid)


def open_descriptors(pid):
    return len(os.listdir("/proc/%d/fd" % pid))


def readable(sock, wait=0.0):
    return bool(select.select([sock], [], [], wait)[0])


def section_lines(config_text, section):
    """(key, value) of each line of a section of a config.ini."""
    lines, inside = [], False
    for line in config_text.splitlines():
        line = line.strip()
        if line.startswith("["):
            inside = line.lower() == "[%s]" % section.lower()
        elif inside and "=" in line:
            key, value = line.split("=", 1)
            lines.append((key.strip(), value.strip()))
    return lines


def deny_list(config_text):
    """The values of the [IP Deny] section of a config.ini."""
    return [value for _, value in section_lines(config_text, "IP Deny")]


def ban_list(config_text):
    """The addresses of the [IP Ban] section of a config.ini."""
    return [key for key, _ in section_lines(config_text, "IP Ban")]


class Flooder:
    """A control connection that sends one command line over and over from a
    thread, as fast as the server takes it, up to `limit` lines, for at most
    `seconds`. Stopped, it still ends the line it was sending, so that every
    command counted as sent gets a reply. A second thread reads and counts
    the replies, from the start or only once drain() is called; `ahead`
    bounds how many lines may go out unanswered, so that a drain is short."""

    def __init__(self, port, line, limit, read_at_once, ahead=None, seconds=30):
        self.control = RawControl(port)
        self.sock = self.control.sock
        self.sock.settimeout(0.5)
        self.line = line
        self.limit = limit
        self.ahead = ahead
        self.seconds = seconds
        self.sent_bytes = 0
        self.stalls = 0          # sends that found the server not taking more
        self.error = None
        self.replies = collections.Counter()
        self.reply_count = 0
        self._stop = threading.Event()
        self._stop_reading = threading.Event()
        self._lock = threading.Lock()
        self._sender = threading.Thread(target=self._send, daemon=True)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._sender.start()
        if read_at_once:
            self._reader.start()

    @property
    def lines_sent(self):
        return self.sent_bytes // len(self.line)

    def _send(self):
        block = self.line * 512
        limit_bytes = self.limit * len(self.line)
        pending = b""
        deadline = time.monotonic() + self.seconds
        while time.monotonic() < deadline:
            if not pending:
                at_line_end = self.sent_bytes % len(self.line) == 0
                if self.sent_bytes >= limit_bytes or (self._stop.is_set() and at_line_end):
                    return
                if at_line_end and self.ahead and \
                        self.lines_sent - self.reply_count >= self.ahead:
                    time.sleep(0.005)
                    continue
                if at_line_end:
                    pending = block[:limit_bytes - self.sent_bytes]
                else:
                    # Stopped in the middle of a line: finish just that one.
                    pending = self.line[self.sent_bytes % len(self.line):]
            try:
                n = self.sock.send(pending)
            except socket.timeout:
                self.stalls += 1
                continue
            except OSError as e:
                self.error = e
                return
            pending = pending[n:]
            self.sent_bytes += n

    def _read(self):
        buffer = b""
        deadline = time.monotonic() + 180
        while time.monotonic() < deadline and not self._stop_reading.is_set():
            try:
                chunk = self.sock.recv(262144)
            except socket.timeout:
                continue
            except OSError:
                break
            if not chunk:
                break
            buffer += chunk
            *lines, buffer = buffer.split(b"\n")
            with self._lock:
                self.replies.update(l.rstrip(b"\r").decode("latin-1") for l in lines)
                self.reply_count += len(lines)

    def wait(self, condition, timeout=20):
        end = time.monotonic() + timeout
        while not condition() and time.monotonic() < end:
            time.sleep(0.05)
        return condition()

    def drain(self, timeout=120):
        """Stops sending, reads the replies to every line sent and returns
        them counted by text. The control connection is then free for
        command()."""
        self._stop.set()
        if self._reader.ident is None:
            self._reader.start()
        self._sender.join(timeout)
        self.wait(lambda: self.reply_count >= self.lines_sent or not self._reader.is_alive(),
                  timeout)
        self._stop_reading.set()
        self._reader.join(timeout)
        self.sock.settimeout(20)
        with self._lock:
            return collections.Counter(self.replies)

    def close(self):
        self._stop.set()
        self._stop_reading.set()
        self.control.close()
        self._sender.join(10)
        if self._reader.ident is not None:
            self._reader.join(10)


class GuardCase(ServerTestCase):
    """bob may do anything in a home holding a.txt."""

    def setUp(self):
        super().setUp()
        self.put("a.txt", A_TXT)

    def put(self, name, data):
        with open(os.path.join(self.home, name), "wb") as f:
            f.write(data)

    def start(self, setup="", sections="", preexec_fn=None, env=None):
        self.write_users({"bob": self.account()})
        self.start_server(setup=setup, sections=sections, preexec_fn=preexec_fn, env=env)

    def raw(self, source="127.0.0.1"):
        client = RawControl(self.port, source=source)
        self.addCleanup(client.close)
        return client

    def client(self):
        client = self.raw()
        self.assertEqual(client.login("bob", "secret").code, 230)
        return client

    def retr_ok(self, client, name, expected):
        # The data connection comes from the control connection's address.
        source = client.sock.getsockname()[0]
        data = socket.create_connection(("127.0.0.1", client.pasv()), timeout=20,
                                        source_address=(source, 0))
        self.assertEqual(client.command("RETR " + name).kind, 1)
        got = read_all(data)
        data.close()
        self.assertEqual(client.reply().code, 226)
        self.assertEqual(got, expected)

    def wait_closed(self, client, timeout=15):
        """The replies the server sent until it closed the control
        connection, or None if it was still open after `timeout` seconds."""
        replies = []
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            client.sock.settimeout(max(0.1, end - time.monotonic()))
            try:
                replies.append(client.reply().text)
            except socket.timeout:
                return None
            except ConnectionError:
                return replies
        return None


class FairnessTest(GuardCase):

    def test_a_command_flood_does_not_starve_a_download(self):
        payload = os.urandom(MIB)
        self.put("big.bin", payload)
        self.start()
        for read_replies in (True, False):
            with self.subTest(flooder_reads_its_replies=read_replies):
                # A reading flooder keeps the server busy all along; one that
                # never reads has far more replies due than the server keeps
                # for it, so its session waits for it while the download runs.
                if read_replies:
                    flood = Flooder(self.port, b"NOOP\r\n", 2_000_000, True, ahead=5000)
                else:
                    flood = Flooder(self.port, b"NOOP\r\n", 50_000, False)
                self.addCleanup(flood.close)
                if read_replies:
                    self.assertTrue(flood.wait(lambda: flood.reply_count >= 5000))
                else:
                    self.assertTrue(flood.wait(lambda: flood.lines_sent >= 50_000))
                ftp = self.login("bob")
                got = io.BytesIO()
                ftp.retrbinary("RETR big.bin", got.write)
                self.assertEqual(ftp.voidcmd("NOOP"), NOOP_OK)
                ftp.quit()
                self.assertEqual(got.getvalue(), payload)
                self.assertIsNone(flood.error)
                # Every NOOP of the flood is answered, none twice, nothing else.
                replies = flood.drain()
                self.assertEqual(dict(replies), {NOOP_OK: flood.lines_sent})
                self.assertEqual(flood.control.command("NOOP").text, NOOP_OK)
                flood.close()


class BackPressureTest(GuardCase):

    def let_go(self, pid, descriptors, timeout=15):
        """Waits until the server holds no more descriptors than before."""
        end = time.monotonic() + timeout
        while open_descriptors(pid) > descriptors and time.monotonic() < end:
            time.sleep(0.1)
        return open_descriptors(pid) <= descriptors

    def test_unread_replies_do_not_pile_up_in_the_server(self):
        # The address sanitizer keeps freed memory aside for a while, which
        # would read as growth: keep that aside small here.
        options = os.environ.get("ASAN_OPTIONS", "")
        env = dict(os.environ, ASAN_OPTIONS=(options + ":" if options else "")
                   + "quarantine_size_mb=1")
        self.start(env=env)
        pid = self.server.proc.pid
        other = self.client()
        descriptors = open_descriptors(pid)
        # Warm up what a session and its replies allocate, then take the level.
        warm = Flooder(self.port, b"PWD\r\n", 5000, True)
        warm.drain()
        warm.close()
        self.assertTrue(self.let_go(pid, descriptors))
        # (case, lines at most, whether the flooder reads its replies at the
        # end): the flood that is drained is answered whole; the one that is
        # closed unread is far larger than what the kernel's buffers take.
        cases = [("drained afterwards", 200_000, True), ("closed unread", 2_000_000, False)]
        for case, lines, drain in cases:
            with self.subTest(case):
                before = rss_kib(pid)
                flood = Flooder(self.port, b"PWD\r\n", lines, False)
                self.addCleanup(flood.close)
                peak = before
                # Until everything went out or the server holds the flooder off,
                # then a while longer; the other client is served meanwhile.
                end = time.monotonic() + 30
                while flood.stalls < 4 and flood.lines_sent < lines and \
                        time.monotonic() < end:
                    peak = max(peak, rss_kib(pid))
                    time.sleep(0.1)
                for _ in range(10):
                    self.assertEqual(other.command("NOOP").text, NOOP_OK)
                    peak = max(peak, rss_kib(pid))
                    time.sleep(0.1)
                newcomer = self.client()
                self.assertEqual(newcomer.command("NOOP").text, NOOP_OK)
                newcomer.close()
                self.assertIsNone(flood.error)
                self.assertLess(peak - before, 40 * 1024,
                                "resident memory grew from %d to %d KiB after %d commands"
                                % (before, peak, flood.lines_sent))
                if drain:
                    replies = flood.drain()
                    self.assertEqual(flood.lines_sent, lines)
                    self.assertEqual(dict(replies), {LOGIN_FIRST: lines})
                    self.assertEqual(flood.control.command("NOOP").text, NOOP_OK)
                flood.close()
                # The session is let go, whatever it still had to say.
                self.assertTrue(self.let_go(pid, descriptors))
                self.assertEqual(other.command("NOOP").text, NOOP_OK)
        # The server goes on for old and new clients.
        self.retr_ok(other, "a.txt", A_TXT)
        self.retr_ok(self.client(), "a.txt", A_TXT)


class LoginTimeOutTest(GuardCase):

    def test_connections_that_do_not_log_in_in_time_are_closed(self):
        self.start(setup="LoginTimeOut=2")
        # (case, lines sent after the banner, replies before the time-out)
        cases = [
            ("silent", [], []),
            ("user only", ["USER bob"], ["331 Password required for bob."]),
            ("wrong password", ["USER bob", "PASS nope"],
             ["331 Password required for bob.", LOGIN_INCORRECT]),
        ]
        started = time.monotonic()
        opened = []
        for case, lines, _ in cases:
            client = self.raw()
            for line in lines:
                client.send_line(line)
            opened.append(client)
        logged_in = self.client()
        for (case, _, replies), client in zip(cases, opened):
            with self.subTest(case):
                got = self.wait_closed(client, timeout=15)
                elapsed = time.monotonic() - started
                self.assertEqual(got, replies + [LOGIN_TIME_OUT])
                self.assertGreaterEqual(elapsed, 1.9)
                self.assertLess(elapsed, 8)
        # Past the time-out, the logged-in session is still served.
        self.assertEqual(logged_in.command("NOOP").text, NOOP_OK)
        self.retr_ok(logged_in, "a.txt", A_TXT)
        self.assertFalse(readable(logged_in.sock, 1.5))

    def test_zero_switches_the_login_and_data_time_outs_off(self):
        self.start(setup="LoginTimeOut=0\nDataTimeOut=0")
        silent = self.raw()
        waiting = self.client()
        port = waiting.pasv()
        self.assertEqual(waiting.command("RETR a.txt").kind, 1)
        time.sleep(4)
        self.assertFalse(readable(silent.sock))
        self.assertFalse(readable(waiting.sock))
        self.assertEqual(silent.command("NOOP").text, NOOP_OK)
        self.assertEqual(silent.login("bob", "secret").code, 230)
        # The transfer still takes its late data connection.
        data = socket.create_connection(("127.0.0.1", port), timeout=20)
        got = read_all(data)
        data.close()
        self.assertEqual(waiting.reply().code, 226)
        self.assertEqual(got, A_TXT)


class DataTimeOutTest(GuardCase):

    def log_count(self, text):
        return sum(text in e for e in self.server.entries())

    def test_a_data_connection_that_never_comes_ends_the_transfer(self):
        self.start(setup="DataTimeOut=2")
        c = self.client()
        c.sock.settimeout(15)
        # (command, its log line, a file it must not leave behind)
        cases = [("RETR a.txt", "Download Fail of", None),
                 ("STOR up.bin", "Upload Fail of", "up.bin")]
        for command, failure, left in cases:
            with self.subTest(command):
                failures = self.log_count(failure)
                port = c.pasv()
                started = time.monotonic()
                first = c.command(command)
                self.assertEqual(first.code, 150, first)
                self.assertEqual(c.reply().text, NO_DATA_CONNECTION)
                elapsed = time.monotonic() - started
                self.assertGreaterEqual(elapsed, 1.9)
                self.assertLess(elapsed, 8)
                self.assertTrue(self.server.wait_for(
                    lambda e: sum(failure in x for x in e) > failures))
                if left:
                    self.assertFalse(os.path.exists(os.path.join(self.home, left)))
                # The passive port given up with it takes no connection.
                with self.assertRaises(ConnectionRefusedError):
                    socket.create_connection(("127.0.0.1", port), timeout=5).close()
                self.assertEqual(c.command("NOOP").text, NOOP_OK)
                self.retr_ok(c, "a.txt", A_TXT)

    def test_a_silent_data_connection_is_cut_with_426(self):
        with open(os.path.join(self.home, "huge.bin"), "wb") as f:
            f.truncate(64 * MIB)
        self.start(setup="DataTimeOut=2")
        c = self.client()
        c.sock.settimeout(30)
        # (command, its log line): a download never read, an upload that
        # never sends a byte.
        cases = [("RETR huge.bin", "Download Fail of"), ("STOR quiet.bin", "Upload Fail of")]
        for command, failure in cases:
            with self.subTest(command):
                failures = self.log_count(failure)
                data = c.open_pasv()
                self.addCleanup(data.close)
                self.assertEqual(c.command(command).code, 150)
                self.assertEqual(c.reply().text, DATA_TIMED_OUT)
                self.assertTrue(self.server.wait_for(
                    lambda e: sum(failure in x for x in e) > failures))
                data.close()
                self.assertEqual(c.command("NOOP").text, NOOP_OK)
                self.retr_ok(c, "a.txt", A_TXT)

    def test_a_slow_but_steady_upload_is_not_cut(self):
        self.start(setup="DataTimeOut=2")
        c = self.client()
        data = c.open_pasv()
        self.assertEqual(c.command("STOR slow.bin").code, 150)
        # Twice the time-out in all, never a pause near it.
        for i in range(10):
            data.sendall(b"%d" % i)
            time.sleep(0.4)
            self.assertFalse(c.pending() or readable(c.sock))
        data.close()
        self.assertEqual(c.reply().text, "226 File received complete")
        with open(os.path.join(self.home, "slow.bin"), "rb") as f:
            self.assertEqual(f.read(), b"0123456789")


class FailedLoginTest(GuardCase):

    def test_a_wrong_password_is_answered_late_without_stalling_others(self):
        self.start()
        other = self.client()
        served_meanwhile = []
        for user in ("bob", "nobody"):
            with self.subTest(user=user):
                c = self.raw()
                self.assertEqual(c.command("USER " + user).code, 331)
                started = time.monotonic()
                # The NOOP after it waits for the refusal.
                c.send_raw(b"PASS wrong\r\nNOOP\r\n")
                # A server that slept on the refusal would answer this NOOP
                # only after sending it.
                self.assertEqual(other.command("NOOP").text, NOOP_OK)
                served_meanwhile.append(not readable(c.sock))
                self.assertEqual(c.reply().text, LOGIN_INCORRECT)
                elapsed = time.monotonic() - started
                self.assertGreaterEqual(elapsed, 0.8)
                self.assertLess(elapsed, 10)
                self.assertEqual(c.reply().text, NOOP_OK)
        # (Either case will do: on a busy machine the test itself may lag.)
        self.assertIn(True, served_meanwhile, "the server answered nobody while it waited")

    def test_the_third_wrong_password_ends_the_connection(self):
        self.start()
        c = self.raw()
        for _ in range(2):
            self.assertEqual(c.login("bob", "wrong").text, LOGIN_INCORRECT)
        # A guess pipelined behind the third one is never tried.
        c.send_raw(b"USER bob\r\nPASS wrong\r\nUSER bob\r\nPASS secret\r\nNOOP\r\n")
        self.assertEqual(self.wait_closed(c),
                         ["331 Password required for bob.", LOGIN_INCORRECT])
        self.assertFalse([e for e in self.server.entries() if "User BOB Connected" in e])
        self.client()

    def test_the_right_password_after_wrong_ones_logs_in(self):
        self.start()
        for wrong in (1, 2):
            with self.subTest(wrong=wrong):
                c = self.raw()
                for _ in range(wrong):
                    self.assertEqual(c.login("bob", "wrong").text, LOGIN_INCORRECT)
                self.assertEqual(c.login("bob", "secret").text, "230 User bob logged in.")
                self.retr_ok(c, "a.txt", A_TXT)


class BanTest(GuardCase):

    BANNED = "Address 127.0.0.5 banned after 2 failed logins"

    def config_text(self):
        with open(self.path("config.ini")) as f:
            return f.read()

    def fail_once(self, source, reply=LOGIN_INCORRECT):
        c = self.raw(source)
        self.assertEqual(c.login("bob", "wrong").text, reply)
        return c

    def test_repeated_failures_ban_the_address(self):
        self.start(setup="BanAfterFailures=2\nBanMinutes=5")
        # Counted per address, over connections: the failure of .6 in
        # between bans neither address early.
        self.fail_once("127.0.0.5")
        self.fail_once("127.0.0.6")
        self.assertNotIn("banned", "\n".join(self.server.entries()))
        # The failure that bans also ends this connection (and any other of
        # the address not logged in) at once.
        self.fail_once("127.0.0.5", ACCESS_DENIED)
        self.assertTrue(self.server.wait_entry(self.BANNED))
        self.assertEqual(ban_list(self.config_text()), ["127.0.0.5"])
        self.assertEqual(deny_list(self.config_text()), [], "the operator's patterns stay apart")
        for _ in range(2):
            refused = self.raw_refused("127.0.0.5")
            self.assertEqual(refused, [ACCESS_DENIED])
        # The ban matches its one address: neighbours whose text contains it
        # are served.
        for source in ("127.0.0.1", "127.0.0.6", "127.0.0.50", "127.0.0.55"):
            with self.subTest(source=source):
                c = self.raw(source)
                self.assertEqual(c.login("bob", "secret").code, 230)
                self.retr_ok(c, "a.txt", A_TXT)
        banned = [e for e in self.server.entries() if "banned" in e]
        self.assertEqual(len(banned), 1, banned)
        self.assertIn(self.BANNED, banned[0])

    def raw_refused(self, source):
        """Everything the server sends a new connection from `source` until it
        closes it (the refusal comes before any banner)."""
        sock = socket.create_connection(("127.0.0.1", self.port), timeout=15,
                                        source_address=(source, 0))
        try:
            return read_all(sock).decode("latin-1").splitlines()
        finally:
            sock.close()

    def test_no_ban_unless_switched_on(self):
        self.start()
        for _ in range(2):
            c = self.raw("127.0.0.6")
            for _ in range(2):
                self.assertEqual(c.login("bob", "wrong").text, LOGIN_INCORRECT)
        c = self.raw("127.0.0.6")
        self.assertTrue(c.banner.text.startswith("220 "), c.banner)
        self.assertEqual(c.login("bob", "secret").code, 230)
        self.assertFalse([e for e in self.server.entries() if "banned" in e])
        self.assertEqual(deny_list(self.config_text()), [])
        self.assertEqual(ban_list(self.config_text()), [])


class DescriptorShortageTest(GuardCase):
    """The server runs with 64 descriptors at most."""

    LIMIT = 64

    def start_short(self, sections=""):
        def few_descriptors():
            resource.setrlimit(resource.RLIMIT_NOFILE, (self.LIMIT, self.LIMIT))
        self.start(sections=sections, preexec_fn=few_descriptors)

    def exhaust(self, sources=("127.0.0.1",)):
        """Opens connections, each from the `sources` in turn, until two in a
        row get nothing within 3 s (the server cannot take them) or are
        refused although admitted (with its last descriptor taken the server
        cannot read its IP lists and refuses). Returns (source, first bytes
        or None, socket) for each."""
        opened = []
        silent_in_a_row = 0
        for attempt in range(200):
            if silent_in_a_row >= 2:
                break
            source = sources[attempt % len(sources)]
            try:
                sock = socket.create_connection(("127.0.0.1", self.port), timeout=3,
                                                source_address=(source, 0))
            except OSError:
                silent_in_a_row += 1
                continue
            self.addCleanup(sock.close)
            try:
                first = sock.recv(200)
            except socket.timeout:
                first = None
            opened.append((source, first, sock))
            if source == "127.0.0.7" and first is not None:
                continue  # a denied address is refused either way: it tells nothing
            short = first is None or first.startswith(b"421 ")
            silent_in_a_row = silent_in_a_row + 1 if short else 0
        self.assertGreaterEqual(silent_in_a_row, 2, "the server never ran short")
        return opened

    def test_running_short_keeps_old_sessions_and_recovers(self):
        self.start_short()
        c = self.client()
        opened = self.exhaust()
        answered = [sock for _, first, sock in opened if first]
        queued = [sock for _, first, sock in opened if not first]
        self.assertTrue(answered)
        self.assertLess(len(answered), self.LIMIT)
        # The logged-in session goes on; what needs a descriptor gets one
        # well-formed reply (a refusal, or a port when one came free as a
        # refused connection closed).
        self.assertEqual(c.command("NOOP").text, NOOP_OK)
        refused = c.command("PASV")
        self.assertIn(refused.kind, (2, 4, 5), refused)
        try:
            after = c.command("NOOP")
        except ValueError as stray:
            self.fail("the refusal %r ran past its reply line: %s" % (refused.text, stray))
        self.assertEqual(after.text, NOOP_OK)
        # A few descriptors back (the connections still waiting to be taken
        # go first, or they would take them): the download works.
        for sock in queued:
            sock.close()
        for sock in answered[:8]:
            sock.close()
        self.assertTrue(self.retry(lambda: self.retr_ok(c, "a.txt", A_TXT)))
        for sock in answered[8:]:
            sock.close()
        self.assertTrue(self.retry(lambda: self.retr_ok(self.client(), "a.txt", A_TXT)))

    def test_a_denied_address_stays_refused_at_the_last_descriptor(self):
        self.start_short(sections="[IP Deny]\nIP0=127.0.0.7\n")
        # Connections from a denied address between the others meet every
        # number of free descriptors, the last one included.
        opened = self.exhaust(sources=("127.0.0.7", "127.0.0.1"))
        greeted = [first for source, first, _ in opened
                   if source == "127.0.0.7" and first and not first.startswith(b"421 ")]
        self.assertEqual(greeted, [], "the denied address was let in")
        self.assertTrue([first for source, first, _ in opened
                         if source == "127.0.0.1" and first and first.startswith(b"220 ")])

    def retry(self, action, timeout=20):
        """Runs action until it passes; freed descriptors come back as the
        server closes what the client closed."""
        end = time.monotonic() + timeout
        while True:
            try:
                action()
                return True
            except (AssertionError, OSError, ValueError):
                if time.monotonic() > end:
                    raise
                time.sleep(0.3)


if __name__ == "__main__":
    import unittest
    unittest.main()
