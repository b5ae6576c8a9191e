"""What a local user can place in a tree: a FIFO or a device, symbolic links
leading anywhere, a folder of tens of thousands of files. None of it stalls
the server or leads a client out of its granted folders."""
import ftplib
import io
import os
import socket
import threading
import time

from raw_client import RawControl, read_all
from server_harness import ServerTestCase

SECRET = b"outside the tree\n"
INSIDE = b"inside the tree\n"


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS")


class HazardCase(ServerTestCase):

    def start_bob(self, setup=""):
        self.write_users({"bob": self.account()})
        self.start_server(setup=setup)

    def client(self):
        client = RawControl(self.port)
        self.addCleanup(client.close)
        self.assertEqual(client.login("bob", "secret").code, 230)
        return client

    def noop_answered(self, within=5):
        """A fresh client's NOOP is answered within `within` seconds."""
        client = RawControl(self.port, timeout=within)
        try:
            client.sock.settimeout(within)
            return client.command("NOOP").code == 200
        finally:
            client.close()


class FifoTest(HazardCase):

    def test_a_fifo_is_listed_but_neither_read_nor_written(self):
        os.mkfifo(os.path.join(self.home, "pipe"))
        self.start_bob()
        client = self.client()
        for command in ("RETR pipe", "STOR pipe", "APPE pipe"):
            with self.subTest(command=command):
                data = client.open_pasv()
                reply = client.command(command)
                data.close()
                self.assertEqual(reply.code, 550, reply)
                self.assertTrue(self.noop_answered(), "the server stalled on the FIFO")
        data = client.open_pasv()
        self.assertEqual(client.command("NLST").kind, 1)
        names = read_all(data).decode().split()
        data.close()
        self.assertEqual(client.reply().code, 226)
        self.assertIn("pipe", names)

    def test_a_fifo_as_the_welcome_file_stalls_nothing(self):
        fifo = self.path("welcome.fifo")
        os.mkfifo(fifo)
        self.write_users({"bob": self.account(EnterMessage=fifo)})
        self.start_server(setup="EnterMessage=%s" % fifo)
        client = self.client()
        self.assertEqual(client.command("NOOP").code, 200)


class SymlinkTableTest(HazardCase):
    """Links in bob's home: inside it (to a folder and a file), out of it (to
    a folder, a file, and a file that does not exist yet)."""

    def setUp(self):
        super().setUp()
        self.outside = self.path("outside")
        os.mkdir(self.outside)
        os.mkdir(os.path.join(self.home, "sub"))
        for folder, name, data in ((self.outside, "secret.txt", SECRET),
                                   (self.outside, "victim.txt", SECRET),
                                   (os.path.join(self.home, "sub"), "b.txt", INSIDE)):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        links = {"inner": "sub", "innerfile": "sub/b.txt", "outdir": "../outside",
                 "outfile": "../outside/secret.txt", "dangling": "../outside/new.txt"}
        for name, target in links.items():
            os.symlink(target, os.path.join(self.home, name))

    def retr(self, client, name):
        data = client.open_pasv()
        first = client.command("RETR " + name)
        if first.kind != 1:
            data.close()
            return first.code, None
        got = read_all(data)
        data.close()
        return client.reply().code, got

    def stor(self, client, name):
        data = client.open_pasv()
        first = client.command("STOR " + name)
        if first.kind != 1:
            data.close()
            return first.code
        data.sendall(b"written")
        data.close()
        return client.reply().code

    def run_table(self, policy):
        setup = "FollowSymlinks=%s" % policy if policy else ""
        self.start_bob(setup)
        client = self.client()
        follows_inside = policy in ("", "inside", "all")
        follows_out = policy == "all"
        ok = lambda allowed, code: code if allowed else 550
        cases = [
            ("RETR innerfile", lambda: self.retr(client, "innerfile"),
             (ok(follows_inside, 226), INSIDE if follows_inside else None)),
            ("RETR inner/b.txt", lambda: self.retr(client, "inner/b.txt"),
             (ok(follows_inside, 226), INSIDE if follows_inside else None)),
            ("RETR outfile", lambda: self.retr(client, "outfile"),
             (ok(follows_out, 226), SECRET if follows_out else None)),
            ("RETR outdir/secret.txt", lambda: self.retr(client, "outdir/secret.txt"),
             (ok(follows_out, 226), SECRET if follows_out else None)),
            ("STOR outdir/new1.txt", lambda: self.stor(client, "outdir/new1.txt"),
             ok(follows_out, 226)),
            ("STOR dangling", lambda: self.stor(client, "dangling"), ok(follows_out, 226)),
            ("DELE outdir/victim.txt", lambda: client.command("DELE outdir/victim.txt").code,
             ok(follows_out, 250)),
            ("SITE CHMOD out", lambda: client.command("SITE CHMOD 600 outdir/secret.txt").code,
             ok(follows_out, 200)),
            ("MFMT out", lambda: client.command("MFMT 20200101000000 outdir/secret.txt").code,
             ok(follows_out, 213)),
            # A change follows a link inside to its file; "all" keeps the
            # old rule that a change never goes through the last link.
            ("SITE CHMOD in", lambda: client.command("SITE CHMOD 640 innerfile").code,
             ok(policy in ("", "inside"), 200)),
            ("SIZE outfile", lambda: client.command("SIZE outfile").code, ok(follows_out, 213)),
            ("SIZE innerfile", lambda: client.command("SIZE innerfile").code,
             ok(follows_inside, 213)),
            ("CWD outdir", lambda: client.command("CWD outdir").code, ok(follows_out, 250)),
            ("CWD /", lambda: client.command("CWD /").code, 250),
            ("CWD inner", lambda: client.command("CWD inner").code, ok(follows_inside, 250)),
            ("CWD /", lambda: client.command("CWD /").code, 250),
            ("LIST outdir", lambda: self.listing(client, "LIST outdir")[0], ok(follows_out, 226)),
            # The link itself lies in the tree: deleting it is deleting a name.
            ("DELE outfile", lambda: client.command("DELE outfile").code, 250),
        ]
        for what, action, expected in cases:
            with self.subTest(policy=policy or "default", case=what):
                self.assertEqual(action(), expected)
        expected_outside = (["new.txt", "new1.txt", "secret.txt"] if follows_out
                            else ["secret.txt", "victim.txt"])
        self.assertEqual(sorted(os.listdir(self.outside)), expected_outside)
        with open(os.path.join(self.outside, "secret.txt"), "rb") as f:
            self.assertEqual(f.read(), SECRET)
        self.assertFalse(os.path.lexists(os.path.join(self.home, "outfile")))
        self.assertTrue(self.noop_answered())

    def listing(self, client, command):
        data = client.open_pasv()
        first = client.command(command)
        if first.kind != 1:
            data.close()
            return first.code, ""
        text = read_all(data).decode("latin-1")
        data.close()
        return client.reply().code, text

    def test_default_follows_links_that_stay_inside(self):
        self.run_table("")

    def test_inside_follows_links_that_stay_inside(self):
        self.run_table("inside")

    def test_all_follows_every_link(self):
        self.run_table("all")

    def test_none_follows_no_link(self):
        self.run_table("none")

    def test_a_link_out_of_the_tree_is_listed_as_itself(self):
        self.start_bob()
        client = self.client()
        code, text = self.listing(client, "LIST")
        self.assertEqual(code, 226)
        lines = {line.split()[-1]: line for line in text.splitlines()}
        # Not the secret's size: the link's own (the length of its target).
        self.assertEqual(lines["outfile"].split()[4], str(len("../outside/secret.txt")))
        self.assertEqual(lines["innerfile"].split()[4], str(len(INSIDE)))


class LargeFolderTest(HazardCase):

    FILES = 60000

    def setUp(self):
        super().setUp()
        big = os.path.join(self.home, "big")
        os.mkdir(big)
        for i in range(self.FILES):
            open(os.path.join(big, "file-%05d.txt" % i), "wb").close()

    def test_listing_a_huge_folder_neither_stalls_nor_swells_the_server(self):
        self.start_bob(setup="DataTimeOut=0")
        warm = self.client()
        before = rss_kib(self.server.proc.pid)
        # 40 sessions ask for the listing and never fetch it.
        idle = []
        for _ in range(40):
            client = self.client()
            client.pasv()
            started = time.monotonic()
            self.assertEqual(client.command("MLSD big").kind, 1)
            idle.append(client)
            self.assertLess(time.monotonic() - started, 5, "the 150 waited for the listing")
        self.assertTrue(self.noop_answered(within=5))
        grown = rss_kib(self.server.proc.pid) - before
        # Held whole, 40 listings of 60,000 lines would take hundreds of MiB.
        self.assertLess(grown, 64 * 1024, "KiB grown: %d" % grown)
        # One that fetches it gets every line, while another client is served.
        served = []
        stop = threading.Event()

        def pester():
            while not stop.is_set():
                served.append(self.noop_answered(within=10))
        pesterer = threading.Thread(target=pester)
        pesterer.start()
        data = warm.open_pasv()
        self.assertEqual(warm.command("MLSD big").kind, 1)
        lines = read_all(data).decode().splitlines()
        data.close()
        stop.set()
        pesterer.join(30)
        self.assertEqual(warm.reply().code, 226)
        names = [l.split("; ", 1)[1] for l in lines if "type=file" in l]
        self.assertEqual(len(names), self.FILES)
        self.assertTrue(served and all(served))
