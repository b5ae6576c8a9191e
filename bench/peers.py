"""The servers the benchmark compares: ours and the peers unpacked by
bench/install.sh. Each runs on its own free loopback port with one account
(bench/bench; vsftpd: anonymous, any password) and the same home folder, and
reports its server CPU time and memory summed over its process tree (the
forking peers run one or two processes per session)."""
import os
import shutil
import socket
import subprocess
import time

TICKS = os.sysconf("SC_CLK_TCK")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_banner(port, proc, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if proc.poll() is not None:
            raise RuntimeError("server exited with %s" % proc.returncode)
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=2) as s:
                if s.recv(512).startswith(b"220"):
                    return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError("no banner on port %d" % port)


def _children():
    """Maps every process id to its children."""
    tree = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        tree.setdefault(int(fields[1]), []).append(int(entry))
    return tree


def process_tree(pid):
    tree, todo, found = _children(), [pid], []
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(tree.get(p, []))
    return found


class Server:
    name = "?"
    user, password = "bench", "bench"
    # Serves the plain FTP workloads; serves the FTPS ones (explicit TLS,
    # PROT P with session reuse).
    plain, tls = True, False

    def __init__(self, work, home):
        self.work, self.home = work, home
        self.port = free_port()
        self.proc = None
        self.log = open(os.path.join(work, "%s-%d.log" % (self.name, self.port)), "wb")

    def command(self):
        raise NotImplementedError

    def env(self):
        return None

    def start(self):
        self.proc = subprocess.Popen(self.command(), stdout=self.log, stderr=subprocess.STDOUT,
                                     env=self.env(), preexec_fn=os.setsid)
        wait_for_banner(self.port, self.proc)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, 15)
            except ProcessLookupError:
                pass
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, 9)
                self.proc.wait()
        self.log.close()

    def cpu_seconds(self):
        """User plus system time of the server and every session process,
        those still running and those already ended and reaped."""
        total = 0
        for i, pid in enumerate(process_tree(self.proc.pid)):
            try:
                with open("/proc/%d/stat" % pid) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            # fields[11..14] are utime, stime, cutime, cstime; a reaped child's
            # time is in its parent's cutime/cstime.
            total += sum(int(x) for x in fields[11:15])
        return total / TICKS

    def memory_kib(self):
        """Memory of the whole process tree that no other process shares
        (private clean and dirty pages), in KiB: a forked session's copied
        pages count, the pages it still shares with its parent do not, nor
        does a library shared with the load generator."""
        total = 0
        for pid in process_tree(self.proc.pid):
            try:
                with open("/proc/%d/smaps_rollup" % pid) as f:
                    for line in f:
                        if line.startswith(("Private_Clean:", "Private_Dirty:")):
                            total += int(line.split()[1])
            except OSError:
                pass
        return total

    def fresh(self):
        """Another server like this one, on its own port, not started."""
        raise NotImplementedError


class Brevant(Server):
    name = "brevant"
    tls = True

    def __init__(self, work, home, binary, users_ini=None, config_sections=""):
        self.binary = binary
        self.users_ini = users_ini
        self.config_sections = config_sections
        super().__init__(work, home)

    def command(self):
        conf = os.path.join(self.work, "brevant-conf-%d" % self.port)
        os.makedirs(conf, exist_ok=True)
        # TLS offered with the benchmark's certificate (see make_certificate).
        tls = ("TlsMode=allow\nTlsCertificate=%s\nTlsKey=%s\n" % certificate_files(self.work)
               if os.path.exists(certificate_files(self.work)[0]) else "")
        # Every client of the benchmark comes from one address: 16 of them
        # logging in at once would meet the guard against silent
        # connections from one address (10 waiting for a login by default).
        with open(os.path.join(conf, "config.ini"), "w") as f:
            f.write("[Setup]\nPort=%d\nBindAddress=127.0.0.1\nMaxPreLoginPerIP=0\n%s%s"
                    % (self.port, tls, self.config_sections))
        with open(os.path.join(conf, "users.ini"), "w") as f:
            f.write(self.users_ini or account_section("bench", self.home))
        return [self.binary, "--dir", conf, "--headless"]

    def fresh(self):
        return Brevant(self.work, self.home, self.binary, self.users_ini, self.config_sections)


def certificate_files(work):
    return os.path.join(work, "tls-cert.pem"), os.path.join(work, "tls-key.pem")


def make_certificate(work, binary):
    """One self-signed ECDSA P-256 certificate that every TLS server of the
    run uses, made by our --make-certificate."""
    subprocess.run([binary, "--dir", work, "--make-certificate"], check=True,
                   stdout=subprocess.DEVNULL)


def account_section(login, home):
    import hashlib
    digest = hashlib.md5(b"bench").hexdigest().upper()
    return ("[%s]\nPassword=%s\nHomePath=%s/\nDir0=%s/|DU_EMRY_S__|\nVirtualDir=1\n"
            % (login, digest, home, home))


class Peer(Server):
    """A server unpacked from Debian's package into the folder `peers`."""

    def __init__(self, work, home, peers):
        self.peers = peers
        super().__init__(work, home)

    def fresh(self):
        return type(self)(self.work, self.home, self.peers)

    def env_with(self, name, folder):
        env = dict(os.environ)
        env[name] = os.path.join(self.peers, folder)
        return env


class Vsftpd(Peer):
    name = "vsftpd"
    user, password = "anonymous", "bench@"

    def env(self):
        return self.env_with("LD_LIBRARY_PATH", "usr/lib/x86_64-linux-gnu")

    def command(self):
        empty = os.path.join(self.work, "vsftpd-empty")
        os.makedirs(empty, exist_ok=True)
        conf = os.path.join(self.work, "vsftpd-%d.conf" % self.port)
        with open(conf, "w") as f:
            f.write("\n".join([
                "listen=YES", "listen_ipv6=NO", "listen_address=127.0.0.1",
                "listen_port=%d" % self.port, "anonymous_enable=YES", "no_anon_password=NO",
                "anon_root=%s" % self.home, "local_enable=NO",
                "write_enable=YES", "anon_upload_enable=YES", "anon_other_write_enable=YES",
                "anon_umask=022", "seccomp_sandbox=NO", "background=NO", "pasv_enable=YES",
                "max_clients=0", "max_per_ip=0", "dirlist_enable=YES",
                "secure_chroot_dir=%s" % empty, ""]))
        return [os.path.join(self.peers, "usr/sbin/vsftpd"), conf]


class VsftpdTls(Vsftpd):
    """vsftpd with TLS on (explicit FTPS, PROT P, session reuse required as
    by default), on the benchmark's certificate: the FTPS rows' peer."""
    name = "vsftpd-tls"
    plain, tls = False, True

    def command(self):
        argv = super().command()
        cert, key = certificate_files(self.work)
        conf = os.path.join(self.work, "vsftpd-tls.conf")
        with open(argv[1]) as f:
            base = f.read()
        with open(conf, "w") as f:
            f.write(base + "\n".join([
                "ssl_enable=YES", "allow_anon_ssl=YES", "force_anon_logins_ssl=YES",
                "force_anon_data_ssl=YES", "require_ssl_reuse=YES", "ssl_request_cert=NO",
                "ssl_sslv2=NO", "ssl_sslv3=NO", "ssl_tlsv1=YES", "ssl_ciphers=HIGH",
                "rsa_cert_file=%s" % cert, "rsa_private_key_file=%s" % key, ""]))
        return [argv[0], conf]


# crypt("bench", "$1$pN2Ffw.F$"), fixed so that no deprecated module is needed.
MD5_CRYPT_BENCH = "$1$pN2Ffw.F$PdRHlGUB6Tj9WsnotUtxE/"


class PureFtpd(Peer):
    name = "pure-ftpd"

    def command(self):
        passwd = os.path.join(self.work, "pureftpd.passwd")
        pdb = os.path.join(self.work, "pureftpd.pdb")
        if not os.path.exists(pdb):
            # pure-pw hashes with argon2id tuned to take seconds per login; an
            # MD5-crypt hash (what its own file format also takes) compares
            # the servers rather than the password hashes.
            with open(passwd, "w") as f:
                f.write("bench:%s:65534:65534::%s/./::::::::::::\n" % (MD5_CRYPT_BENCH, self.home))
            subprocess.run([os.path.join(self.peers, "usr/bin/pure-pw"), "mkdb", pdb, "-f", passwd],
                           check=True, stdout=subprocess.DEVNULL)
        return [os.path.join(self.peers, "usr/sbin/pure-ftpd"), "-S", "127.0.0.1,%d" % self.port,
                "-l", "puredb:" + pdb, "-E", "-H", "-c", "20000", "-C", "20000", "-u", "1",
                "-O", "clf:/dev/null"]


class Pyftpdlib(Peer):
    name = "pyftpdlib"

    def env(self):
        return self.env_with("PYTHONPATH", "usr/lib/python3/dist-packages")

    def command(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pyftpdlib_peer.py")
        return [shutil.which("python3"), script, str(self.port), self.home]
