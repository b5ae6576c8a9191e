"""A control connection driven with exact bytes, for clients that send what
ftplib would never send, and a snapshot of a folder tree."""
import hashlib
import os
import re
import socket

REPLY_LINE = re.compile(rb"^(\d{3})([ -])")


class Reply:
    """One complete reply: its code and all of its lines (CR LF removed)."""

    def __init__(self, lines):
        self.lines = lines
        self.code = int(lines[-1][:3])
        self.text = "\n".join(lines)

    @property
    def kind(self):
        """The first digit: 1 preliminary, 2 done, 3 more needed, 4/5 refused."""
        return self.code // 100

    def __repr__(self):
        return "Reply(%r)" % self.text


class RawControl:
    """A control connection that sends lines byte for byte."""

    def __init__(self, port, timeout=20, source="127.0.0.1"):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=timeout,
                                             source_address=(source, 0))
        self._buffer = b""
        self.banner = self.reply()

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass

    def send_raw(self, data):
        self.sock.sendall(data)

    def send_line(self, line):
        """Sends `line` (bytes or latin-1 text) followed by CR LF."""
        if isinstance(line, str):
            line = line.encode("latin-1")
        self.sock.sendall(line + b"\r\n")

    def _read_line(self):
        while b"\n" not in self._buffer:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("control connection closed; pending %r" % self._buffer)
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        return line.rstrip(b"\r")

    def reply(self):
        """Reads one full reply, multi-line ones up to their "ddd " line."""
        first = self._read_line()
        match = REPLY_LINE.match(first)
        if not match:
            raise ValueError("not a reply line: %r" % first)
        lines = [first]
        if match.group(2) == b"-":
            end = match.group(1) + b" "
            while not lines[-1].startswith(end):
                lines.append(self._read_line())
        return Reply([l.decode("latin-1") for l in lines])

    def pending(self):
        """Whether reply bytes were already received but not read."""
        return bool(self._buffer)

    def command(self, line):
        self.send_line(line)
        return self.reply()

    def login(self, user, password, binary=True):
        """USER and PASS; returns the last reply. Once logged in, TYPE I
        follows (`binary`), as clients send before moving files: ASCII mode,
        the default, converts line ends."""
        first = self.command("USER " + user)
        if first.code != 331:
            return first
        reply = self.command("PASS " + password)
        if reply.code == 230 and binary:
            typed = self.command("TYPE I")
            if typed.code != 200:
                raise AssertionError("TYPE I failed: %r" % typed)
        return reply

    def noop_sync(self):
        """Sends NOOP and reads up to its reply; returns (noop reply, the
        replies that came before it)."""
        self.send_line(b"NOOP")
        before = []
        while True:
            reply = self.reply()
            if reply.text.startswith("200 NOOP") or (reply.code == 200 and not before):
                return reply, before
            before.append(reply)

    def pasv(self):
        """PASV; returns the data port, or raises with the reply."""
        reply = self.command("PASV")
        match = re.search(r"\((\d+),(\d+),(\d+),(\d+),(\d+),(\d+)\)", reply.text)
        if reply.code != 227 or not match:
            raise AssertionError("PASV failed: %r" % reply)
        numbers = [int(n) for n in match.groups()]
        return numbers[4] * 256 + numbers[5]

    def open_pasv(self, timeout=20):
        """PASV and a connected data socket to the port it named."""
        port = self.pasv()
        return socket.create_connection(("127.0.0.1", port), timeout=timeout)


def retr(client, name):
    """RETR over a passive connection: (the last reply, the bytes received
    or None when the command was refused)."""
    data = client.open_pasv()
    first = client.command("RETR " + name)
    if first.kind != 1:
        data.close()
        return first, None
    got = read_all(data)
    data.close()
    return client.reply(), got


def refusal(port, source="127.0.0.1"):
    """What a new connection from `source` hears before the server closes
    it; None when it gets a banner instead (and is then closed here)."""
    sock = socket.create_connection(("127.0.0.1", port), timeout=15, source_address=(source, 0))
    try:
        first = sock.recv(4096).decode("latin-1")
        if first.startswith("220"):
            return None
        return (first + read_all(sock).decode("latin-1")).strip()
    finally:
        sock.close()


def read_all(sock, limit=None):
    """Everything the peer sends until it closes (or `limit` bytes)."""
    data = b""
    while limit is None or len(data) < limit:
        try:
            chunk = sock.recv(65536)
        except ConnectionResetError:
            break
        if not chunk:
            break
        data += chunk
    return data


def reset_close(sock):
    """Closes so that the peer gets a RST instead of a FIN."""
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
    sock.close()


def snapshot(root, skip=()):
    """path -> (kind, size, mtime_ns, sha256) for everything under root,
    root itself not included; `skip` holds paths left out with their
    contents. Directory entries carry their mtime, so an entry made and
    removed again inside one shows too."""
    skip = {os.path.normpath(p) for p in skip}
    found = {}
    for here, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if os.path.normpath(os.path.join(here, d)) not in skip]
        for name in dirs:
            path = os.path.join(here, name)
            info = os.lstat(path)
            found[os.path.relpath(path, root)] = ("dir", 0, info.st_mtime_ns, None)
        for name in files:
            path = os.path.join(here, name)
            if os.path.normpath(path) in skip:
                continue
            info = os.lstat(path)
            with open(path, "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            found[os.path.relpath(path, root)] = ("file", info.st_size, info.st_mtime_ns, digest)
    return found


def snapshot_changes(before, after):
    """Readable differences between two snapshots."""
    changes = []
    for path in sorted(set(before) | set(after)):
        if path not in after:
            changes.append("removed: %r" % path)
        elif path not in before:
            changes.append("created: %r" % path)
        elif before[path][0] == "dir" and before[path] != after[path]:
            changes.append("entries made or removed in folder: %r" % path)
        elif before[path] != after[path]:
            changes.append("changed: %r %r -> %r" % (path, before[path], after[path]))
    return changes
