"""The benchmark's load generator, one client process per call:
  load.py logins PORT USER PASS COUNT      logs in and out COUNT times
  load.py files PORT USER PASS FOLDER      downloads every *.bin of FOLDER in one session
  load.py list PORT USER PASS FOLDER REPS  times REPS listings of FOLDER (median)
  load.py retr PORT USER PASS PATH         downloads one file (into a reused buffer)
  load.py stor PORT USER PASS LOCAL REMOTE uploads one file (sendfile)
  load.py idle PORT USER PASS COUNT        holds COUNT logged-in sessions until stdin closes
  load.py script PORT USER PASS            the fixed session the instruction count runs
  load.py tls-logins PORT USER PASS COUNT  logins over explicit FTPS (AUTH TLS, a full handshake each)
  load.py tls-retr PORT USER PASS PATH     retr under PROT P (the data connection resumes the session)
  load.py tls-stor PORT USER PASS LOCAL REMOTE  stor under PROT P
Prints one line of JSON: the operations done and the first and last moment
they ran (so the parent can add up parallel clients)."""
import ftplib
import json
import resource
import socket
import ssl
import sys
import time


class Control:
    """A bare control connection: fewer client instructions per login than ftplib."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=30)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.buf = b""

    def reply(self):
        while True:
            end = self.buf.find(b"\r\n")
            while end >= 0:
                line, self.buf = self.buf[:end], self.buf[end + 2:]
                if len(line) >= 4 and line[:3].isdigit() and line[3:4] == b" ":
                    return int(line[:3])
                end = self.buf.find(b"\r\n")
            data = self.sock.recv(4096)
            if not data:
                raise ConnectionError("connection closed")
            self.buf += data

    def command(self, text):
        self.sock.sendall(text.encode() + b"\r\n")
        return self.reply()

    def login(self, user, password):
        if self.reply() != 220:
            raise ConnectionError("no welcome")
        code = self.command("USER " + user)
        if code == 331:
            code = self.command("PASS " + password)
        if code != 230:
            raise ConnectionError("login refused: %d" % code)


def client_context():
    """The benchmark's servers use a self-signed certificate: not verified."""
    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    return context


class ReusingFTP_TLS(ftplib.FTP_TLS):
    """Protected data connections resume the control connection's session,
    as FileZilla, lftp and curl do (and as both servers require)."""

    def ntransfercmd(self, cmd, rest=None):
        conn, size = ftplib.FTP.ntransfercmd(self, cmd, rest)
        if self._prot_p:
            conn = self.context.wrap_socket(conn, server_hostname=self.host,
                                            session=self.sock.session)
        return conn, size


def tls_logins(port, user, password, count):
    context = client_context()
    start = time.time()
    for _ in range(int(count)):
        c = Control(port)
        if c.reply() != 220 or c.command("AUTH TLS") != 234:
            raise ConnectionError("AUTH TLS refused")
        c.sock = context.wrap_socket(c.sock, server_hostname="127.0.0.1")
        if c.command("USER " + user) == 331 and c.command("PASS " + password) != 230:
            raise ConnectionError("login refused")
        c.command("QUIT")
        c.sock.close()
    return {"ops": int(count), "start": start, "end": time.time()}


def tls_session(port, user, password):
    ftp = ReusingFTP_TLS(context=client_context())
    ftp.connect("127.0.0.1", port, timeout=60)
    ftp.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    ftp.auth()
    ftp.login(user, password)
    ftp.prot_p()
    ftp.voidcmd("TYPE I")
    return ftp


def unwrap(conn):
    """The orderly end of a protected data connection (close_notify)."""
    if isinstance(conn, ssl.SSLSocket):
        try:
            conn.unwrap()
        except (ssl.SSLError, OSError):
            pass


def logins(port, user, password, count):
    start = time.time()
    for _ in range(int(count)):
        c = Control(port)
        c.login(user, password)
        c.command("QUIT")
        c.sock.close()
    return {"ops": int(count), "start": start, "end": time.time()}


def session(port, user, password):
    ftp = ftplib.FTP()
    ftp.connect("127.0.0.1", port, timeout=60)
    ftp.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    ftp.login(user, password)
    ftp.voidcmd("TYPE I")
    return ftp


def fetch(ftp, command):
    conn = ftp.transfercmd(command)
    size = 0
    while True:
        data = conn.recv(262144)
        if not data:
            break
        size += len(data)
    conn.close()
    ftp.voidresp()
    return size


def files(port, user, password, folder):
    ftp = session(port, user, password)
    ftp.cwd(folder)
    names = sorted(n.rsplit("/", 1)[-1] for n in ftp.nlst() if n.endswith(".bin"))
    ftp.voidcmd("TYPE I")  # ftplib's nlst() left ASCII mode on
    start = time.time()
    short = [(name, size) for name in names for size in [fetch(ftp, "RETR " + name)]
             if size != 4096]
    end = time.time()
    ftp.quit()
    if short:
        raise RuntimeError("%d of %d files short: %s" % (len(short), len(names), short[:5]))
    return {"ops": len(names), "start": start, "end": end}


def timed_transfer(port, user, password, command, move, tls=False):
    """One transfer in its own session, timed from the command to its reply;
    `move(conn)` moves the bytes over the data connection and counts them."""
    ftp = (tls_session if tls else session)(port, user, password)
    start = time.time()
    conn = ftp.transfercmd(command)
    size = move(conn)
    if tls and command.startswith("STOR"):
        unwrap(conn)
    conn.close()
    ftp.voidresp()
    end = time.time()
    ftp.quit()
    return {"ops": 1, "bytes": size, "start": start, "end": end}


def retr(port, user, password, path, tls=False):
    view = memoryview(bytearray(1 << 22))

    def receive(conn):
        size = 0
        while True:
            n = conn.recv_into(view)
            if not n:
                return size
            size += n

    return timed_transfer(port, user, password, "RETR " + path, receive, tls)


def stor(port, user, password, local, remote, tls=False):
    with open(local, "rb") as f:
        if not tls:
            return timed_transfer(port, user, password, "STOR " + remote,
                                  lambda conn: conn.sendfile(f))

        def send(conn):
            size = 0
            while True:
                block = f.read(1 << 20)
                if not block:
                    return size
                conn.sendall(block)
                size += len(block)

        return timed_transfer(port, user, password, "STOR " + remote, send, True)


def listing(port, user, password, folder, reps):
    ftp = session(port, user, password)
    ftp.cwd(folder)
    times = []
    for _ in range(int(reps)):
        start = time.time()
        size = fetch(ftp, "LIST")
        times.append(time.time() - start)
    ftp.quit()
    times.sort()
    return {"ops": int(reps), "start": 0, "end": times[len(times) // 2], "bytes": size}


def idle(port, user, password, count):
    held = []
    for _ in range(int(count)):
        c = Control(port)
        c.login(user, password)
        held.append(c)
    print("ready", flush=True)
    sys.stdin.read()
    return {"ops": len(held), "start": 0, "end": 0}


def script(port, user, password):
    """Log in, ten commands, one small download and upload, quit."""
    ftp = session(port, user, password)
    for command in ("PWD", "SYST", "NOOP", "CWD small", "PWD", "SIZE f1.bin", "MDTM f1.bin",
                    "CDUP", "FEAT", "HELP"):
        ftp.sendcmd(command)
    ftp.cwd("small")
    fetch(ftp, "RETR f1.bin")
    ftp.cwd("/pub")
    ftp.storbinary("STOR script.bin", __import__("io").BytesIO(b"x" * 4096))
    ftp.quit()
    return {"ops": 1, "start": 0, "end": 0}


if __name__ == "__main__":
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    kind, port, user, password, *rest = sys.argv[1:]
    run = {"logins": logins, "files": files, "list": listing, "idle": idle, "script": script,
           "retr": retr, "stor": stor, "tls-logins": tls_logins,
           "tls-retr": lambda *a: retr(*a, tls=True), "tls-stor": lambda *a: stor(*a, tls=True)}[kind]
    print(json.dumps(run(int(port), user, password, *rest)), flush=True)
