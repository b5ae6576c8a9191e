"""lftp, curl, wget, rclone and ftplib against the headless server: whole
trees up and down in both data connection modes, and the replies these
clients depend on."""
import calendar
import ftplib
import hashlib
import io
import os
import time
import random
import re
import shutil
import socket
import stat
import subprocess
import unittest

from raw_client import RawControl, read_all, snapshot, snapshot_changes
from server_harness import ServerTestCase

TIMEOUT = 120

# Relative path -> content. The names are where path handling goes wrong:
# blanks, UTF-8, "~" inside a name, a folder ending in a dot beside a file
# named without it, dot-files, an empty file. The top "f", "~cache/f" and
# "dot./f" differ, so a name mapped onto another one shows in the content.
TREE_FILES = {
    "f": b"the top f\n",
    "~cache/f": b"the f inside ~cache\n",
    "dot": b"the file beside the folder dot.\n",
    "dot./f": b"the f inside dot.\n",
    "dot./dot": b"the dot inside dot.\n",
    "name.": b"a file whose name ends in a dot\n",
    "with space/a b.txt": b"blanks in both names\n",
    "caf\u00e9/na\u00efve.txt": "na\u00efve\n".encode(),
    "a/b/c/deep.txt": b"three folders down\n",
    "a/b/empty.bin": b"",
    ".htaccess": b"deny from all\n",
    ".git/x": b"a hidden folder's file\n",
    "a/random.bin": bytes((i * 7919 + i // 251) % 256 for i in range(300000)),
}
TREE_EMPTY_DIRS = ("empty dir", "a/b/c/empty")

# The account's own files next to the upload target; none may change.
HOME_FILES = {
    "f": b"the home's own f\n",
    "dot": b"the home's own dot\n",
    "cache/f": b"the home's own cache/f\n",
}


def write_files(root, files):
    for name, data in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def make_tree(root):
    write_files(root, TREE_FILES)
    for name in TREE_EMPTY_DIRS:
        os.makedirs(os.path.join(root, name), exist_ok=True)


def tree_state(root):
    """({relative file path: sha256}, {relative folder path})."""
    files, dirs = {}, set()
    for here, subdirs, names in os.walk(root):
        for name in subdirs:
            dirs.add(os.path.relpath(os.path.join(here, name), root))
        for name in names:
            path = os.path.join(here, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root)] = hashlib.sha256(f.read()).hexdigest()
    return files, dirs


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=TIMEOUT, **kwargs)


def free_port_range(count):
    """The first port of `count` consecutive ports nobody holds now, below
    the range the system hands out to outgoing connections."""
    with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
        ephemeral_low = int(f.read().split()[0])
    generator = random.Random()
    for _ in range(100):
        base = generator.randrange(10000, ephemeral_low - count)
        held = []
        try:
            for port in range(base, base + count):
                s = socket.socket()
                held.append(s)
                s.bind(("0.0.0.0", port))
            return base
        except OSError:
            continue
        finally:
            for s in held:
                s.close()
    raise AssertionError("no %d consecutive free ports found" % count)


PASV_REPLY = re.compile(r"\((\d+),(\d+),(\d+),(\d+),(\d+),(\d+)\)")
EPSV_REPLY = re.compile(r"\(\|\|\|(\d+)\|\)")


def pasv_target(reply):
    numbers = [int(n) for n in PASV_REPLY.search(reply).groups()]
    return "%d.%d.%d.%d" % tuple(numbers[:4]), numbers[4] * 256 + numbers[5]


class ClientTestCase(ServerTestCase):
    def setUp(self):
        super().setUp()
        self.sentinel = self.write("sentinel.txt", "above the home\n")

    def start(self, setup="", **keys):
        self.write_users({"bob": self.account(**keys)})
        self.start_server(setup=setup)
        self.url = "ftp://bob:secret@127.0.0.1:%d/" % self.port

    def assert_sentinel_untouched(self):
        with open(self.sentinel) as f:
            self.assertEqual(f.read(), "above the home\n")

    def assert_same_tree(self, got, expected):
        got_files, got_dirs = tree_state(got)
        want_files, want_dirs = tree_state(expected)
        self.assertEqual(sorted(got_dirs), sorted(want_dirs))
        self.assertEqual(got_files, want_files)

    def lftp(self, commands, passive=True, settings=()):
        script = "; ".join([
            "set cmd:fail-exit yes", "set net:max-retries 1", "set net:timeout 20",
            "set ftp:list-options -a",
            "set ftp:passive-mode " + ("on" if passive else "off")] + list(settings) + [
            "open -u bob,secret ftp://127.0.0.1:%d" % self.port] + commands)
        return run(["lftp", "-c", script], cwd=self.dir)


class LftpMirrorTest(ClientTestCase):
    def check_round_trip(self, passive, settings=()):
        write_files(self.home, HOME_FILES)
        source = self.path("source")
        make_tree(source)
        self.start(VirtualDir=1)
        home_before = snapshot(self.home)
        above_before = set(os.listdir(self.dir))

        up = self.lftp(['mirror -R "%s" target' % source], passive, settings)
        self.assertEqual(up.returncode, 0, up.stderr)
        target = os.path.join(self.home, "target")
        self.assert_same_tree(target, source)

        back = self.path("back")
        down = self.lftp(['mirror target "%s"' % back], passive, settings)
        self.assertEqual(down.returncode, 0, down.stderr)
        self.assert_same_tree(back, source)

        # Nothing landed beside the target, in the home or above it.
        self.assertEqual(snapshot_changes(home_before, snapshot(self.home, skip=[target])), [])
        self.assertEqual(sorted(set(os.listdir(self.home)) - set(home_before)), ["target"])
        # (users.ini's temporary file may show while the totals are written.)
        above_after = {n for n in os.listdir(self.dir) if not n.startswith("users.ini.")}
        self.assertEqual(sorted(above_after - above_before), ["back"])
        self.assert_sentinel_untouched()

    def test_passive_round_trip(self):
        self.check_round_trip(passive=True)

    def test_active_round_trip(self):
        self.check_round_trip(passive=False)

    def test_round_trip_read_from_list_listings(self):
        # lftp takes MLSD when offered; LIST output is parsed differently.
        self.check_round_trip(passive=True, settings=["set ftp:use-mlsd off"])


class CurlTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        write_files(self.home, HOME_FILES)
        self.payload = os.urandom(200000)
        write_files(self.home, {"pub/data.bin": self.payload})
        self.local = self.path("local.bin")
        with open(self.local, "wb") as f:
            f.write(self.payload[::-1])
        self.start(VirtualDir=1)

    def curl(self, *args):
        return run(["curl", "-sS", "-v", "--connect-timeout", "20", "--max-time", "100"]
                   + list(args))

    def test_transfers_in_both_modes(self):
        # (mode options, what curl must have sent to set up the data connection)
        for mode, sent in ((), "> EPSV"), (("-P", "-"), "> EPRT |1|127.0.0.1|"):
            with self.subTest(mode=mode):
                out = self.path("out-%d.bin" % len(mode))
                got = self.curl(*mode, "-o", out, self.url + "pub/data.bin")
                self.assertEqual(got.returncode, 0, got.stderr)
                self.assertEqual(read(out), self.payload)
                # curl falls back to PASV or PORT silently: only the extended
                # command may have carried the transfer.
                self.assertIn(sent, got.stderr)
                self.assertNotRegex(got.stderr, r"> (PASV|PORT)\b")

                name = "pub/up-%d.bin" % len(mode)
                put = self.curl(*mode, "-T", self.local, self.url + name)
                self.assertEqual(put.returncode, 0, put.stderr)
                self.assertIn(sent, put.stderr)
                self.assertNotRegex(put.stderr, r"> (PASV|PORT)\b")
                self.assertEqual(read(os.path.join(self.home, name)), self.payload[::-1])

    def test_created_folders_hold_the_upload_and_nothing_else_changes(self):
        before = snapshot(self.home)
        put = self.curl("--ftp-create-dirs", "-T", self.local, self.url + "odd/~cache/f")
        self.assertEqual(put.returncode, 0, put.stderr)
        odd = os.path.join(self.home, "odd")
        self.assertEqual(tree_state(odd)[1], {"~cache"})
        self.assertEqual(list(tree_state(odd)[0]), ["~cache/f"])
        self.assertEqual(read(os.path.join(odd, "~cache", "f")), self.payload[::-1])
        self.assertEqual(snapshot_changes(before, snapshot(self.home, skip=[odd])), [])
        self.assert_sentinel_untouched()

    def test_missing_file_is_not_found_and_leaves_no_local_file(self):
        for mode in (), ("-P", "-"):
            with self.subTest(mode=mode):
                out = self.path("missing-%d.bin" % len(mode))
                got = self.curl(*mode, "-o", out, self.url + "pub/missing.bin")
                self.assertEqual(got.returncode, 78, got.stderr)
                self.assertFalse(os.path.exists(out))
                self.assertIn("< 550", got.stderr)
                self.assertNotIn("< 150", got.stderr)


class WgetTest(ClientTestCase):
    def test_recursive_download_of_two_folders(self):
        files = {"%s/file%02d.txt" % ("one" if i < 25 else "two", i):
                 ("file %d\n" % i).encode() * (i + 1) for i in range(50)}
        write_files(self.home, files)
        self.start(VirtualDir=1)
        for passive in True, False:
            with self.subTest(passive=passive):
                target = self.path("passive" if passive else "active")
                got = run(["wget", "-r", "-nv", "--tries=1", "--timeout=20",
                           "--no-host-directories", "-P", target, self.url]
                          + ([] if passive else ["--no-passive-ftp"]))
                self.assertEqual(got.returncode, 0, got.stderr)
                self.assertEqual(tree_state(target), tree_state(self.home))


class LoggedInTestCase(ClientTestCase):
    """A test whose setUp logs in as self.ftp; it logs out at the end."""

    def tearDown(self):
        try:
            self.ftp.quit()
        finally:
            super().tearDown()


class FtplibTest(LoggedInTestCase):
    def setUp(self):
        super().setUp()
        write_files(self.home, {"a.txt": b"a", "b.txt": b"bb", "pub/one.txt": b"1",
                                "pub/two.txt": b"2", ".hidden": b"h"})
        os.mkdir(os.path.join(self.home, "pub", "inner"))
        self.start(VirtualDir=1)
        self.ftp = self.login("bob")

    def refused(self, command, code):
        with self.assertRaises(ftplib.Error) as refusal:
            self.ftp.sendcmd(command)
        self.assertEqual(str(refusal.exception)[:3], code, str(refusal.exception))
        return str(refusal.exception)

    def test_names_and_quoted_paths(self):
        self.assertEqual(sorted(self.ftp.nlst()), ["a.txt", "b.txt", "pub"])
        self.assertEqual(sorted(self.ftp.nlst("pub")), ["pub/inner", "pub/one.txt", "pub/two.txt"])
        self.assertEqual(self.ftp.mkd('q"dir'), '/q"dir')
        self.assertTrue(os.path.isdir(os.path.join(self.home, 'q"dir')))
        self.ftp.cwd('q"dir')
        self.assertEqual(self.ftp.pwd(), '/q"dir/')
        self.assertEqual(self.ftp.sendcmd("PWD"), '257 "/q""dir/" is current directory.')

    def test_extension_commands(self):
        features = [line.strip() for line in self.ftp.sendcmd("FEAT").splitlines()[1:-1]]
        for feature in ("SIZE", "MDTM", "REST STREAM", "EPSV", "EPRT", "MFMT", "UTF8", "TVFS"):
            self.assertIn(feature, features)
        for command, code in (("OPTS UTF8 ON", "200"), ("CLNT x", "200"), ("HELP", "214"),
                              ("SITE HELP", "214"), ("SITE CHMOD 600 a.txt", "200"),
                              ("SITE UTIME 20210304050607 b.txt", "200")):
            with self.subTest(command=command):
                self.assertEqual(self.ftp.sendcmd(command)[:3], code)
        self.assertEqual(stat.S_IMODE(os.stat(os.path.join(self.home, "a.txt")).st_mode), 0o600)
        self.assertEqual(os.stat(os.path.join(self.home, "b.txt")).st_mtime,
                         calendar.timegm((2021, 3, 4, 5, 6, 7)))
        self.assertEqual(self.ftp.sendcmd("MFMT 20200102030405 a.txt"),
                         "213 Modify=20200102030405; a.txt")
        self.assertEqual(os.stat(os.path.join(self.home, "a.txt")).st_mtime,
                         calendar.timegm((2020, 1, 2, 3, 4, 5)))
        self.assertRegex(self.ftp.sendcmd("MDTM a.txt"), r"^213 20200102030405(\.0+)?$")
        self.refused("SITE NOPE", "500")
        self.assertEqual(self.ftp.voidcmd("NOOP")[:3], "200")
        self.assertIn("pub/one.txt", self.ftp.nlst("pub"))

    def test_epsv_all_leaves_only_epsv(self):
        self.assertEqual(self.ftp.sendcmd("EPSV ALL")[:3], "200")
        self.refused("PASV", "501")
        self.refused("EPRT |1|127.0.0.1|%d|" % self.port, "501")
        self.refused("PORT 127,0,0,1,%d,%d" % (self.port // 256, self.port % 256), "501")
        reply = self.ftp.sendcmd("EPSV")
        port = int(EPSV_REPLY.search(reply).group(1))
        with socket.create_connection(("127.0.0.1", port), timeout=20) as data:
            self.assertEqual(self.ftp.sendcmd("RETR b.txt")[:3], "150")
            received = read_all(data)
        self.assertEqual(received, b"bb")
        self.assertEqual(self.ftp.voidresp()[:3], "226")


class MachineListingTest(LoggedInTestCase):
    """MLSD and MLST through the same tree and rights as LIST: no-access
    folders hidden, links shown as folders, perm from the rights."""

    def setUp(self):
        super().setUp()
        write_files(self.home, {"a.txt": b"abc", ".dot": b"d", "private/secret.txt": b"s",
                                "ro/in.txt": b"i"})
        link = self.path("linked")
        write_files(link, {"song.mp3": b"la"})
        home = self.home + "/"
        # The home grants its rights there only (no S), ro only downloads.
        self.start(VirtualDir=1, Dir0=home + "|DU_EMRY____|", Dir1=home + "private/|__A________|",
                   Dir2=home + "ro/|D_______S__|", Dir3=link + "/|D________V_|music")
        self.ftp = self.login("bob")

    def test_facts_follow_the_tree_and_the_rights(self):
        facts = dict(self.ftp.mlsd())
        self.assertEqual(set(facts), {"a.txt", ".dot", "ro", "music"})
        a = facts["a.txt"]
        self.assertEqual((a["type"], a["size"], a["perm"]), ("file", "3", "rawdf"))
        mtime = os.stat(os.path.join(self.home, "a.txt")).st_mtime
        self.assertEqual(a["modify"], time.strftime("%Y%m%d%H%M%S", time.gmtime(mtime)))
        self.assertEqual(facts["ro"]["type"], "dir")
        # Inside ro only downloads: nothing may be made there; and ro is an
        # entry's own folder, which is never removed or renamed.
        self.assertEqual(facts["ro"]["perm"], "el")
        self.assertEqual(facts["music"]["type"], "dir")
        inside = dict(self.ftp.mlsd("ro"))
        self.assertEqual(inside["in.txt"]["perm"], "r")
        self.assertEqual(set(dict(self.ftp.mlsd("music"))), {"song.mp3"})
        # A folder the account may not see is as missing as one that is not there.
        with self.assertRaises(ftplib.error_perm) as closed:
            list(self.ftp.mlsd("private"))
        self.assertTrue(str(closed.exception).startswith("550 "))
        reply = self.ftp.sendcmd("MLST a.txt")
        self.assertEqual(reply.splitlines()[0], "250-Listing a.txt")
        self.assertIn("type=file;size=3;", reply.splitlines()[1])
        self.assertTrue(reply.splitlines()[1].endswith(" a.txt"))
        with self.assertRaises(ftplib.error_perm) as hidden:
            self.ftp.sendcmd("MLST private/secret.txt")
        self.assertTrue(str(hidden.exception).startswith("550 "))


class ReplyCodeTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        os.makedirs(os.path.join(self.home, "private", "sub"))
        with open(os.path.join(self.home, "big.bin"), "wb") as f:
            f.truncate(32 * 1024 * 1024)
        self.start(VirtualDir=1, Dir1=self.home + "/private/|__A________|")
        self.ctrl = RawControl(self.port)
        self.assertEqual(self.ctrl.login("bob", "secret").code, 230)

    def tearDown(self):
        try:
            self.ctrl.close()
        finally:
            super().tearDown()

    def data_connection(self):
        """PASV and a connection to it with a small receive buffer, so the
        server cannot have sent a whole large file before the client acts."""
        port = self.ctrl.pasv()
        data = socket.socket()
        data.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16384)
        data.settimeout(20)
        data.connect(("127.0.0.1", port))
        return data

    def assert_idle(self):
        """The control connection answers and no stray reply is queued."""
        noop, before = self.ctrl.noop_sync()
        self.assertEqual(noop.code, 200)
        self.assertEqual(before, [])

    def test_refusals_answer_550_at_once(self):
        for command in ("RETR missing.bin", "RNFR private", "RMD private", "RMD private/sub"):
            with self.subTest(command=command):
                data = self.data_connection()
                try:
                    self.assertEqual(self.ctrl.command(command).code, 550)
                finally:
                    data.close()
                self.assert_idle()
        self.assertTrue(os.path.isdir(os.path.join(self.home, "private", "sub")))

    def test_download_closed_by_the_client_ends_with_426(self):
        data = self.data_connection()
        self.assertEqual(self.ctrl.command("RETR big.bin").code, 150)
        self.assertTrue(data.recv(4096))
        data.close()
        self.assertEqual(self.ctrl.reply().code, 426)
        self.assert_idle()

    def test_abort_during_a_download_answers_426_then_226(self):
        for urgent in False, True:
            with self.subTest(urgent=urgent):
                data = self.data_connection()
                self.assertEqual(self.ctrl.command("RETR big.bin").code, 150)
                self.assertTrue(data.recv(4096))
                # ftplib and other clients send ABOR as urgent data.
                self.ctrl.sock.sendall(b"ABOR\r\n", socket.MSG_OOB if urgent else 0)
                self.assertEqual(self.ctrl.reply().code, 426)
                self.assertEqual(self.ctrl.reply().code, 226)
                data.close()
                self.assert_idle()


class LocalPathTest(ClientTestCase):
    def test_paths_are_the_local_ones_without_virtual_dir(self):
        write_files(self.home, {"sub/x.txt": b"in sub\n"})
        self.start(VirtualDir=0)
        ftp = self.login("bob")
        try:
            self.assertEqual(ftp.pwd(), self.home + "/")
            ftp.cwd("sub")
            self.assertEqual(ftp.pwd(), self.home + "/sub/")
            shown = ftp.sendcmd("PWD")
            self.assertNotIn("/C:", shown)
            self.assertNotIn("\\", shown)
        finally:
            ftp.quit()
        got = self.lftp(["cd sub", "pwd", "get x.txt -o fetched.txt"])
        self.assertEqual(got.returncode, 0, got.stderr)
        self.assertTrue(got.stdout.strip().endswith("/sub"), got.stdout)
        self.assertEqual(read(self.path("fetched.txt")), b"in sub\n")


class PassiveSettingsTest(ClientTestCase):
    def test_passive_ports_stay_in_the_range(self):
        low = free_port_range(10)
        self.start(setup="PassivePorts=%d-%d" % (low, low + 9), VirtualDir=1)
        write_files(self.home, {"x.txt": b"x"})
        first, second = self.login("bob"), self.login("bob")
        try:
            for ftp in first, second:
                for _ in range(3):
                    host, port = pasv_target(ftp.sendcmd("PASV"))
                    self.assertEqual(host, "127.0.0.1")
                    self.assertIn(port, range(low, low + 10))
                    with socket.create_connection(("127.0.0.1", port), timeout=20) as data:
                        ftp.sendcmd("NLST")
                        self.assertEqual(read_all(data), b"x.txt\r\n")
                    self.assertEqual(ftp.voidresp()[:3], "226")
                port = int(EPSV_REPLY.search(ftp.sendcmd("EPSV")).group(1))
                self.assertIn(port, range(low, low + 10))
            # Two sessions waiting for a data connection at once.
            ports = [pasv_target(ftp.sendcmd("PASV"))[1] for ftp in (first, second)]
            self.assertNotEqual(ports[0], ports[1])
            for port in ports:
                self.assertIn(port, range(low, low + 10))
            got = io.BytesIO()
            first.retrbinary("RETR x.txt", got.write)
            self.assertEqual(got.getvalue(), b"x")
        finally:
            first.quit()
            second.quit()

    def test_passive_address_is_announced(self):
        self.start(setup="PassiveAddress=127.0.0.9", VirtualDir=1)
        ftp = self.login("bob")
        try:
            reply = ftp.sendcmd("PASV")
            self.assertEqual(reply[:3], "227")
            self.assertEqual(pasv_target(reply)[0], "127.0.0.9")
            self.assertEqual(ftp.voidcmd("NOOP")[:3], "200")
        finally:
            ftp.quit()


@unittest.skipUnless(shutil.which("rclone"), "rclone is not installed")
class RcloneTest(ClientTestCase):
    def rclone(self, *args):
        env = dict(os.environ, RCLONE_CONFIG=self.path("rclone.conf"))
        return run(["rclone", "--retries", "1", "--low-level-retries", "1",
                    "--contimeout", "20s", "--timeout", "60s"] + list(args), env=env)

    def test_copy_and_check_both_ways(self):
        source = self.path("source")
        make_tree(source)
        write_files(source, {".gitignore": b"*.o\n"})
        self.start(VirtualDir=1)
        obscured = self.rclone("obscure", "secret")
        self.assertEqual(obscured.returncode, 0, obscured.stderr)
        remote = ":ftp,host=127.0.0.1,port=%d,user=bob,pass=%s:" % (
            self.port, obscured.stdout.strip())

        up = self.rclone("copy", source, remote + "/dest")
        self.assertEqual(up.returncode, 0, up.stderr)
        checked = self.rclone("check", source, remote + "/dest")
        self.assertEqual(checked.returncode, 0, checked.stderr)
        self.assertEqual(tree_state(os.path.join(self.home, "dest"))[0], tree_state(source)[0])

        write_files(self.home, {"served/.gitignore": b"*.tmp\n", "served/x/y.txt": b"y\n",
                                "served/caf\u00e9 au lait.txt": b"milk\n"})
        back = self.path("back")
        down = self.rclone("copy", remote + "/served", back)
        self.assertEqual(down.returncode, 0, down.stderr)
        checked = self.rclone("check", remote + "/served", back)
        self.assertEqual(checked.returncode, 0, checked.stderr)
        self.assertEqual(tree_state(back)[0], tree_state(os.path.join(self.home, "served"))[0])
        self.assert_sentinel_untouched()


if __name__ == "__main__":
    unittest.main()
