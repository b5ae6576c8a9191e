"""The benchmark behind `make bench`: our server against vsftpd, pure-ftpd and
pyftpdlib on loopback, the same workloads in alternating rounds, one table of
medians with our ratio to the reference peer and the server CPU per operation.

  python3 bench/bench.py [--rounds N] [--size-mib M] [--only a,b]

Needs the release binary (make build) and the peers (bench/install.sh)."""
import argparse
import json
import os
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import peers  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LOAD = os.path.join(ROOT, "bench", "load.py")
CORES = os.cpu_count() or 1

SMALL_FILES, LIST_FILES, IDLE_SESSIONS, MANY_SESSIONS, ACCOUNTS = 500, 10000, 1000, 10000, 10000
ADDRESS_ENTRIES = 10000
# The capped download: MaxSpeed in KB/s (1024 bytes) nearest 10 MB/s, and
# the size of its file.
CAP_KBS, CAPPED_MIB = 9766, 64


def raise_fd_limit():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))


def make_home(base, size_mib):
    home = os.path.join(base, "home")
    for sub in ("small", "list", "pub"):
        os.makedirs(os.path.join(home, sub))
    with open(os.path.join(home, "data.bin"), "wb") as f:
        chunk = os.urandom(1 << 20)
        for _ in range(size_mib):
            f.write(chunk)
    shutil.copy(os.path.join(home, "data.bin"), os.path.join(base, "upload.bin"))
    with open(os.path.join(home, "capped.bin"), "wb") as f:
        f.write(os.urandom(CAPPED_MIB << 20))
    for i in range(1, SMALL_FILES + 1):
        with open(os.path.join(home, "small", "f%d.bin" % i), "wb") as f:
            f.write(os.urandom(4096))
    for i in range(LIST_FILES):
        open(os.path.join(home, "list", "entry-%05d.txt" % i), "wb").close()
    for path, mode in ((base, 0o755), (home, 0o755), (os.path.join(home, "pub"), 0o777)):
        os.chmod(path, mode)
    return home


class Clients:
    """Runs load.py client processes and measures their CPU and the server's."""

    def __init__(self, server):
        self.server = server

    def run(self, kind, count, *args):
        before_cpu = self.server.cpu_seconds()
        before_children = resource.getrusage(resource.RUSAGE_CHILDREN)
        wall = time.time()
        procs = [subprocess.Popen([sys.executable, LOAD, kind, str(self.server.port),
                                   self.server.user, self.server.password, *map(str, args)],
                                  stdout=subprocess.PIPE) for _ in range(count)]
        results = []
        for p in procs:
            out, _ = p.communicate()
            if p.returncode != 0:
                raise RuntimeError("%s client failed against %s" % (kind, self.server.name))
            results.append(json.loads(out))
        wall = time.time() - wall
        time.sleep(0.2)  # forking servers: let session processes end and be reaped
        after_children = resource.getrusage(resource.RUSAGE_CHILDREN)
        client_cpu = (after_children.ru_utime + after_children.ru_stime -
                      before_children.ru_utime - before_children.ru_stime)
        server_cpu = self.server.cpu_seconds() - before_cpu
        return results, server_cpu, client_cpu / wall


class Workloads:
    """Each returns (value, server CPU ms per operation, client cores busy)."""

    def __init__(self, base, size_mib):
        self.base, self.size = base, size_mib << 20

    def transfer(self, s, kind, *args):
        results, server_cpu, _ = Clients(s).run(kind, 1, *args)
        r = results[0]
        if r["bytes"] != self.size:
            raise RuntimeError("%s moved %d of %d bytes" % (s.name, r["bytes"], self.size))
        return r["bytes"] / (r["end"] - r["start"]) / 1e6, server_cpu * 1e3, None

    def download(self, s):
        return self.transfer(s, "retr", "data.bin")

    def upload(self, s):
        try:
            return self.transfer(s, "stor", os.path.join(self.base, "upload.bin"),
                                 "pub/up-%s.bin" % s.name)
        finally:
            os.remove(os.path.join(self.base, "home", "pub", "up-%s.bin" % s.name))

    def tls_download(self, s):
        return self.transfer(s, "tls-retr", "data.bin")

    def tls_upload(self, s):
        try:
            return self.transfer(s, "tls-stor", os.path.join(self.base, "upload.bin"),
                                 "pub/up-%s.bin" % s.name)
        finally:
            os.remove(os.path.join(self.base, "home", "pub", "up-%s.bin" % s.name))

    def tls_logins(self, s):
        return self.rate(s, "tls-logins", 1, 500)

    def rate(self, s, kind, clients, *args):
        results, server_cpu, busy = Clients(s).run(kind, clients, *args)
        ops = sum(r["ops"] for r in results)
        span = max(r["end"] for r in results) - min(r["start"] for r in results)
        return ops / span, server_cpu / ops * 1e3, busy

    def logins_1(self, s):
        return self.rate(s, "logins", 1, 2000)

    def logins_16(self, s):
        return self.rate(s, "logins", 16, 250)

    def files_1(self, s):
        return self.rate(s, "files", 1, "small")

    def files_8(self, s):
        return self.rate(s, "files", 8, "small")

    def list(self, s):
        results, server_cpu, busy = Clients(s).run("list", 1, "list", 5)
        return results[0]["end"], server_cpu / 5 * 1e3, busy

    def idle_memory(self, s):
        # A server of the same kind started for this alone: memory the
        # earlier workloads left with the process would hide the sessions'.
        s = s.fresh()
        s.start()
        try:
            return self.measure_idle(s)
        finally:
            s.stop()

    def measure_idle(self, s):
        """What IDLE_SESSIONS more sessions add once as many are held: what
        any server fills once (a capped log, grown pools) is not counted."""
        with HeldSessions(s, IDLE_SESSIONS):
            time.sleep(0.8)
            before = s.memory_kib()
            with HeldSessions(s, IDLE_SESSIONS):
                time.sleep(0.5)
                return (s.memory_kib() - before) / IDLE_SESSIONS, None, None


class HeldSessions:
    """COUNT logged-in idle sessions, held by one load.py process while the
    `with` block runs."""

    def __init__(self, server, count):
        self.server, self.count = server, count

    def __enter__(self):
        s = self.server
        self.holder = subprocess.Popen([sys.executable, LOAD, "idle", str(s.port), s.user,
                                        s.password, str(self.count)],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.holder.stdout.readline().strip() != "ready":
            self.__exit__()
            raise RuntimeError("could not hold %d sessions on %s" % (self.count, s.name))
        return self

    def __exit__(self, *_):
        self.holder.stdin.close()
        self.holder.wait()


# name, unit, better ("high"/"low"), reference peer (None: the best), target ratio
ROWS = [
    ("download", "download 1 GiB, MB/s", "high", None, 1.0),
    ("upload", "upload 1 GiB, MB/s", "high", None, 1.0),
    ("logins_1", "logins/s, sequential", "high", "pyftpdlib", 1.0),
    ("logins_16", "logins/s, 16 clients", "high", "pyftpdlib", 1.0),
    ("files_1", "4 KiB files/s, 1 session", "high", None, 1.2),
    ("files_8", "4 KiB files/s, 8 sessions", "high", None, 1.0),
    ("list", "LIST of 10,000 files, s", "low", None, 1.0),
    ("idle_memory", "idle session, KiB", "low", "pyftpdlib", 1.0),
    # FTP over TLS (AUTH TLS, PROT P, data connections resuming the control
    # connection's session), against vsftpd with TLS on the same certificate.
    ("tls_download", "FTPS download 1 GiB, MB/s", "high", "vsftpd-tls", 1.0),
    ("tls_upload", "FTPS upload 1 GiB, MB/s", "high", "vsftpd-tls", 1.0),
    ("tls_logins", "FTPS logins/s, sequential", "high", "vsftpd-tls", 1.0),
]
TLS_ROWS = {"tls_download", "tls_upload", "tls_logins"}


def serves(server, key):
    """Whether `server` takes part in the workload `key`."""
    return server.tls if key in TLS_ROWS else server.plain
# Server CPU per operation targets: workload, reference peer, largest ratio.
CPU_TARGETS = {"logins_1": ("pyftpdlib", 0.5), "logins_16": ("pyftpdlib", 0.5),
               "files_1": ("pure-ftpd", 1.0), "files_8": ("pure-ftpd", 1.0)}


def iperf_limit(*extra):
    """What iperf3 moves over loopback in one stream, MB/s: from one buffer
    sent again and again (cache-hot), or with `extra` e.g. "-Z -F file"
    (the file itself, with sendfile: what a server of files can reach)."""
    port = peers.free_port()
    server = subprocess.Popen(["iperf3", "-s", "-1", "-p", str(port)], stdout=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        out = subprocess.run(["iperf3", "-c", "127.0.0.1", "-p", str(port), "-t", "3", "-J", *extra],
                             check=True, capture_output=True, text=True).stdout
        return json.loads(out)["end"]["sum_received"]["bits_per_second"] / 8 / 1e6
    finally:
        server.wait(10)


def many_sessions(ours, work):
    """Download speed alone and with MANY_SESSIONS logged-in idle sessions held."""
    alone = work.download(ours)[0]
    with HeldSessions(ours, MANY_SESSIONS):
        return alone, work.download(ours)[0]


def address_lists(count):
    """[IP Deny] patterns and [IP Ban] addresses, `count` of each, none of
    them the benchmark client's 127.0.0.1."""
    deny = "".join("IP%d=10.%d.%d.\n" % (i, i // 250, i % 250) for i in range(count))
    bans = "".join("172.16.%d.%d=0\n" % (i // 250, i % 250) for i in range(count))
    return "[IP Deny]\n%s[IP Ban]\n%s" % (deny, bans)


def admission(base, home, binary, work):
    """Logins per second with ADDRESS_ENTRIES list entries and bans, and with 10."""
    rates = []
    for count in (10, ADDRESS_ENTRIES):
        server = peers.Brevant(base, home, binary, config_sections=address_lists(count))
        server.start()
        # A file written within the last two seconds is read afresh at every
        # look (a same-size rewrite could keep its time stamp): measure the
        # steady state, as a running server sees its configuration.
        time.sleep(2.5)
        try:
            rates.append(work.logins_1(server)[0])
        finally:
            server.stop()
    return tuple(rates)


def accounts_users_ini(home):
    sections = [peers.account_section("user%05d" % i, home) for i in range(ACCOUNTS - 1)]
    sections.append(peers.account_section("bench", home))
    return "".join(sections)


def callgrind_count(base, home, binary, sessions):
    """Instructions of the whole server run with SESSIONS scripted sessions."""
    server = peers.Brevant(base, home, binary)
    out = os.path.join(base, "callgrind.out.%d" % sessions)
    command = server.command()
    server.command = lambda: ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                              *command]
    server.start()
    for _ in range(sessions):
        subprocess.run([sys.executable, LOAD, "script", str(server.port), "bench", "bench"],
                       check=True, stdout=subprocess.DEVNULL)
    server.stop()
    with open(out) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    raise RuntimeError("no callgrind total")


def capped(base, home, binary):
    """A download under the account's cap of CAP_KBS: the rate it reached
    against the cap (1.0: exactly the cap; a cap is never exceeded)."""
    users = account_section_with(home, "MaxSpeed=%d\n" % CAP_KBS)
    server = peers.Brevant(base, home, binary, users)
    server.start()
    try:
        results, _, _ = Clients(server).run("retr", 1, "capped.bin")
    finally:
        server.stop()
    r = results[0]
    if r["bytes"] != CAPPED_MIB << 20:
        raise RuntimeError("the capped download moved %d bytes" % r["bytes"])
    return r["bytes"] / (r["end"] - r["start"]) / (CAP_KBS * 1024)


def account_section_with(home, keys):
    return peers.account_section("bench", home) + keys


def median(values):
    return statistics.median(values) if values else None


def fmt(value):
    if value is None:
        return "-"
    if value >= 100:
        return "%.0f" % value
    if value >= 1:
        return "%.2f" % value
    return "%.3f" % value


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--size-mib", type=int, default=1024)
    parser.add_argument("--only", help="comma-separated workloads (default: all)")
    parser.add_argument("--peers", default="vsftpd,pure-ftpd,pyftpdlib,vsftpd-tls")
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    args = parser.parse_args()
    binary = os.path.join(ROOT, args.build, "release", "src", "app", "brevant-ftp-server")
    peers_dir = os.path.join(ROOT, args.build, "peers")
    only = set(args.only.split(",")) if args.only else None
    raise_fd_limit()
    base = tempfile.mkdtemp(prefix="brevant-bench-", dir="/dev/shm")
    os.chmod(base, 0o755)
    servers = []
    try:
        print("preparing files in %s ..." % base, flush=True)
        home = make_home(base, args.size_mib)
        work = Workloads(base, args.size_mib)
        ours = peers.Brevant(base, home, binary)
        peers.make_certificate(base, binary)
        kinds = {"vsftpd": peers.Vsftpd, "pure-ftpd": peers.PureFtpd,
                 "pyftpdlib": peers.Pyftpdlib, "vsftpd-tls": peers.VsftpdTls}
        servers = [ours] + [kinds[n](base, home, peers_dir) for n in args.peers.split(",") if n]
        for s in servers:
            s.start()
        limit = iperf_limit()
        print("loopback limit (iperf3, one stream): %.0f MB/s" % limit, flush=True)
        file_limit = iperf_limit("-Z", "-F", os.path.join(home, "data.bin"))
        print("iperf3 sending data.bin with sendfile: %.0f MB/s" % file_limit, flush=True)

        # One transfer each way per server first, not counted: the first
        # gigabyte written to /dev/shm after a while is much slower than the
        # next (the system finds the pages), whichever server writes it.
        if not only or {"download", "upload", "tls_download", "tls_upload"} & only:
            for s in servers:
                if s.plain:
                    work.download(s)
                    work.upload(s)

        rows = [r for r in ROWS if not only or r[0] in only]
        values = {(r[0], s.name): [] for r in rows for s in servers}
        cpu = {(r[0], s.name): [] for r in rows for s in servers}
        busy = {r[0]: [] for r in rows}
        extra = {"many": [], "accounts": [], "admission": [], "capped": []}
        for round_no in range(args.rounds):
            order = servers[round_no % len(servers):] + servers[:round_no % len(servers)]
            for key, label, *_ in rows:
                for s in order:
                    if not serves(s, key):
                        continue
                    value, per_op, client = getattr(work, key)(s)
                    values[(key, s.name)].append(value)
                    if per_op is not None:
                        cpu[(key, s.name)].append(per_op)
                    if client is not None and s is ours:
                        busy[key].append(client)
                    print("round %d  %-26s %-10s %s" % (round_no + 1, label, s.name, fmt(value)),
                          flush=True)
            if not only or "many" in only:
                extra["many"].append(many_sessions(ours, work))
                print("round %d  many: alone %.0f MB/s, with %d sessions %.0f MB/s"
                      % ((round_no + 1,) + (extra["many"][-1][0], MANY_SESSIONS,
                                            extra["many"][-1][1])), flush=True)
            if not only or "accounts" in only:
                big = peers.Brevant(base, home, binary, accounts_users_ini(home))
                big.start()
                try:
                    one = work.logins_1(ours)[0]
                    many = work.logins_1(big)[0]
                finally:
                    big.stop()
                extra["accounts"].append((one, many))
                print("round %d  accounts: 1 account %.0f logins/s, %d accounts %.0f logins/s"
                      % (round_no + 1, one, ACCOUNTS, many), flush=True)

            if not only or "capped" in only:
                extra["capped"].append(capped(base, home, binary))
                print("round %d  capped: %.2f MB/s under a cap of %.2f MB/s"
                      % (round_no + 1, extra["capped"][-1] * CAP_KBS * 1024 / 1e6,
                         CAP_KBS * 1024 / 1e6), flush=True)
            if not only or "admission" in only:
                extra["admission"].append(admission(base, home, binary, work))
                print("round %d  admission: 10 entries %.0f logins/s, %d entries %.0f logins/s"
                      % ((round_no + 1,) + (extra["admission"][-1][0], ADDRESS_ENTRIES,
                                            extra["admission"][-1][1])), flush=True)

        print()
        print("Medians of %d rounds (%s)." % (args.rounds, ", ".join(s.name for s in servers)))
        names = [s.name for s in servers]
        head = "| workload | " + " | ".join(names) + " | ratio | target |"
        print(head)
        print("|" + "---|" * (len(names) + 3))
        for key, label, better, reference, target in rows:
            med = {n: median(values[(key, n)]) for n in names}
            peer_values = {n: v for n, v in med.items() if n != ours.name and v is not None}
            if reference and reference in peer_values:
                ref = reference
            elif peer_values:
                pick = max if better == "high" else min
                ref = pick(peer_values, key=peer_values.get)
            else:
                ref = None
            ratio = med[ours.name] / med[ref] if ref and med[ref] else None
            met = ratio is not None and (ratio >= target if better == "high" else ratio <= target)
            mark = "%s %s× %s" % ("≥" if better == "high" else "≤", target, ref or "")
            cells = " | ".join(fmt(med[n]) for n in names)
            print("| %s | %s | %s | %s %s |" % (label, cells, fmt(ratio), mark,
                                                 "met" if met else "NOT met"))
            if key == "download" and limit:
                dl = med[ours.name] / limit
                print("| download / loopback limit %.0f MB/s | %s | | %.2f | ≥ 0.85 %s |"
                      % (limit, " | ".join("" for _ in names[1:]), dl,
                         "met" if dl >= 0.85 else "NOT met"))
                print("| download / iperf3 sending the same file %.0f MB/s | %s | | %.2f | |"
                      % (file_limit, " | ".join("" for _ in names[1:]),
                         med[ours.name] / file_limit))
        for name, label, target in (("many", "many: with %d idle sessions / alone" % MANY_SESSIONS,
                                     0.9),
                                    ("accounts", "accounts: %d accounts / 1 account" % ACCOUNTS,
                                     0.8),
                                    ("admission", "admission: %d list entries and bans / 10"
                                     % ADDRESS_ENTRIES, 0.5)):
            if extra[name]:
                ratio = median([b / a for a, b in extra[name]])
                print("| %s | %s | %s | %.2f | ≥ %s %s |"
                      % (label, fmt(median([b for _, b in extra[name]])),
                         " | ".join("" for _ in names[1:]), ratio, target,
                         "met" if ratio >= target else "NOT met"))

        if extra["capped"]:
            ratio = median(extra["capped"])
            print("| capped: download under MaxSpeed %d KB/s (%.2f MB/s), rate / cap | %s | %s "
                  "| %.3f | 0.95 to 1.0 %s |"
                  % (CAP_KBS, CAP_KBS * 1024 / 1e6, fmt(ratio * CAP_KBS * 1024 / 1e6),
                     " | ".join("" for _ in names[1:]), ratio,
                     "met" if 0.95 <= ratio <= 1.0 else "NOT met"))

        print()
        print("Server CPU per operation, ms (download/upload: per transfer).")
        print("| workload | " + " | ".join(names) + " | ratio | target |")
        print("|" + "---|" * (len(names) + 3))
        for key, label, *_ in rows:
            med = {n: median(cpu[(key, n)]) for n in names}
            if med[ours.name] is None:
                continue
            ref, target = CPU_TARGETS.get(key, (None, None))
            ratio = med[ours.name] / med[ref] if ref and med.get(ref) else None
            verdict = ("≤ %s× %s %s" % (target, ref, "met" if ratio <= target else "NOT met")
                       if ratio is not None else "")
            print("| %s | %s | %s | %s |" % (label, " | ".join(fmt(med[n]) for n in names),
                                             fmt(ratio), verdict))
        bound = [k for k, v in busy.items() if v and median(v) >= 0.9]
        if bound:
            print()
            print("The load generator kept a core busy (≥ 0.9 cores) in: %s. There the rates "
                  "are the client's as much as the server's: compare the server CPU per "
                  "operation." % ", ".join(bound))

        if not only or "callgrind" in only:
            one = callgrind_count(base, home, binary, 1)
            six = callgrind_count(base, home, binary, 6)
            print()
            print("Instructions per scripted session (callgrind; login, 10 commands, one 4 KiB "
                  "download and upload, quit): %d" % ((six - one) // 5))
    finally:
        for s in servers:
            s.stop()
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    main()
