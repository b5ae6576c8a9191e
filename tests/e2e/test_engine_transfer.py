"""Downloads and uploads with real clients, in passive and active mode."""
import ftplib
import hashlib
import io
import os
import socket
import subprocess
import threading
import time

from harness import EngineTestCase

BIG = 3 * 1024 * 1024 * 1024


def sha(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def make_sparse(path, size):
    with open(path, "wb") as f:
        f.truncate(size)
        for at in (0, size // 2, size - 5):
            f.seek(at)
            f.write(b"MARK!")


class TransferTest(EngineTestCase):
    def url(self, name=""):
        return "ftp://%s:%s@127.0.0.1:%d/%s" % (self.user, self.password, self.port, name)

    def curl(self, *args):
        subprocess.run(["curl", "-sS", "--max-time", "300"] + list(args), check=True)

    def test_curl_and_ftplib_move_files_of_every_size_both_ways(self):
        sizes = {"zero": 0, "one": 1, "mib": 1024 * 1024 + 7}
        for name, size in sizes.items():
            with open(self.path(name), "wb") as f:
                f.write(os.urandom(size))
        for active in (False, True):
            mode = ["-P", "-"] if active else []
            for name in sizes:
                with self.subTest(client="curl", active=active, name=name):
                    out = self.path("curl-" + name)
                    self.curl(*mode, "-o", out, self.url(name))
                    self.assertEqual(sha(out), sha(self.path(name)))
                    self.curl(*mode, "-T", self.path(name), self.url("up-curl-" + name))
                    self.assertEqual(sha(self.path("up-curl-" + name)), sha(self.path(name)))
                with self.subTest(client="ftplib", active=active, name=name):
                    ftp = self.connect()
                    ftp.set_pasv(not active)
                    got = io.BytesIO()
                    ftp.retrbinary("RETR " + name, got.write)
                    with open(self.path(name), "rb") as f:
                        data = f.read()
                    self.assertEqual(got.getvalue(), data)
                    ftp.storbinary("STOR up-py-" + name, io.BytesIO(data))
                    self.assertEqual(sha(self.path("up-py-" + name)), sha(self.path(name)))
                    ftp.quit()

    def test_three_gib_file_is_listed_sized_and_moved_exactly(self):
        make_sparse(self.path("big.bin"), BIG)
        ftp = self.connect()
        self.assertEqual(ftp.sendcmd("SIZE big.bin"), "213 3221225472")
        lines = []
        ftp.retrlines("LIST", lines.append)
        self.assertTrue(any(" 3221225472 " in l and l.endswith("big.bin") for l in lines), lines)
        ftp.quit()
        self.curl("-o", self.path("down.bin"), self.url("big.bin"))
        self.assertEqual(os.path.getsize(self.path("down.bin")), BIG)
        subprocess.run(["cmp", self.path("down.bin"), self.path("big.bin")], check=True)
        os.remove(self.path("down.bin"))
        ftp = self.connect()
        ftp.set_pasv(False)
        with open(self.path("big.bin"), "rb") as f:
            ftp.storbinary("STOR up.bin", f, blocksize=1 << 20)
        ftp.quit()
        subprocess.run(["cmp", self.path("up.bin"), self.path("big.bin")], check=True)

    def test_rest_resumes_one_transfer_only(self):
        data = bytes(range(256)) * 4
        data = data[:1000]
        with open(self.path("k.bin"), "wb") as f:
            f.write(data)
        ftp = self.connect()
        got = io.BytesIO()
        ftp.retrbinary("RETR k.bin", got.write, rest=100)
        self.assertEqual(got.getvalue(), data[100:])
        got = io.BytesIO()
        ftp.retrbinary("RETR k.bin", got.write)
        self.assertEqual(got.getvalue(), data)
        self.assertEqual(ftp.sendcmd("REST 0"), "350 Restarting at 0.")
        with self.assertRaises(ftplib.error_perm) as bad:
            ftp.sendcmd("REST 1x")
        self.assertEqual(str(bad.exception),
                         "501 Syntax error in parameter: '1x' is not a valid integer value.")
        self.assertEqual(ftp.sendcmd("REST 5000000000"),
                         "350 REST supported. Ready to resume at byte offset 5000000000.")
        ftp.quit()

    def test_curl_resumes_interrupted_download_and_upload(self):
        data = os.urandom(300000)
        with open(self.path("src.bin"), "wb") as f:
            f.write(data)
        part = self.path("part.bin")
        with open(part, "wb") as f:
            f.write(data[:123457])
        self.curl("-C", "-", "-o", part, self.url("src.bin"))
        self.assertEqual(sha(part), sha(self.path("src.bin")))
        with open(self.path("remote.bin"), "wb") as f:
            f.write(data[:99999])
        self.curl("-C", "-", "-T", self.path("src.bin"), self.url("remote.bin"))
        self.assertEqual(sha(self.path("remote.bin")), sha(self.path("src.bin")))

    def test_appe_and_stou(self):
        with open(self.path("log.txt"), "wb") as f:
            f.write(b"x" * 500)
        ftp = self.connect()
        conn = ftp.transfercmd("APPE log.txt")
        self.assertEqual(ftp.lastresp, "150")
        conn.sendall(b"tail")
        conn.close()
        self.assertEqual(ftp.voidresp(), "226 File received ok")
        with open(self.path("log.txt"), "rb") as f:
            self.assertEqual(f.read(), b"x" * 500 + b"tail")
        ftp.putcmd("PASV")
        resp = ftp.getresp()
        host, port = ftplib.parse227(resp)
        data = socket.create_connection((host, port))
        ftp.putcmd("APPE log.txt")
        self.assertEqual(ftp.getresp(),
                         '150 APPE supported.  Ready to append file "log.txt" at offset 504.')
        data.close()
        self.assertEqual(ftp.voidresp(), "226 File received ok")
        conn = ftp.transfercmd("APPE new.txt")
        conn.sendall(b"fresh")
        conn.close()
        ftp.voidresp()
        with open(self.path("new.txt"), "rb") as f:
            self.assertEqual(f.read(), b"fresh")
        before = set(os.listdir(self.home))
        conn, _ = ftp.ntransfercmd("STOU")
        conn.sendall(b"unique")
        conn.close()
        reply = ftp.voidresp()
        created = set(os.listdir(self.home)) - before
        self.assertEqual(len(created), 1, created)
        name = created.pop()
        self.assertTrue(name.startswith("FTP"), name)
        expected = "C:" + self.home.replace("/", "\\") + "\\" + name
        self.assertEqual(reply, "226 '%s': file created." % expected)
        with open(self.path(name), "rb") as f:
            self.assertEqual(f.read(), b"unique")
        ftp.quit()

    def test_empty_upload_creates_or_truncates_its_file(self):
        with open(self.path("old.txt"), "wb") as f:
            f.write(b"old content")
        ftp = self.connect()
        for name in ("empty.txt", "old.txt"):
            ftp.storbinary("STOR " + name, io.BytesIO(b""))
            self.assertEqual(os.path.getsize(self.path(name)), 0, name)
        ftp.quit()

    def test_abor_during_download_then_new_transfer(self):
        with open(self.path("big.bin"), "wb") as f:
            f.truncate(512 * 1024 * 1024)
        ftp = self.connect()
        conn = ftp.transfercmd("RETR big.bin")
        conn.recv(65536)
        ftp.putcmd("ABOR")
        self.assertEqual(ftp.getline(), "426 Connection closed; ABORT requested by client.")
        self.assertEqual(ftp.getline(), "226 ABOR command successful.")
        conn.close()
        with open(self.path("small.txt"), "wb") as f:
            f.write(b"still works")
        got = io.BytesIO()
        ftp.retrbinary("RETR small.txt", got.write)
        self.assertEqual(got.getvalue(), b"still works")
        self.assertEqual(ftp.voidcmd("ABOR"), "225 ABOR command successful.")
        ftp.quit()

    def test_a_file_that_grows_or_is_cut_short_while_sent(self):
        # The client holds the download after its first bytes; meanwhile the
        # file changes. Growth is sent too; a cut ends the transfer there.
        mib = 1024 * 1024
        for change, expected in (("grow", 33 * mib), ("cut", None)):
            with self.subTest(change=change):
                with open(self.path("moving.bin"), "wb") as f:
                    f.write(b"a" * 32 * mib)
                ftp = self.connect()
                conn = ftp.transfercmd("RETR moving.bin")
                got = len(conn.recv(65536))
                with open(self.path("moving.bin"), "r+b") as f:
                    if change == "grow":
                        f.seek(0, os.SEEK_END)
                        f.write(b"b" * mib)
                    else:
                        f.truncate(2 * mib)
                conn.settimeout(30)
                while True:
                    data = conn.recv(1 << 20)
                    if not data:
                        break
                    got += len(data)
                conn.close()
                self.assertIn(ftp.getline()[:3], ("226", "426"))
                if expected is not None:
                    self.assertEqual(got, expected)
                else:
                    # What the socket buffers held before the cut, at most.
                    self.assertLess(got, 32 * mib)
                ftp.quit()

    def test_urgent_byte_in_an_upload_neither_stalls_nor_cuts_it(self):
        # Urgent data stops a move straight into the file at its mark; the
        # upload must step past it as a plain read does (the urgent byte
        # itself is out of band) and store everything else.
        before, after = os.urandom(300000), os.urandom(300000)
        ftp = self.connect()
        conn = ftp.transfercmd("STOR urgent.bin")
        conn.sendall(before)
        time.sleep(0.2)
        conn.send(b"!", socket.MSG_OOB)
        time.sleep(0.2)
        conn.sendall(after)
        conn.close()
        ftp.sock.settimeout(20)
        self.assertEqual(ftp.voidresp(), "226 File received complete")
        with open(self.path("urgent.bin"), "rb") as f:
            self.assertEqual(f.read(), before + after)
        ftp.quit()

    def open_fds(self):
        return len(os.listdir("/proc/%d/fd" % self.host.proc.pid))

    def test_dropped_control_connection_mid_transfer_leaks_nothing(self):
        with open(self.path("big.bin"), "wb") as f:
            f.truncate(256 * 1024 * 1024)
        probe = self.connect()
        probe.voidcmd("NOOP")
        baseline = self.open_fds()
        # Download: the client vanishes after a first block.
        ftp = self.connect()
        conn = ftp.transfercmd("RETR big.bin")
        conn.recv(65536)
        ftp.close()
        conn.close()
        # Upload: the control connection goes first, then the data.
        ftp = self.connect()
        conn = ftp.transfercmd("STOR part.bin")
        sent = b"".join(os.urandom(1000) for _ in range(300))
        conn.sendall(sent)
        time.sleep(0.3)
        ftp.close()
        time.sleep(0.3)
        conn.close()
        deadline = time.time() + 10
        while time.time() < deadline and self.open_fds() > baseline:
            time.sleep(0.1)
        self.assertEqual(self.open_fds(), baseline)
        with open(self.path("part.bin"), "rb") as f:
            stored = f.read()
        self.assertEqual(stored, sent[:len(stored)])
        self.assertGreater(len(stored), 0)
        self.assertEqual(probe.voidcmd("NOOP"), "200 NOOP Command okay.")
        probe.quit()

    def test_twenty_transfers_at_once_while_another_client_is_answered(self):
        payload = os.urandom(8 * 1024 * 1024)
        with open(self.path("shared.bin"), "wb") as f:
            f.write(payload)
        errors = []

        def worker(i):
            try:
                ftp = self.connect()
                if i % 2:
                    got = io.BytesIO()
                    ftp.retrbinary("RETR shared.bin", got.write)
                    if got.getvalue() != payload:
                        errors.append("download %d differs" % i)
                else:
                    ftp.storbinary("STOR up%d.bin" % i, io.BytesIO(payload))
                ftp.quit()
            except Exception as e:  # reported below
                errors.append("%d: %r" % (i, e))

        watcher = self.connect()
        threads = [threading.Thread(target=worker, args=(i,)) for i in range(20)]
        for t in threads:
            t.start()
        slowest = 0.0
        while any(t.is_alive() for t in threads):
            start = time.time()
            watcher.voidcmd("NOOP")
            slowest = max(slowest, time.time() - start)
            time.sleep(0.05)
        for t in threads:
            t.join()
        self.assertEqual(errors, [])
        for i in range(0, 20, 2):
            self.assertEqual(sha(self.path("up%d.bin" % i)), hashlib.sha256(payload).hexdigest())
        # Generous: the point is that NOOP is never stuck behind the transfers.
        self.assertLess(slowest, 5.0)
        watcher.quit()

    def test_port_refuses_bad_and_bouncing_addresses(self):
        ftp = self.connect()
        for params in ("127,0,0,1,x,1", "10,0,0,5,200,1", "127,0,0,1,0,21", "127,0,0,1,3,255",
                       "1,2,3", "300,0,0,1,200,1"):
            with self.subTest(params=params):
                with self.assertRaises(ftplib.error_perm) as bad:
                    ftp.sendcmd("PORT " + params)
                self.assertEqual(str(bad.exception), "501 Invalid PORT command.")
        self.assertEqual(ftp.sendcmd("PORT 127,0,0,1,4,1"), "200 Port command successful.")
        ftp.quit()

    def test_unreachable_active_connection_answers_425_and_session_goes_on(self):
        with open(self.path("f.txt"), "wb") as f:
            f.write(b"data")
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
        probe.close()  # nobody listens there now
        ftp = self.connect()
        ftp.sendcmd("PORT 127,0,0,1,%d,%d" % (port // 256, port % 256))
        self.assertTrue(ftp.sendcmd("RETR f.txt").startswith("150 "))
        self.assertEqual(ftp.getline(), "425 Can't open data connection.")
        ftp.sendcmd("PORT 127,0,0,1,%d,%d" % (port // 256, port % 256))
        self.assertTrue(ftp.sendcmd("STOR g.txt").startswith("150 "))
        self.assertEqual(ftp.getline(), "425 Can't open data connection.")
        got = io.BytesIO()
        ftp.retrbinary("RETR f.txt", got.write)
        self.assertEqual(got.getvalue(), b"data")
        ftp.quit()

    def test_upload_reply_survives_commands_sent_during_the_upload(self):
        ftp = self.connect()
        conn = ftp.transfercmd("STOR during.bin")
        conn.sendall(b"a" * 1000)
        self.assertEqual(ftp.sendcmd("NOOP"), "200 NOOP Command okay.")
        conn.sendall(b"b" * 1000)
        conn.close()
        self.assertEqual(ftp.voidresp(), "226 File received complete")
        self.assertEqual(os.path.getsize(self.path("during.bin")), 2000)
        ftp.quit()


class OneTransferAtATimeTest(EngineTestCase):
    def test_second_transfer_command_is_refused_while_one_runs(self):
        ftp = self.connect()
        conn = ftp.transfercmd("STOR first.txt")
        conn.sendall(b"AAAA")
        for command in ("PASV", "STOR second.txt", "RETR first.txt", "LIST", "STOU", "APPE x"):
            with self.subTest(command=command):
                with self.assertRaises(ftplib.error_temp) as busy:
                    ftp.sendcmd(command)
                self.assertEqual(str(busy.exception), "425 Data connection already in use.")
        conn.sendall(b"BBBB")
        conn.close()
        self.assertEqual(ftp.voidresp(), "226 File received complete")
        with open(self.path("first.txt"), "rb") as f:
            self.assertEqual(f.read(), b"AAAABBBB")
        self.assertFalse(os.path.exists(self.path("second.txt")))
        ftp.quit()

    def test_listing_without_a_data_address_answers_150_then_425(self):
        raw = socket.create_connection(("127.0.0.1", self.port))
        reader = raw.makefile("rb")
        reader.readline()
        raw.sendall(b"USER test\r\nPASS test\r\nLIST\r\n")
        lines = [reader.readline().decode().strip() for _ in range(4)]
        self.assertEqual(lines[2], "150 Opening data connection for directory list.")
        self.assertEqual(lines[3], "425 Can't open data connection.")
        raw.sendall(b"NOOP\r\n")
        self.assertEqual(reader.readline().decode().strip(), "200 NOOP Command okay.")
        raw.close()

    def test_quit_during_an_upload_lets_it_finish_first(self):
        ftp = self.connect()
        conn = ftp.transfercmd("STOR whole.bin")
        first, second = os.urandom(3000000), os.urandom(3000000)
        conn.sendall(first)
        ftp.putcmd("QUIT")
        time.sleep(0.2)
        conn.sendall(second)
        conn.close()
        self.assertEqual(ftp.getline(), "226 File received complete")
        self.assertEqual(ftp.getline(), "221 Goodbye!")
        self.assertEqual(ftp.file.read(), "")  # closed after the goodbye
        ftp.close()
        with open(self.path("whole.bin"), "rb") as f:
            self.assertEqual(f.read(), first + second)

    def test_ftplib_abort_with_urgent_data(self):
        with open(self.path("big.bin"), "wb") as f:
            f.truncate(256 * 1024 * 1024)
        ftp = self.connect()
        ftp.sock.settimeout(10)
        conn = ftp.transfercmd("RETR big.bin")
        conn.recv(65536)
        # ftplib sends ABOR as urgent data; it must arrive whole. The aborted
        # download's own 426 comes first, then the ABOR's reply.
        self.assertEqual(ftp.abort(), "426 Connection closed; ABORT requested by client.")
        self.assertEqual(ftp.getline(), "226 ABOR command successful.")
        conn.close()
        self.assertEqual(ftp.voidcmd("NOOP"), "200 NOOP Command okay.")
        ftp.quit()


class DescriptorShortageTest(EngineTestCase):
    def setUp(self):
        # Started by hand with few descriptors.
        import resource
        import tempfile
        self.home = tempfile.mkdtemp(prefix="brevant-e2e-")

        def few_descriptors():
            resource.setrlimit(resource.RLIMIT_NOFILE, (40, 40))

        from harness import HostProcess
        self.host = HostProcess([os.environ["BREVANT_TEST_HOST"], "--home", self.home,
                                 "--user", self.user, "--pass", self.password],
                                preexec_fn=few_descriptors)
        self.port = self.host.port

    def test_running_out_of_descriptors_keeps_the_listener(self):
        held = []
        for _ in range(60):
            try:
                held.append(socket.create_connection(("127.0.0.1", self.port), timeout=2))
            except OSError:
                break
        time.sleep(0.5)
        for s in held:
            s.close()
        deadline = time.time() + 20
        while True:
            try:
                ftp = self.connect()
                break
            except (OSError, EOFError, ftplib.Error):
                if time.time() > deadline:
                    raise
                time.sleep(0.3)
        self.assertEqual(ftp.voidcmd("NOOP"), "200 NOOP Command okay.")
        ftp.quit()
