"""Soak run: many clients for a long time against the sanitizer build, in a
loop of login, LIST, download, upload and abrupt disconnects. Passes when
the server never crashes, prints no sanitizer report, and its descriptor
count and resident memory come back to their start level once the clients
have left.

    make soak                      # 50 clients, 600 s
    SOAK_CLIENTS=10 SOAK_SECONDS=60 make soak
"""
import ftplib
import hashlib
import io
import os
import random
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

SERVER = os.environ.get("BREVANT_SERVER", "build/test/src/app/brevant-ftp-server")
CLIENTS = int(os.environ.get("SOAK_CLIENTS", "50"))
SECONDS = int(os.environ.get("SOAK_SECONDS", "600"))
PAYLOAD = os.urandom(256 * 1024)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def descriptors(pid):
    return len(os.listdir("/proc/%d/fd" % pid))


class Counters:
    def __init__(self):
        self.lock = threading.Lock()
        self.values = {}

    def add(self, name):
        with self.lock:
            self.values[name] = self.values.get(name, 0) + 1


def reset(sock):
    """Closes with a reset instead of an orderly close."""
    try:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        sock.close()
    except OSError:
        pass


def one_round(port, index, rng, counters):
    ftp = ftplib.FTP()
    ftp.connect("127.0.0.1", port, timeout=30)
    ftp.login("soak", "soak")
    lines = []
    ftp.retrlines("LIST", lines.append)
    got = io.BytesIO()
    ftp.retrbinary("RETR payload.bin", got.write)
    if hashlib.sha256(got.getvalue()).digest() != hashlib.sha256(PAYLOAD).digest():
        counters.add("corrupt download")
    name = "up-%d.bin" % index
    ftp.storbinary("STOR " + name, io.BytesIO(PAYLOAD[: rng.randrange(1, len(PAYLOAD))]))
    ending = rng.randrange(4)
    if ending == 0:
        ftp.quit()
    elif ending == 1:
        ftp.sock.close()  # gone without QUIT
    elif ending == 2:
        # Gone in the middle of a download, with a reset.
        conn = ftp.transfercmd("RETR payload.bin")
        conn.recv(1024)
        reset(conn)
        reset(ftp.sock)
    else:
        # Gone in the middle of an upload.
        conn = ftp.transfercmd("STOR " + name)
        conn.sendall(PAYLOAD[:65536])
        reset(conn)
        ftp.sock.close()
    counters.add("rounds")


def client(port, index, end, counters):
    rng = random.Random(index)
    while time.monotonic() < end:
        try:
            one_round(port, index, rng, counters)
        except (OSError, EOFError, ftplib.Error) as e:
            counters.add("client errors: " + type(e).__name__)
            time.sleep(0.1)


def main():
    work = tempfile.mkdtemp(prefix="brevant-soak-")
    home = os.path.join(work, "home")
    os.mkdir(home)
    with open(os.path.join(home, "payload.bin"), "wb") as f:
        f.write(PAYLOAD)
    digest = hashlib.md5(b"soak").hexdigest().upper()
    with open(os.path.join(work, "users.ini"), "w") as f:
        f.write("[soak]\nPassword=%s\nHomePath=%s\nDir0=%s/|DU_EMRY_S__|\n" % (digest, home, home))
    port = free_port()
    with open(os.path.join(work, "config.ini"), "w") as f:
        f.write("[Setup]\nPort=%d\n" % port)
    # A small quarantine, and freed memory handed back to the system, so the
    # resident figure shows what the server holds rather than what the
    # sanitizer keeps aside; leaks are reported at exit all the same.
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16:"
               "allocator_release_to_os_interval_ms=500")
    server = subprocess.Popen([SERVER, "--dir", work, "--headless"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, env=env)
    time.sleep(2)
    start_fds, start_rss = descriptors(server.pid), resident_kib(server.pid)
    print("start: %d descriptors, %d KiB resident" % (start_fds, start_rss), flush=True)

    counters = Counters()
    end = time.monotonic() + SECONDS
    threads = [threading.Thread(target=client, args=(port, i, end, counters), daemon=True)
               for i in range(CLIENTS)]
    for t in threads:
        t.start()
    peak_fds = peak_rss = 0
    while any(t.is_alive() for t in threads):
        if server.poll() is not None:
            break
        peak_fds = max(peak_fds, descriptors(server.pid))
        peak_rss = max(peak_rss, resident_kib(server.pid))
        time.sleep(1)
    for t in threads:
        t.join(timeout=60)

    alive = server.poll() is None
    if alive:
        time.sleep(5)  # the last closes and removals
        end_fds, end_rss = descriptors(server.pid), resident_kib(server.pid)
        server.send_signal(signal.SIGTERM)
    try:
        server.wait(timeout=60)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()
    stderr = server.stderr.read().decode("utf-8", "replace")
    shutil.rmtree(work, ignore_errors=True)

    print("clients: %d for %d s; %s" % (CLIENTS, SECONDS, dict(sorted(counters.values.items()))))
    print("peak: %d descriptors, %d KiB resident" % (peak_fds, peak_rss))
    failures = []
    if not alive:
        failures.append("the server died (exit %s)" % server.returncode)
    else:
        print("after the clients left: %d descriptors, %d KiB resident" % (end_fds, end_rss))
        if end_fds > start_fds:
            failures.append("descriptors %d -> %d" % (start_fds, end_fds))
        # The allocator keeps some freed memory; a leak grows with the rounds.
        if end_rss > start_rss + 64 * 1024:
            failures.append("resident memory %d -> %d KiB" % (start_rss, end_rss))
    if server.returncode not in (0, None) and alive:
        failures.append("exit code %d" % server.returncode)
    for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error"):
        if marker in stderr:
            failures.append("sanitizer report: " + marker)
    if counters.values.get("corrupt download"):
        failures.append("corrupt downloads")
    if failures:
        print("FAILED: " + "; ".join(failures))
        print(stderr[-4000:])
        return 1
    print("soak passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
