"""IPv6: the listener on "::" (BindAddress), IPv6 clients with EPSV and
EPRT, IPv4 clients of the same listener, and the bounce rule on both."""
import ftplib
import io
import os
import socket
import unittest

from raw_client import RawControl, read_all
from server_harness import ServerTestCase
from test_real_clients import EPSV_REPLY, pasv_target, read, run


def ipv6_loopback_works():
    try:
        with socket.socket(socket.AF_INET6) as s:
            s.bind(("::1", 0))
        return True
    except OSError:
        return False


class RawControl6(RawControl):
    """A raw control connection over IPv6 loopback."""

    def __init__(self, port, timeout=20):  # pylint: disable=super-init-not-called
        self.sock = socket.create_connection(("::1", port), timeout=timeout)
        self._buffer = b""
        self.banner = self.reply()


@unittest.skipUnless(ipv6_loopback_works(), "no IPv6 loopback here")
class DualStackTest(ServerTestCase):
    def setUp(self):
        super().setUp()
        self.payload = os.urandom(150000)
        with open(os.path.join(self.home, "data.bin"), "wb") as f:
            f.write(self.payload)
        self.write_users({"bob": self.account(VirtualDir="1")})
        self.start_server(setup="BindAddress=::")

    def login6(self):
        ftp = ftplib.FTP()
        ftp.connect("::1", self.port, timeout=20)
        ftp.login("bob", "secret")
        return ftp

    def raw6(self):
        raw = RawControl6(self.port)
        self.assertEqual(raw.command("USER bob").code, 331)
        self.assertEqual(raw.command("PASS secret").code, 230)
        self.assertEqual(raw.command("TYPE I").code, 200)
        return raw

    def test_ipv6_client_moves_files_both_ways(self):
        ftp = self.login6()
        try:
            # ftplib uses EPSV on an IPv6 connection.
            got = io.BytesIO()
            ftp.retrbinary("RETR data.bin", got.write)
            self.assertEqual(got.getvalue(), self.payload)
            ftp.storbinary("STOR up.bin", io.BytesIO(self.payload[::-1]))
            self.assertEqual(read(os.path.join(self.home, "up.bin")), self.payload[::-1])
            self.assertIn("data.bin", ftp.nlst())
            # Active: EPRT |2|::1|port|.
            ftp.set_pasv(False)
            got = io.BytesIO()
            ftp.retrbinary("RETR data.bin", got.write)
            self.assertEqual(got.getvalue(), self.payload)
        finally:
            ftp.quit()
        # The log names the IPv6 client by its address.
        self.assertTrue(self.server.wait_entry("::1"))

    def test_ipv4_client_of_the_same_listener_reads_as_ipv4(self):
        ftp = self.login("bob")
        try:
            host, _ = pasv_target(ftp.sendcmd("PASV"))
            self.assertEqual(host, "127.0.0.1")
            got = io.BytesIO()
            ftp.retrbinary("RETR data.bin", got.write)
            self.assertEqual(got.getvalue(), self.payload)
            ftp.set_pasv(False)  # PORT to 127.0.0.1
            got = io.BytesIO()
            ftp.retrbinary("RETR data.bin", got.write)
            self.assertEqual(got.getvalue(), self.payload)
            # EPRT in the mapped form names the client itself; nothing else.
            for command, code in (("EPRT |2|::ffff:127.0.0.1|40000|", "200"),
                                  ("EPRT |2|::ffff:127.0.0.2|40000|", "501"),
                                  ("EPRT |2|::1|40000|", "501")):
                with self.subTest(command=command):
                    try:
                        reply = ftp.sendcmd(command)
                    except ftplib.error_perm as refused:
                        reply = str(refused)
                    self.assertEqual(reply[:3], code)
        finally:
            ftp.quit()
        # Shown as 127.0.0.1, never as ::ffff:127.0.0.1, so IPv4 address
        # rules keep working on an IPv6 listener.
        self.assertFalse(any("::ffff:" in e for e in self.server.entries()))

    def test_replies_on_an_ipv6_connection(self):
        raw = self.raw6()
        try:
            cases = [
                # PASV can only name an IPv4 address.
                ("PASV", 425),
                ("EPSV 1", 522),
                ("EPSV 2", 229),
                ("EPSV", 229),
                # Bounce rule: only the client's own address, in any spelling.
                ("EPRT |2|::2|40000|", 501),
                ("EPRT |1|127.0.0.1|40000|", 501),
                ("EPRT |2|0:0::1|40000|", 200),
                ("EPRT |2|::1|80|", 501),
                ("EPRT |2|not-an-address|40000|", 501),
                ("EPRT |3|::1|40000|", 522),
                ("PORT 127,0,0,1,156,64", 501),
            ]
            for command, code in cases:
                with self.subTest(command=command):
                    self.assertEqual(raw.command(command).code, code)
            self.assertIn("(2)", raw.command("EPSV 1").text)
        finally:
            raw.close()

    def test_epsv_data_connection_comes_from_the_client_only(self):
        raw = self.raw6()
        try:
            port = int(EPSV_REPLY.search(raw.command("EPSV").text).group(1))
            with socket.create_connection(("::1", port), timeout=20) as data:
                self.assertEqual(raw.command("RETR data.bin").code, 150)
                self.assertEqual(read_all(data), self.payload)
            self.assertEqual(raw.reply().code, 226)
        finally:
            raw.close()

    def test_curl_over_ipv6_in_both_modes(self):
        url = "ftp://bob:secret@[::1]:%d/data.bin" % self.port
        for mode, sent in ((), "> EPSV"), (("-P", "-"), "> EPRT |2|::1|"):
            with self.subTest(mode=mode):
                out = self.path("out-%d.bin" % len(mode))
                got = run(["curl", "-sS", "-v", "-g", "--connect-timeout", "20",
                           "--max-time", "100"] + list(mode) + ["-o", out, url])
                self.assertEqual(got.returncode, 0, got.stderr)
                self.assertIn(sent, got.stderr)
                self.assertEqual(read(out), self.payload)


@unittest.skipUnless(ipv6_loopback_works(), "no IPv6 loopback here")
class PassiveAddressOnIPv6Test(ServerTestCase):
    def test_pasv_names_no_ipv4_address_to_an_ipv6_client(self):
        self.write_users({"bob": self.account(VirtualDir="1")})
        self.start_server(setup="BindAddress=::\nPassiveAddress=127.0.0.1")
        raw = RawControl6(self.port)
        try:
            raw.command("USER bob")
            self.assertEqual(raw.command("PASS secret").code, 230)
            self.assertEqual(raw.command("PASV").code, 425)
            self.assertEqual(raw.command("EPSV").code, 229)
        finally:
            raw.close()
        # An IPv4 client of the same listener is told the configured address.
        ftp = self.login("bob")
        try:
            self.assertEqual(pasv_target(ftp.sendcmd("PASV"))[0], "127.0.0.1")
        finally:
            ftp.quit()


class BindAddressTest(ServerTestCase):
    def test_bind_address_limits_the_listener(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="BindAddress=127.0.0.1")
        self.login("bob").quit()
        if ipv6_loopback_works():
            with self.assertRaises(OSError):
                socket.create_connection(("::1", self.port), timeout=5).close()

    def test_unusable_bind_address_is_reported_and_left_out(self):
        for value in ("not an address", "255.255.255.255", "224.0.0.1", "ff02::1",
                      "::ffff:255.255.255.255"):
            with self.subTest(value=value):
                self.write_users({"bob": self.account()})
                self.start_server(setup="BindAddress=" + value)
                self.login("bob").quit()
                # Reported on standard error, before the start.
                server, self.server = self.server, None
                self.assertEqual(server.stop(), 0)
                self.assertIn('BindAddress "%s" is not' % value, server.stderr)


if __name__ == "__main__":
    unittest.main()
