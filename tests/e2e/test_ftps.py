"""FTP over TLS against the headless server: explicit (AUTH TLS) and
implicit FTPS with real clients (ftplib, curl, lftp, basic-ftp), protected
data connections and their session reuse, TlsMode=require, the STARTTLS
command injection, and what a capture of the wire shows."""
import ftplib
import io
import json
import os
import socket
import ssl
import stat
import subprocess
import unittest

from raw_client import RawControl
from tls_harness import Recorder, ReusingFTP_TLS, TlsServerCase, secure

JS_CLIENTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "js")


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=180, **kwargs)


class ExplicitTlsTest(TlsServerCase):
    def test_ftplib_moves_files_both_ways_and_lists_under_prot_p(self):
        self.start_tls_server()
        data = os.urandom(3 * 1024 * 1024 + 17)
        ftp = self.ftps()
        ftp.storbinary("STOR up.bin", io.BytesIO(data))
        got = io.BytesIO()
        ftp.retrbinary("RETR up.bin", got.write)
        self.assertEqual(got.getvalue(), data)
        self.assertIn("up.bin", ftp.nlst())
        with open(os.path.join(self.home, "up.bin"), "rb") as f:
            self.assertEqual(f.read(), data)
        # Active mode: the server connects, and is still the TLS server.
        ftp.set_pasv(False)
        ftp.storbinary("STOR active.bin", io.BytesIO(data[:100000]))
        got = io.BytesIO()
        ftp.retrbinary("RETR active.bin", got.write)
        self.assertEqual(got.getvalue(), data[:100000])
        ftp.quit()
        # The login line says how the session is protected; the totals
        # count file bytes, not TLS records.
        self.assertTrue(self.server.wait_entry("control TLSv1.3"))
        self.assertEqual(self.server.stop(), 0, self.server.stderr)
        self.assertNotIn("AddressSanitizer", self.server.stderr)
        with open(self.path("users.ini")) as f:
            users = f.read()
        self.assertIn("TotalUpload=%d" % (len(data) + 100000), users)
        self.assertIn("TotalDownload=%d" % (len(data) + 100000), users)
        self.server = None

    def test_feat_auth_pbsz_prot_and_ccc(self):
        self.start_tls_server()
        plain = RawControl(self.port)
        feat = plain.command("FEAT").text
        for feature in (" AUTH TLS", " PBSZ", " PROT"):
            self.assertIn(feature, feat)
        self.assertEqual(plain.command("PBSZ 0").code, 503)
        self.assertEqual(plain.command("PROT P").code, 503)
        self.assertEqual(plain.command("AUTH KERBEROS_V4").code, 504)
        plain.close()
        control = self.raw_tls()
        self.assertEqual(control.command("PROT P").code, 503)  # PBSZ first
        self.assertEqual(control.command("PBSZ 0").text, "200 PBSZ=0")
        self.assertEqual(control.command("PROT S").code, 536)
        self.assertEqual(control.command("PROT P").code, 200)
        self.assertEqual(control.command("AUTH TLS").code, 503)  # already on
        self.assertEqual(control.login("bob", "secret").code, 230)
        self.assertEqual(control.command("CCC").code, 534)
        # Still TLS, still answering.
        self.assertEqual(control.command("NOOP").code, 200)
        control.close()

    def test_auth_tls_after_the_login_is_refused(self):
        self.start_tls_server()
        control = RawControl(self.port)
        self.assertEqual(control.login("bob", "secret").code, 230)
        self.assertEqual(control.command("AUTH TLS").code, 503)
        self.assertEqual(control.command("NOOP").code, 200)
        control.close()

    def test_bytes_after_auth_tls_in_the_same_packet_are_dropped(self):
        """The STARTTLS command injection: a USER smuggled behind AUTH TLS
        in clear text must not count as sent through TLS."""
        self.start_tls_server()
        control = RawControl(self.port)
        control.send_raw(b"AUTH TLS\r\nUSER bob\r\n")
        self.assertEqual(control.reply().code, 234)
        secure(control, self.context)
        # Had the USER survived, this PASS would log in.
        self.assertEqual(control.command("PASS secret").code, 503)
        self.assertEqual(control.command("USER bob").code, 331)
        self.assertEqual(control.command("PASS secret").code, 230)
        control.close()

    def test_plain_ftp_tls_is_refused_while_reuse_is_required(self):
        self.start_tls_server()
        ftp = self.ftps(reuse=False)
        with self.assertRaises((ftplib.error_perm, ftplib.error_temp, ssl.SSLError,
                                OSError)) as caught:
            ftp.retrlines("LIST", lambda line: None)
        ftp.sock.settimeout(20)
        if not isinstance(caught.exception, ftplib.Error):
            # The data connection broke first: the reply still says why.
            with self.assertRaises(ftplib.error_perm) as reply:
                ftp.voidresp()
            caught = reply
        self.assertTrue(str(caught.exception).startswith("522"), caught.exception)
        # The session goes on: with reuse the listing comes.
        ftp.close()
        again = self.ftps()
        self.assertEqual(again.nlst(), [])
        again.quit()

    def test_plain_ftp_tls_is_served_without_required_reuse(self):
        self.start_tls_server(setup="TlsRequireReuse=0\n")
        with open(os.path.join(self.home, "f.txt"), "wb") as f:
            f.write(b"x" * 1000)
        ftp = self.ftps(reuse=False)
        got = io.BytesIO()
        ftp.retrbinary("RETR f.txt", got.write)
        self.assertEqual(got.getvalue(), b"x" * 1000)
        ftp.quit()

    def test_a_stranger_with_its_own_session_cannot_take_a_data_connection(self):
        self.start_tls_server()
        with open(os.path.join(self.home, "secret.bin"), "wb") as f:
            f.write(b"secret" * 1000)
        owner = self.raw_tls()
        self.assertEqual(owner.login("bob", "secret").code, 230)
        self.assertEqual(owner.command("PBSZ 0").code, 200)
        self.assertEqual(owner.command("PROT P").code, 200)
        port = owner.pasv()
        # Another client of the same address, with a TLS session of its own.
        stranger = self.ftps()
        stranger.voidcmd("NOOP")
        owner.send_line("RETR secret.bin")
        self.assertEqual(owner.reply().code, 150)
        raw = socket.create_connection(("127.0.0.1", port), timeout=20)
        received = b""
        try:
            data = self.context.wrap_socket(raw, server_hostname="127.0.0.1",
                                            session=stranger.sock.session)
            while True:
                chunk = data.recv(65536)
                if not chunk:
                    break
                received += chunk
        except (ssl.SSLError, OSError):
            pass
        self.assertEqual(received, b"")
        self.assertEqual(owner.reply().code, 522)
        stranger.quit()
        owner.close()


class SessionCacheTest(TlsServerCase):
    def test_tls_1_2_session_ids_survive_a_data_connection_cut_short(self):
        """TLS 1.2 without tickets resumes through the server's session
        cache: a data connection reset in the middle must not take the
        control connection's session out of it."""
        self.start_tls_server()
        with open(os.path.join(self.home, "big.bin"), "wb") as f:
            f.write(os.urandom(4 * 1024 * 1024))
        self.context.maximum_version = ssl.TLSVersion.TLSv1_2
        self.context.options |= ssl.OP_NO_TICKET
        ftp = self.ftps()
        self.assertEqual(ftp.sock.version(), "TLSv1.2")
        conn = ftp.transfercmd("RETR big.bin")
        self.assertTrue(conn.session_reused)
        conn.recv(65536)
        conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
        conn.close()
        with self.assertRaises(ftplib.error_temp):
            ftp.voidresp()  # 426: the connection was lost
        for _ in range(3):
            got = io.BytesIO()
            ftp.retrbinary("RETR big.bin", got.write)
            self.assertEqual(len(got.getvalue()), 4 * 1024 * 1024)
        ftp.quit()


class RequireTlsTest(TlsServerCase):
    def test_require_mode_refuses_clear_text_logins_and_data(self):
        self.start_tls_server(mode="require")
        plain = RawControl(self.port)
        self.assertEqual(plain.command("USER bob").text, "530 TLS required.")
        self.assertEqual(plain.command("PASS secret").code, 503)
        plain.close()
        control = self.raw_tls()
        self.assertEqual(control.login("bob", "secret").code, 230)
        self.assertEqual(control.command("PBSZ 0").code, 200)
        # No PROT P: nothing moves in clear text.
        control.pasv()
        self.assertEqual(control.command("LIST").code, 521)
        self.assertEqual(control.command("PROT C").code, 521)
        self.assertEqual(control.command("PROT P").code, 200)
        control.close()
        ftp = self.ftps()
        ftp.storbinary("STOR a.txt", io.BytesIO(b"abc"))
        self.assertEqual(ftp.nlst(), ["a.txt"])
        ftp.quit()

    def test_an_account_can_require_tls_in_allow_mode(self):
        self.start_tls_server(users={"bob": self.account(RequireTls=1),
                                     "eve": self.account()})
        plain = RawControl(self.port)
        self.assertEqual(plain.command("USER bob").text, "530 TLS required.")
        self.assertEqual(plain.login("eve", "secret").code, 230)
        plain.close()
        control = self.raw_tls()
        self.assertEqual(control.login("bob", "secret").code, 230)
        control.pasv()
        self.assertEqual(control.command("NLST").code, 521)
        control.close()

    def test_a_missing_certificate_is_reported_once_and_tls_stays_off(self):
        os.remove(self.cert)
        self.start_tls_server()
        self.assertTrue(self.server.wait_entry("TLS is off: clients are served in clear text"))
        control = RawControl(self.port)
        self.assertEqual(control.command("AUTH TLS").code, 431)
        self.assertEqual(control.login("bob", "secret").code, 230)
        control.close()
        self.assertNotIn(" AUTH TLS", RawControl(self.port).command("FEAT").text)
        entries = [e for e in self.server.entries() if "cannot be used" in e]
        self.assertEqual(len(entries), 1, entries)

    def test_require_mode_without_a_certificate_lets_nobody_in(self):
        os.remove(self.cert)
        self.start_tls_server(mode="require")
        control = RawControl(self.port)
        self.assertEqual(control.command("USER bob").text, "530 TLS required.")
        self.assertEqual(control.command("AUTH TLS").code, 431)
        control.close()


class ImplicitTlsTest(TlsServerCase):
    def test_implicit_listener_serves_a_tls_session_from_the_first_byte(self):
        self.start_tls_server(implicit=True)
        self.assertTrue(self.server.wait_entry("implicit TLS on port %d" % self.implicit_port))
        control = self.implicit_raw()
        self.assertTrue(control.banner.text.startswith("220"))
        self.assertEqual(control.login("bob", "secret").code, 230)
        control.close()
        # Clear text on the implicit port is no FTP.
        plain = socket.create_connection(("127.0.0.1", self.implicit_port), timeout=20)
        plain.sendall(b"USER bob\r\n")
        try:
            self.assertNotIn(b"331", plain.recv(4096))
        except ConnectionResetError:
            pass  # closed with the line unread
        plain.close()

    def test_curl_both_ways(self):
        self.start_tls_server(implicit=True)
        data = os.urandom(2 * 1024 * 1024 + 3)
        source = self.path("source.bin")
        with open(source, "wb") as f:
            f.write(data)
        implicit = "ftps://127.0.0.1:%d/" % self.implicit_port
        explicit = "ftp://127.0.0.1:%d/" % self.port
        common = ["curl", "-sS", "--cacert", self.cert, "-u", "bob:secret"]
        for base, extra in ((implicit, []), (explicit, ["--ssl-reqd"])):
            name = "c%d.bin" % len(extra)
            up = run(common + extra + ["-T", source, base + name])
            self.assertEqual(up.returncode, 0, up.stderr)
            back = self.path("back-" + name)
            down = run(common + extra + ["-o", back, base + name])
            self.assertEqual(down.returncode, 0, down.stderr)
            with open(back, "rb") as f:
                self.assertEqual(f.read(), data)
        # CCC is refused cleanly: a 534, the session stays encrypted.
        ccc = run(common + ["--ssl-reqd", "--ftp-ssl-ccc", "-v", "-o", self.path("ccc.bin"),
                            explicit + "c1.bin"])
        self.assertIn("534", ccc.stderr)
        control = self.implicit_raw()
        self.assertEqual(control.login("bob", "secret").code, 230)
        control.close()

    def test_basic_ftp_explicit_and_implicit(self):
        self.start_tls_server(implicit=True)
        data = os.urandom(1024 * 1024 + 5)
        source = self.path("node.bin")
        with open(source, "wb") as f:
            f.write(data)
        for port, mode in ((self.port, "explicit"), (self.implicit_port, "implicit")):
            back = self.path("node-back-%s.bin" % mode)
            done = run(["node", os.path.join(JS_CLIENTS, "tls_round_trip.js"), str(port), "bob",
                        "secret", self.cert, source, "n-%s.bin" % mode, back, mode])
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertIn("n-%s.bin" % mode, json.loads(done.stdout)["names"])
            with open(back, "rb") as f:
                self.assertEqual(f.read(), data)


class LftpTlsTest(TlsServerCase):
    def test_lftp_mirrors_a_tree_both_ways(self):
        self.start_tls_server(mode="require")
        tree = self.path("tree")
        files = {}
        for folder in ("", "a", "a/b", "c"):
            os.makedirs(os.path.join(tree, folder), exist_ok=True)
            for i in range(3):
                name = os.path.join(folder, "f%d.bin" % i)
                files[name] = os.urandom(1000 * (i + 1) + len(folder) * 70000)
                with open(os.path.join(tree, name), "wb") as f:
                    f.write(files[name])
        settings = ("set cmd:fail-exit yes; set net:max-retries 1; set ftp:ssl-force true; "
                    "set ftp:ssl-protect-data true; set ftp:ssl-protect-list true; "
                    "set ssl:ca-file %s; " % self.cert)
        back = self.path("back")
        done = run(["lftp", "-u", "bob,secret", "-p", str(self.port), "-e",
                    settings + "mirror -R tree up; mirror up back; bye", "127.0.0.1"],
                   cwd=self.dir)
        self.assertEqual(done.returncode, 0, done.stderr)
        for name, content in files.items():
            for root in (os.path.join(self.home, "up"), back):
                with open(os.path.join(root, name), "rb") as f:
                    self.assertEqual(f.read(), content, os.path.join(root, name))


class WireCaptureTest(TlsServerCase):
    """Every byte between client and server, control and data, through
    relays: the password and the file's marker cross only encrypted."""

    PASSWORD = "Pa55-w0rd-on-the-wire"
    MARKER = b"MARKER-7f3a9c-IN-THE-FILE"

    def transfer_through_relays(self, tls):
        relays = []
        test = self

        class Relayed(ReusingFTP_TLS if tls else ftplib.FTP):
            def makepasv(self):
                host, port = super().makepasv()
                relay = Recorder(port)
                relays.append(relay)
                return "127.0.0.1", relay.port

        control = Recorder(self.port)
        relays.append(control)
        ftp = Relayed(context=self.context, timeout=20) if tls else Relayed(timeout=20)
        ftp.connect("127.0.0.1", control.port)
        if tls:
            ftp.auth()
        ftp.login("bob", self.PASSWORD)
        if tls:
            ftp.prot_p()
        ftp.voidcmd("TYPE I")
        payload = os.urandom(50000) + self.MARKER + os.urandom(50000)
        ftp.storbinary("STOR m.bin", io.BytesIO(payload))
        got = io.BytesIO()
        ftp.retrbinary("RETR m.bin", got.write)
        test.assertEqual(got.getvalue(), payload)
        ftp.quit()
        wire = b"".join(r.bytes() for r in relays)
        for r in relays:
            r.close()
        self.assertEqual(len(relays), 3)  # control, upload, download
        return wire

    def test_nothing_secret_crosses_in_clear_text_under_prot_p(self):
        self.start_tls_server(users={"bob": self.account(password=self.PASSWORD)})
        wire = self.transfer_through_relays(tls=True)
        self.assertNotIn(self.PASSWORD.encode(), wire)
        self.assertNotIn(self.MARKER, wire)
        # The relays do see what crosses: without TLS both are there.
        wire = self.transfer_through_relays(tls=False)
        self.assertIn(self.PASSWORD.encode(), wire)
        self.assertIn(self.MARKER, wire)


class MakeCertificateTest(TlsServerCase):
    def test_the_key_is_the_owners_alone_and_nothing_is_replaced(self):
        key = self.path("tls-key.pem")
        self.assertEqual(stat.S_IMODE(os.stat(key).st_mode), 0o600)
        with open(self.cert) as f:
            self.assertIn("BEGIN CERTIFICATE", f.read())
        before = open(key, "rb").read()
        again = run([os.environ["BREVANT_FTPD"], "--dir", self.dir, "--make-certificate"])
        self.assertNotEqual(again.returncode, 0)
        self.assertIn("already exists", again.stderr)
        self.assertEqual(open(key, "rb").read(), before)
        checked = run([os.environ["BREVANT_FTPD"], "--dir", self.dir, "--check-config"])
        self.assertNotIn("Tls", checked.stdout)


if __name__ == "__main__":
    unittest.main()
