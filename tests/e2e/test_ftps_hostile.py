"""Hostile clients over TLS: resets and garbage in the middle of a
handshake, handshakes that never end, floods of handshakes and commands,
and protected data connections that fail or stall. The server goes on
serving everyone else."""
import io
import os
import socket
import ssl
import struct
import threading
import time
import unittest

from raw_client import RawControl
from tls_harness import TlsServerCase, secure


def reset(sock):
    """Closes with a reset (linger 0) instead of an orderly end."""
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    sock.close()


def client_hello(context):
    """The first bytes of a real TLS ClientHello."""
    incoming, outgoing = ssl.MemoryBIO(), ssl.MemoryBIO()
    tls = context.wrap_bio(incoming, outgoing, server_hostname="127.0.0.1")
    try:
        tls.do_handshake()
    except ssl.SSLWantReadError:
        pass
    return outgoing.read()


def closed_within(sock, seconds):
    """Waits for the server to close `sock`; returns how long it took
    (None when it stayed open)."""
    started = time.monotonic()
    sock.settimeout(seconds)
    try:
        while sock.recv(4096):
            pass
    except socket.timeout:
        return None
    except OSError:
        pass
    return time.monotonic() - started


class HandshakeAbuseTest(TlsServerCase):
    def test_resets_and_garbage_mid_handshake_leave_the_server_serving(self):
        self.start_tls_server(implicit=True)
        hello = client_hello(self.context)
        for _ in range(20):
            half = socket.create_connection(("127.0.0.1", self.implicit_port))
            half.sendall(hello[: len(hello) // 2])
            reset(half)
            junk = socket.create_connection(("127.0.0.1", self.implicit_port))
            try:
                junk.sendall(os.urandom(65536))
            except OSError:
                pass  # the server may close first
            reset(junk)
            explicit = RawControl(self.port)
            explicit.command("AUTH TLS")
            explicit.send_raw(hello[:40])
            reset(explicit.sock)
        control = self.implicit_raw()
        self.assertEqual(control.login("bob", "secret").code, 230)
        control.close()
        ftp = self.ftps()
        ftp.storbinary("STOR ok.bin", io.BytesIO(b"ok" * 1000))
        ftp.quit()

    def test_a_client_that_never_finishes_its_handshake_is_timed_out(self):
        self.start_tls_server(implicit=True, setup="LoginTimeOut=2\n")
        silent = socket.create_connection(("127.0.0.1", self.implicit_port))
        stuck = socket.create_connection(("127.0.0.1", self.implicit_port))
        stuck.sendall(client_hello(self.context))  # and never the rest
        explicit = RawControl(self.port)
        self.assertEqual(explicit.command("AUTH TLS").code, 234)
        for sock in (silent, stuck, explicit.sock):
            elapsed = closed_within(sock, 15)
            self.assertIsNotNone(elapsed, "still open after 15 s")
            sock.close()

    def test_a_handshake_flood_leaves_another_sessions_noop_answered(self):
        self.start_tls_server(implicit=True)
        victim = self.ftps()
        stop = threading.Event()
        done = [0]

        def flood():
            while not stop.is_set():
                try:
                    sock = socket.create_connection(("127.0.0.1", self.implicit_port), timeout=10)
                    tls = self.context.wrap_socket(sock, server_hostname="127.0.0.1")
                    done[0] += 1
                    reset(tls)
                except (OSError, ssl.SSLError):
                    time.sleep(0.01)

        threads = [threading.Thread(target=flood, daemon=True) for _ in range(4)]
        for t in threads:
            t.start()
        slowest = 0.0
        try:
            end = time.monotonic() + 4
            while time.monotonic() < end:
                started = time.monotonic()
                victim.voidcmd("NOOP")
                slowest = max(slowest, time.monotonic() - started)
                time.sleep(0.05)
        finally:
            stop.set()
            for t in threads:
                t.join(20)
        self.assertGreater(done[0], 20)
        self.assertLess(slowest, 1.0, "%d handshakes" % done[0])
        victim.quit()

    def test_a_command_flood_over_tls_does_not_stall_a_download(self):
        self.start_tls_server()
        with open(os.path.join(self.home, "big.bin"), "wb") as f:
            f.write(os.urandom(8 * 1024 * 1024))
        flooder = self.raw_tls()
        self.assertEqual(flooder.login("bob", "secret").code, 230)
        stop = threading.Event()

        def read_replies():
            flooder.sock.settimeout(0.5)
            while not stop.is_set():
                try:
                    if not flooder.sock.recv(65536):
                        return
                except (socket.timeout, ssl.SSLError):
                    continue
                except OSError:
                    return

        reader = threading.Thread(target=read_replies, daemon=True)
        reader.start()

        def send_noops():
            block = b"NOOP\r\n" * 2000
            while not stop.is_set():
                try:
                    flooder.sock.sendall(block)
                except (OSError, ssl.SSLError):
                    return

        sender = threading.Thread(target=send_noops, daemon=True)
        sender.start()
        try:
            ftp = self.ftps()
            got = io.BytesIO()
            ftp.retrbinary("RETR big.bin", got.write)
            self.assertEqual(len(got.getvalue()), 8 * 1024 * 1024)
            ftp.quit()
        finally:
            stop.set()
            sender.join(20)
            reader.join(20)
            flooder.close()


class DataHandshakeTest(TlsServerCase):
    def protected_session(self):
        control = self.raw_tls()
        self.assertEqual(control.login("bob", "secret").code, 230)
        self.assertEqual(control.command("PBSZ 0").code, 200)
        self.assertEqual(control.command("PROT P").code, 200)
        return control

    def test_a_data_connection_reset_in_its_handshake_fails_its_transfer_only(self):
        self.start_tls_server()
        control = self.protected_session()
        port = control.pasv()
        control.send_line("LIST")
        self.assertEqual(control.reply().code, 150)
        data = socket.create_connection(("127.0.0.1", port))
        data.sendall(client_hello(self.context)[:30])
        reset(data)
        self.assertIn(control.reply().code, (425, 426))
        self.assertEqual(control.command("NOOP").code, 200)
        control.close()

    def test_a_data_handshake_that_never_ends_is_timed_out(self):
        self.start_tls_server(setup="DataTimeOut=2\n")
        control = self.protected_session()
        port = control.pasv()
        control.send_line("NLST")
        self.assertEqual(control.reply().code, 150)
        data = socket.create_connection(("127.0.0.1", port))
        started = time.monotonic()
        self.assertEqual(control.reply().code, 425)
        self.assertLess(time.monotonic() - started, 15)
        data.close()
        self.assertEqual(control.command("NOOP").code, 200)
        control.close()


if __name__ == "__main__":
    unittest.main()
