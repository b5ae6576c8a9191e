"""Runs under xvfb-run (a real X display): starts the real binary without
--headless on the configuration folder given, then checks that a top-level
window titled "Brevant FTP Server" exists while a client gets the banner,
and that a second copy refuses to run. Then, as an operator would with the
mouse and keyboard (xdotool), it selects a session in the session table,
disconnects it through its menu and the question that follows, and bans
another one for 15 minutes. Prints one line per finding; exits 0 when all
hold. A screenshot of the screen goes to the folder named by the fourth
argument, when given."""
import os
import signal
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screenshot  # noqa: E402

server_binary, config_dir, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
shots = sys.argv[4] if len(sys.argv) > 4 else None


def xdo(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def logged_in(port):
    """A control connection logged in as bob, or None."""
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    f = s.makefile("rb")

    def reply():
        while True:
            line = f.readline().decode("latin-1")
            if len(line) < 4 or line[3] != "-":
                return line.strip()
    reply()
    s.sendall(b"USER bob\r\n")
    reply()
    s.sendall(b"PASS secret\r\n")
    return (s, f, reply) if reply().startswith("230") else None


def table_session(window, port):
    """Selects, disconnects and bans through the session table; True when
    each did what the operator asked and nothing else."""
    ok = True
    first, second = logged_in(port), logged_in(port)
    time.sleep(1.5)  # both rows are in the table
    # The "User Info" tab, then the second row (the window sits at 0,0 with
    # the placement the test wrote, so these points are the tab and the row).
    xdo("mousemove", "--window", window, "92", "32", "click", "1")
    time.sleep(0.5)
    xdo("mousemove", "--window", window, "60", "117", "click", "1")
    time.sleep(0.3)
    # Its menu: Disconnect User, then Yes to the question.
    xdo("click", "3")
    time.sleep(0.5)
    xdo("key", "Down", "Return")
    time.sleep(1)
    if shots:
        print("screenshot:", screenshot.save_root(os.path.join(shots, "real-window-confirm.png")))
    xdo("key", "y")
    second[0].settimeout(5)
    farewell = second[1].readline().decode("latin-1").strip()
    print("disconnected through the table:", farewell)
    ok &= farewell == "421 Disconnected by the server operator."
    first[0].sendall(b"NOOP\r\n")
    still = first[2]()
    print("the other session goes on:", still)
    ok &= still.startswith("200")
    time.sleep(1)
    if shots:
        print("screenshot:", screenshot.save_root(os.path.join(shots, "real-window-table.png")))
    # The first row now: Ban IP, 15 minutes, Yes.
    xdo("mousemove", "--window", window, "60", "87", "click", "1")
    time.sleep(0.3)
    xdo("click", "3")
    time.sleep(0.5)
    xdo("key", "Down", "Down", "Right")
    time.sleep(0.3)
    xdo("key", "Return")
    time.sleep(1)
    xdo("key", "y")
    banned = first[1].readline().decode("latin-1").strip()
    print("banned through the table:", banned)
    ok &= banned == "421 Banned by the server operator."
    with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
        refused = s.recv(1024).decode("latin-1").strip()
    print("the banned address is refused:", refused)
    ok &= refused == "421 Access Denied."
    return ok
proc = subprocess.Popen([server_binary, "--dir", config_dir], stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE, text=True)
ok = True
try:
    banner = ""
    end = time.monotonic() + 30
    while time.monotonic() < end and not banner:
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
                banner = s.recv(1024).decode("latin-1")
        except OSError:
            time.sleep(0.2)
    print("banner:", banner.strip())
    ok &= banner.startswith("220")
    titles = ""
    while time.monotonic() < end and '"Brevant FTP Server"' not in titles:
        titles = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                text=True).stdout
        time.sleep(0.2)
    found = '"Brevant FTP Server"' in titles
    print("window:", "found" if found else "missing")
    ok &= found
    # A second copy says so (its message box closes by itself) and ends;
    # the first goes on serving.
    second = subprocess.run([server_binary, "--dir", config_dir], capture_output=True,
                            text=True, timeout=60)
    print("second copy:", second.returncode, second.stderr.strip().splitlines()[:1])
    ok &= second.returncode == 1 and "Program is already running!" in second.stderr
    with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
        again = s.recv(1024).decode("latin-1")
    print("first still serves:", again.startswith("220"))
    ok &= again.startswith("220")
    window = xdo("search", "--name", "^Brevant FTP Server$").split()
    table = bool(window) and table_session(window[0], port)
    print("session table:", "works" if table else "failed")
    ok &= table
finally:
    proc.send_signal(signal.SIGTERM)
    try:
        out, err = proc.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        out, err = proc.communicate()
    print("exit:", proc.returncode)
    sys.stdout.write(err)
    ok &= proc.returncode == 0
sys.exit(0 if ok else 1)
