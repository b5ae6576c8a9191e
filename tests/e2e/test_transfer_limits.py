"""Bandwidth caps and ratios through real clients: an account's caps on
downloads and uploads, the server-wide caps shared by running transfers, and
downloads refused by the account's ratio when the operator enforces ratios.
Caps are checked as lower bounds only (a transfer never beats size / cap);
how close it comes is the benchmark's business."""
import ftplib
import io
import os
import threading
import time

from server_harness import ServerTestCase
from tls_harness import TlsServerCase

KB = 1024
# Tick granularity of the server's clock (milliseconds).
SLACK = 0.02


def payload(size, seed=7):
    return bytes((i * seed + i // 251) & 255 for i in range(size))


class CapTestCase(ServerTestCase):

    def put_file(self, name, data):
        with open(os.path.join(self.home, name), "wb") as f:
            f.write(data)

    def timed_download(self, ftp, name):
        sink = io.BytesIO()
        start = time.monotonic()
        ftp.retrbinary("RETR " + name, sink.write)
        return time.monotonic() - start, sink.getvalue()

    def timed_upload(self, ftp, name, data):
        start = time.monotonic()
        ftp.storbinary("STOR " + name, io.BytesIO(data))
        return time.monotonic() - start


class AccountCapTest(CapTestCase):

    def test_capped_download_and_upload_take_at_least_size_over_cap(self):
        data = payload(512 * KB)
        self.put_file("down.bin", data)
        self.write_users({"bob": self.account(MaxSpeed=256, MaxUploadSpeed=256)})
        self.start_server()
        ftp = self.login("bob")
        elapsed, got = self.timed_download(ftp, "down.bin")
        self.assertEqual(got, data)
        self.assertGreaterEqual(elapsed, len(data) / (256 * KB) - SLACK)
        # Zero-copy in both directions and still paced; passive and active alike.
        for passive in (True, False):
            ftp.set_pasv(passive)
            up = payload(256 * KB, seed=11 if passive else 13)
            elapsed = self.timed_upload(ftp, "up.bin", up)
            self.assertGreaterEqual(elapsed, len(up) / (256 * KB) - SLACK)
            with open(os.path.join(self.home, "up.bin"), "rb") as f:
                self.assertEqual(f.read(), up)
        ftp.quit()

    def test_ascii_transfers_are_capped_on_the_wire(self):
        # Empty lines: every byte of the file is two on the wire (CR LF), in
        # both directions, and the cap holds the wire's bytes.
        text = b"\n" * (128 * KB)
        wire = 2 * len(text)
        self.put_file("text.txt", text)
        self.write_users({"bob": self.account(MaxSpeed=256, MaxUploadSpeed=256)})
        self.start_server()
        ftp = self.login("bob")
        lines = []
        start = time.monotonic()
        ftp.retrlines("RETR text.txt", lines.append)
        self.assertGreaterEqual(time.monotonic() - start, wire / (256 * KB) - SLACK)
        self.assertEqual(lines, [""] * len(text))
        start = time.monotonic()
        ftp.storlines("STOR back.txt", io.BytesIO(text))
        self.assertGreaterEqual(time.monotonic() - start, wire / (256 * KB) - SLACK)
        with open(os.path.join(self.home, "back.txt"), "rb") as f:
            self.assertEqual(f.read(), text)
        ftp.quit()

    def test_a_cap_of_zero_or_beyond_the_range_is_no_cap(self):
        data = payload(8 * 1024 * KB)
        self.put_file("big.bin", data)
        self.write_users({"bob": self.account()})
        self.start_server()
        ftp = self.login("bob")
        # Hand-edited values beyond the keys' range read as their top, never
        # as a product that overflows (or wraps round to a tiny cap).
        for cap in (0, 2**54 + 1, 2**63 - 1):
            with self.subTest(cap=cap):
                self.write_users({"bob": self.account(MaxSpeed=cap, MaxUploadSpeed=cap)})
                # At 1 KB/s this would take over two hours.
                elapsed, got = self.timed_download(ftp, "big.bin")
                self.assertEqual(got, data)
                self.assertLess(elapsed, 120)
                self.assertLess(self.timed_upload(ftp, "back.bin", data), 120)
        ftp.quit()

    def test_a_changed_cap_applies_to_the_next_transfer(self):
        data = payload(256 * KB)
        self.put_file("a.bin", data)
        self.write_users({"bob": self.account(MaxSpeed=128)})
        self.start_server()
        ftp = self.login("bob")
        result = {}

        def download():
            result["first"] = self.timed_download(ftp, "a.bin")

        running = threading.Thread(target=download)
        running.start()
        time.sleep(0.5)
        # Lifted while the first one runs: it keeps the cap it started with.
        self.write_users({"bob": self.account(MaxSpeed=512)})
        running.join(30)
        elapsed, got = result["first"]
        self.assertEqual(got, data)
        self.assertGreaterEqual(elapsed, len(data) / (128 * KB) - SLACK)
        # The next one moves under the new cap.
        self.write_users({"bob": self.account(MaxSpeed=64)})
        elapsed, got = self.timed_download(ftp, "a.bin")
        self.assertEqual(got, data)
        self.assertGreaterEqual(elapsed, len(data) / (64 * KB) - SLACK)
        ftp.quit()

    def test_abort_of_a_waiting_paced_download(self):
        self.put_file("slow.bin", payload(1024 * KB))
        self.write_users({"bob": self.account(MaxSpeed=16)})
        self.start_server()
        ftp = self.login("bob")
        conn = ftp.transfercmd("RETR slow.bin")
        conn.recv(1024)
        # The transfer waits for its timer; ABOR ends it and its timer.
        self.assertEqual(ftp.abort()[:3], "426")
        self.assertEqual(ftp.getresp()[:3], "226")
        conn.close()
        self.assertEqual(ftp.voidcmd("NOOP")[:3], "200")
        ftp.quit()


class PacedUploadEndTest(TlsServerCase, CapTestCase):
    """A capped upload pauses its reading; bytes the TLS layer already holds
    and the client's end (close_notify, then FIN) must still be read and
    heard without the client sending anything more."""

    def test_a_capped_upload_ends_with_226_and_every_byte_in_clear_and_under_tls(self):
        # A hang would end in the data time-out's 426, not in 226.
        self.start_tls_server(setup="DataTimeOut=15\n",
                              users={"bob": self.account(MaxUploadSpeed=16)})
        for tls in (False, True):
            with self.subTest(tls=tls):
                ftp = self.ftps(prot_p=tls)
                # One 16 KiB record, then nothing: the capped reads must go
                # on to its last byte on their own.
                held = payload(16 * KB, seed=3)
                conn = ftp.transfercmd("STOR held.bin")
                conn.sendall(held)
                path = os.path.join(self.home, "held.bin")
                deadline = time.monotonic() + 20
                while os.path.getsize(path) < len(held) and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertEqual(os.path.getsize(path), len(held))
                if tls:
                    conn.unwrap()
                conn.close()
                self.assertEqual(ftp.voidresp()[:3], "226")
                with open(path, "rb") as f:
                    self.assertEqual(f.read(), held)
                # ftplib's own way: close_notify, wait for the server's, close.
                data = payload(40 * KB, seed=5)
                reply = ftp.storbinary("STOR whole.bin", io.BytesIO(data))
                self.assertEqual(reply[:3], "226")
                with open(os.path.join(self.home, "whole.bin"), "rb") as f:
                    self.assertEqual(f.read(), data)
                ftp.quit()


class ServerCapTest(CapTestCase):
    """Four transfers at once share the server-wide cap."""

    def run_four(self, direction):
        data = payload(256 * KB)
        for i in range(4):
            self.put_file("f%d.bin" % i, data)
        self.write_users({"bob": self.account(MaxUser=0)})
        self.start_server(setup="MaxDownloadRate=512\nMaxUploadRate=512\nDataTimeOut=60")
        clients = [self.login("bob") for _ in range(4)]
        barrier = threading.Barrier(4)
        results = [None] * 4

        def one(i):
            barrier.wait()
            if direction == "down":
                results[i] = self.timed_download(clients[i], "f%d.bin" % i)
            else:
                results[i] = (self.timed_upload(clients[i], "u%d.bin" % i, data), data)

        start = time.monotonic()
        threads = [threading.Thread(target=one, args=(i,)) for i in range(4)]
        for t in threads:
            t.start()
        for t in threads:
            t.join(60)
        total = time.monotonic() - start
        for i, result in enumerate(results):
            self.assertIsNotNone(result, "transfer %d did not end" % i)
            self.assertEqual(result[1], data)
        # All four together never beat the one cap.
        self.assertGreaterEqual(total, 4 * len(data) / (512 * KB) - SLACK)
        for c in clients:
            c.quit()
        return [r[0] for r in results]

    def test_four_downloads_share_the_download_cap(self):
        self.run_four("down")

    def test_four_uploads_share_the_upload_cap(self):
        self.run_four("up")
        for i in range(4):
            with open(os.path.join(self.home, "u%d.bin" % i), "rb") as f:
                self.assertEqual(f.read(), payload(256 * KB))


class RatioTest(CapTestCase):

    def start_with(self, enforce=1, **account):
        for name, size in (("a.bin", 600), ("b.bin", 600), ("c.bin", 600), ("d.bin", 600)):
            self.put_file(name, payload(size))
        self.write_users({"bob": self.account(Ratio=1, **account)})
        self.start_server(setup="EnforceRatios=%d" % enforce)
        return self.login("bob")

    def download(self, ftp, name):
        try:
            ftp.retrbinary("RETR " + name, lambda b: None)
            return "ok"
        except ftplib.error_perm as e:
            return str(e)

    def test_refusal_and_credit_for_each_counting_mode(self):
        cases = [
            # TypeRatio 0: files in this session; one file of credit, then
            # two downloads for each upload.
            (dict(TypeRatio=0, UP=1, DOWN=2, Credit=1), 1,
             "550 Download refused by the ratio 1:2: upload 1 files more first.", b"x", 2),
            # 1: bytes in this session; 1000 bytes of credit, byte for byte.
            (dict(TypeRatio=1, UP=1, DOWN=1, Credit=1000), 1,
             "550 Download refused by the ratio 1:1: upload 200 bytes more first.", b"y" * 200, 1),
            # 2: files on all sessions, from the stored totals.
            (dict(TypeRatio=2, UP=1, DOWN=1, Credit=3, TotalFilesDown=4, TotalFilesUp=1), 0,
             "550 Download refused by the ratio 1:1: upload 1 files more first.", b"z", 1),
            # 3: bytes on all sessions.
            (dict(TypeRatio=3, UP=2, DOWN=1, Credit=0, TotalDownload=1000, TotalUpload=2000),
             0, "550 Download refused by the ratio 2:1: upload 1200 bytes more first.",
             b"w" * 1200, 1),
        ]
        for account, allowed_first, refusal, upload, after in cases:
            with self.subTest(account=account):
                ftp = self.start_with(**account)
                names = ["a.bin", "b.bin", "c.bin", "d.bin"]
                for name in names[:allowed_first]:
                    self.assertEqual(self.download(ftp, name), "ok")
                self.assertEqual(self.download(ftp, names[allowed_first]), refusal)
                ftp.storbinary("STOR up.bin", io.BytesIO(upload))
                for name in names[allowed_first:allowed_first + after]:
                    self.assertEqual(self.download(ftp, name), "ok")
                self.assertTrue(self.download(ftp, "d.bin").startswith("550 Download refused"))
                ftp.quit()
                self.server.stop()
                self.server = None

    def test_per_session_counts_start_again_with_each_session(self):
        ftp = self.start_with(TypeRatio=0, UP=1, DOWN=1, Credit=1)
        self.assertEqual(self.download(ftp, "a.bin"), "ok")
        self.assertNotEqual(self.download(ftp, "b.bin"), "ok")
        ftp.quit()
        again = self.login("bob")
        self.assertEqual(self.download(again, "b.bin"), "ok")
        again.quit()

    def test_ratios_are_not_enforced_unless_switched_on(self):
        ftp = self.start_with(enforce=0, TypeRatio=0, UP=1, DOWN=1, Credit=0)
        for name in ("a.bin", "b.bin", "c.bin"):
            self.assertEqual(self.download(ftp, name), "ok")
        ftp.quit()

    def test_a_ratio_whose_uploads_earn_nothing_says_the_credit_is_spent(self):
        ftp = self.start_with(TypeRatio=0, UP=0, DOWN=0, Credit=1)
        self.assertEqual(self.download(ftp, "a.bin"), "ok")
        self.assertEqual(self.download(ftp, "b.bin"),
                         "550 Download refused by the ratio 0:0: its credit is used up.")
        ftp.quit()

    def test_file_totals_are_stored_like_the_byte_totals(self):
        ftp = self.start_with(enforce=0)
        self.assertEqual(self.download(ftp, "a.bin"), "ok")
        self.assertEqual(self.download(ftp, "b.bin"), "ok")
        ftp.storbinary("STOR up.bin", io.BytesIO(b"data"))
        ftp.quit()
        self.assertTrue(self.server.wait_entry("Disconnected"))
        self.server.stop()
        self.server = None
        with open(self.path("users.ini")) as f:
            text = f.read()
        self.assertIn("TotalFilesDown=2", text)
        self.assertIn("TotalFilesUp=1", text)
        self.assertIn("TotalDownload=1200", text)

    def test_downloads_running_at_once_share_one_credit(self):
        # A download holds what it will count from its start: another session
        # of the account is refused while it runs, and once it was aborted,
        # a file cut short still counts as a file, while the bytes it did not
        # send are given back.
        cases = [
            (dict(TypeRatio=2, Credit=1), "c.bin", False),
            (dict(TypeRatio=3, Credit=300000), "c.bin", True),
        ]
        for account, small, allowed_after in cases:
            with self.subTest(account=account):
                self.put_file("big.bin", payload(300000))
                self.write_users({"bob": self.account(Ratio=1, UP=1, DOWN=1, MaxSpeed=32,
                                                      MaxUser=0, **account)})
                self.start_server(setup="EnforceRatios=1\nMaxUser=0")
                try:
                    self.put_file(small, payload(600))
                    first, second = self.login("bob"), self.login("bob")
                    conn = first.transfercmd("RETR big.bin")
                    conn.recv(1000)
                    self.assertTrue(
                        self.download(second, small).startswith("550 Download refused"))
                    self.assertEqual(first.abort()[:3], "426")
                    self.assertEqual(first.getresp()[:3], "226")
                    conn.close()
                    result = self.download(second, small)
                    if allowed_after:
                        self.assertEqual(result, "ok")
                    else:
                        self.assertTrue(result.startswith("550 Download refused"), result)
                    first.quit()
                    second.quit()
                finally:
                    self.server.stop()
                    self.server = None

    def test_a_resumed_download_weighs_only_what_it_moves(self):
        # 1000 bytes of credit; each resume at 1000 of a 1500-byte file moves 500.
        self.put_file("part.bin", payload(1500))
        ftp = self.start_with(TypeRatio=1, UP=1, DOWN=1, Credit=1000)
        for _ in range(2):
            got = bytearray()
            ftp.retrbinary("RETR part.bin", got.extend, rest=1000)
            self.assertEqual(bytes(got), payload(1500)[1000:])
        self.assertEqual(self.download(ftp, "a.bin"),
                         "550 Download refused by the ratio 1:1: upload 600 bytes more first.")
        ftp.quit()
