"""Runs under xvfb-run (a real X display): starts the real binary without
--headless on the configuration folder given, then checks that a top-level
window titled "Brevant FTP Server" exists while a client gets the banner,
and that a second copy refuses to run. Prints one line per finding; exits 0
when all hold."""
import os
import signal
import socket
import subprocess
import sys
import time

server_binary, config_dir, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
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
