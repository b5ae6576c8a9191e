"""Downloads every file of a folder in one FTP session (passive), and prints
the files per second. Used by bench/small_files.sh against each server."""
import ftplib
import sys
import time

host, port, user, password, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
ftp = ftplib.FTP()
ftp.connect(host, port, timeout=30)
ftp.login(user, password)
ftp.cwd(folder)
names = sorted(n for n in ftp.nlst() if n.endswith(".bin"))
start = time.monotonic()
total = 0
for name in names:
    chunks = []
    ftp.retrbinary("RETR " + name, chunks.append)
    total += sum(map(len, chunks))
elapsed = time.monotonic() - start
ftp.quit()
assert total == 4096 * len(names), (total, len(names))
print("%.1f" % (len(names) / elapsed))
