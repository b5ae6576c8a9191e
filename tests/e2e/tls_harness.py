"""FTPS for the end-to-end tests: a certificate made by the server's own
--make-certificate, client contexts that trust it, an ftplib client that
resumes its control connection's TLS session on the data connections (as
FileZilla, lftp, curl and basic-ftp do), and a server case that offers TLS."""
import ftplib
import os
import socket
import ssl
import subprocess
import threading

from raw_client import RawControl
from server_harness import ServerTestCase, free_port


def make_certificate(config_dir):
    """tls-cert.pem and tls-key.pem in `config_dir`, made by the daemon's tool."""
    done = subprocess.run([os.environ["BREVANT_FTPD"], "--dir", config_dir, "--make-certificate"],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError("--make-certificate failed: %s%s" % (done.stdout, done.stderr))
    return os.path.join(config_dir, "tls-cert.pem")


def client_context(cafile):
    """A client context that verifies the server's certificate (made for
    127.0.0.1) with that certificate as its only authority."""
    context = ssl.create_default_context(cafile=cafile)
    return context


class ReusingFTP_TLS(ftplib.FTP_TLS):
    """FTP_TLS whose protected data connections resume the control
    connection's TLS session (plain FTP_TLS starts a new one each time)."""

    def ntransfercmd(self, cmd, rest=None):
        conn, size = ftplib.FTP.ntransfercmd(self, cmd, rest)
        if self._prot_p:
            conn = self.context.wrap_socket(conn, server_hostname=self.host,
                                            session=self.sock.session)
        return conn, size


def secure(control, context):
    """Wraps a RawControl's socket in TLS (after its 234)."""
    assert not control.pending(), "bytes after 234 arrived in clear text"
    control.sock = context.wrap_socket(control.sock, server_hostname="127.0.0.1")
    return control


class TlsServerCase(ServerTestCase):
    """A server case whose configuration folder holds a certificate."""

    def setUp(self):
        super().setUp()
        self.cert = make_certificate(self.dir)
        self.context = client_context(self.cert)
        self.implicit_port = None

    def start_tls_server(self, mode="allow", setup="", implicit=False, users=None):
        self.write_users(users or {"bob": self.account()})
        lines = "TlsMode=%s\n" % mode
        if implicit:
            self.implicit_port = free_port()
            lines += "ImplicitTlsPort=%d\n" % self.implicit_port
        server = self.start_server(setup=lines + setup)
        if implicit:
            # Logged once every listener is open.
            self.assertTrue(server.wait_entry("implicit TLS on port %d" % self.implicit_port))
        return server

    def ftps(self, user="bob", password="secret", reuse=True, prot_p=True):
        """A logged-in explicit FTPS client (AUTH TLS before USER)."""
        cls = ReusingFTP_TLS if reuse else ftplib.FTP_TLS
        ftp = cls(context=self.context, timeout=20)
        ftp.connect("127.0.0.1", self.port)
        ftp.auth()
        ftp.login(user, password)
        if prot_p:
            ftp.prot_p()
        ftp.voidcmd("TYPE I")
        return ftp

    def raw_tls(self):
        """A RawControl after AUTH TLS, not logged in."""
        control = RawControl(self.port)
        reply = control.command("AUTH TLS")
        self.assertEqual(reply.code, 234, reply)
        return secure(control, self.context)

    def implicit_raw(self, timeout=20):
        """A RawControl on the implicit TLS port (its banner read)."""
        control = RawControl.__new__(RawControl)
        sock = socket.create_connection(("127.0.0.1", self.implicit_port), timeout=timeout)
        control.sock = self.context.wrap_socket(sock, server_hostname="127.0.0.1")
        control._buffer = b""
        control.banner = control.reply()
        return control


class Recorder:
    """A relay on a free loopback port that forwards one connection to
    `target_port` and keeps every byte that crosses it, both ways."""

    def __init__(self, target_port):
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.target_port = target_port
        self.seen = bytearray()
        self._lock = threading.Lock()
        self._threads = []
        accept = threading.Thread(target=self._accept, daemon=True)
        accept.start()
        self._threads.append(accept)

    def _accept(self):
        try:
            client, _ = self.listener.accept()
        except OSError:
            return
        server = socket.create_connection(("127.0.0.1", self.target_port))
        for a, b in ((client, server), (server, client)):
            t = threading.Thread(target=self._pump, args=(a, b), daemon=True)
            t.start()
            self._threads.append(t)

    def _pump(self, source, sink):
        try:
            while True:
                chunk = source.recv(65536)
                if not chunk:
                    break
                with self._lock:
                    self.seen += chunk
                sink.sendall(chunk)
        except OSError:
            pass
        finally:
            for s in (source, sink):
                try:
                    s.shutdown(socket.SHUT_WR)
                except OSError:
                    pass

    def bytes(self):
        for t in self._threads[1:]:
            t.join(10)
        with self._lock:
            return bytes(self.seen)

    def close(self):
        self.listener.close()
