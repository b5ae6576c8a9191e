"""Ways out of an account's tree that need two sessions, a local user or a
link placed where a no-access entry should stop it: a folder swapped for a
link between RNFR and RNTO or during an upload, a folder swapped while
files are opened through it, and links into no-access folders."""
import os
import threading
import time

from raw_client import RawControl, read_all, refusal, retr
from server_harness import ServerTestCase

SECRET = b"outside the tree\n"


class TreeRaceCase(ServerTestCase):

    def setUp(self):
        super().setUp()
        self.outside = self.path("outside")
        os.mkdir(self.outside)
        for name in ("users.ini", "victim.txt", "secret.txt"):
            with open(os.path.join(self.outside, name), "wb") as f:
                f.write(SECRET)
        # A link out of the tree, which the default policy makes harmless.
        os.symlink(self.outside, os.path.join(self.home, "shared"))

    def client(self):
        client = RawControl(self.port)
        self.addCleanup(client.close)
        self.assertEqual(client.login("bob", "secret").code, 230)
        return client

    def swap_in_the_link(self, client):
        """Moves folder d aside and the link to the outside into its place."""
        for command in ("RNFR d", "RNTO d_old", "RNFR shared", "RNTO d"):
            client.command(command)

    def outside_files(self):
        return sorted(os.listdir(self.outside))


class TwoSessionTest(TreeRaceCase):

    def test_rnto_never_moves_what_a_swapped_folder_leads_to(self):
        self.write_users({"bob": self.account()})
        self.start_server()
        a, b = self.client(), self.client()
        self.assertEqual(a.command("MKD d").code, 257)
        data = a.open_pasv()
        self.assertEqual(a.command("STOR d/users.ini").kind, 1)
        data.sendall(b"decoy")
        data.close()
        self.assertEqual(a.reply().code, 226)
        self.assertEqual(a.command("RNFR d/users.ini").code, 350)
        self.swap_in_the_link(b)
        self.assertEqual(a.command("RNTO stolen.ini").kind, 5)
        self.assertEqual(self.outside_files(), ["secret.txt", "users.ini", "victim.txt"])
        self.assertFalse(os.path.exists(os.path.join(self.home, "stolen.ini")))

    def test_an_upload_that_never_connects_deletes_only_its_own_file(self):
        self.write_users({"bob": self.account()})
        self.start_server()
        a, b = self.client(), self.client()
        self.assertEqual(a.command("MKD d").code, 257)
        a.pasv()
        self.assertEqual(a.command("STOR d/victim.txt").kind, 1)  # never connected
        self.swap_in_the_link(b)
        self.assertEqual(a.command("ABOR").code, 426)
        self.assertEqual(a.reply().code, 226)
        self.assertIn("victim.txt", self.outside_files())


class LocalSwapTest(TreeRaceCase):
    """A local user swaps a folder of the tree with the link, again and
    again, while a client opens files through it."""

    def race(self, action, rounds=300):
        d = os.path.join(self.home, "d")
        if not os.path.isdir(d):
            os.mkdir(d)
            with open(os.path.join(d, "secret.txt"), "wb") as f:
                f.write(b"inside\n")
        stop = threading.Event()

        def swap():
            link = os.path.join(self.home, "shared")
            spare = os.path.join(self.home, "spare")
            while not stop.is_set():
                os.rename(d, spare)
                os.rename(link, d)
                os.rename(d, link)
                os.rename(spare, d)
        swapper = threading.Thread(target=swap)
        swapper.start()
        try:
            return [action() for _ in range(rounds)]
        finally:
            stop.set()
            swapper.join(10)

    def test_files_opened_through_a_swapped_folder_never_lead_outside(self):
        self.write_users({"bob": self.account()})
        self.start_server()
        client = self.client()

        got = self.race(lambda: retr(client, "d/secret.txt")[1])
        self.assertNotIn(SECRET, got)
        self.assertIn(b"inside\n", got, "the race never let a download through")

        def stor():
            data = client.open_pasv()
            first = client.command("STOR d/victim.txt")
            if first.kind == 1:
                data.sendall(b"overwritten")
                data.close()
                client.reply()
            else:
                data.close()
        self.race(stor, rounds=150)
        with open(os.path.join(self.outside, "victim.txt"), "rb") as f:
            self.assertEqual(f.read(), SECRET)


class NoAccessThroughLinksTest(ServerTestCase):

    def test_a_link_into_a_no_access_folder_reveals_nothing(self):
        private = os.path.join(self.home, "private")
        pub = os.path.join(self.home, "pub")
        os.mkdir(private)
        os.mkdir(pub)
        with open(os.path.join(private, "secret.txt"), "wb") as f:
            f.write(b"x" * 12345)
        os.symlink("../private/secret.txt", os.path.join(pub, "p"))
        os.symlink("../private", os.path.join(pub, "pd"))
        self.write_users({"bob": self.account(Dir1=private + "/|__A________|")})
        self.start_server()
        client = RawControl(self.port)
        self.assertEqual(client.login("bob", "secret").code, 230)
        for command in ("SIZE pub/p", "MDTM pub/p", "MLST pub/p", "CWD pub/pd", "RETR pub/p"):
            with self.subTest(command=command):
                self.assertEqual(client.command(command).kind, 5)
        data = client.open_pasv()
        self.assertEqual(client.command("MLSD pub").kind, 1)
        listing = read_all(data).decode()
        data.close()
        self.assertEqual(client.reply().code, 226)
        self.assertNotIn("size=12345", listing)
        client.close()

    def test_chains_of_links_cost_the_loop_little(self):
        many = os.path.join(self.home, "many")
        os.mkdir(many)
        os.mkdir(os.path.join(many, "d"))
        target = "d/" + "../d/" * 600 + "x"
        for i in range(100):
            os.symlink(target, os.path.join(many, "l%03d" % i))
        self.write_users({"bob": self.account()})
        self.start_server()
        client = RawControl(self.port)
        self.assertEqual(client.login("bob", "secret").code, 230)
        client.send_line("STAT /many/*")
        other = RawControl(self.port, timeout=5)
        started = time.monotonic()
        self.assertEqual(other.command("NOOP").code, 200)
        self.assertLess(time.monotonic() - started, 3)
        self.assertEqual(client.reply().code, 213)
        client.close()
        other.close()


class BanOriginTest(ServerTestCase):

    def test_failed_logins_never_push_out_the_operators_bans(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="BanAfterFailures=1\nMaxAutoBans=3",
                          sections="[IP Ban]\n127.0.0.50=0 operator\n::ffff:127.0.0.7=1\n")
        # An expired ban written by hand in another form is lifted as well.
        self.assertTrue(self.server.wait_entry("Ban lifted for 127.0.0.7"))
        for i in range(10, 16):
            c = RawControl(self.port, source="127.0.0.%d" % i)
            c.login("bob", "wrong")
            c.close()
        self.assertTrue(self.server.wait_for(lambda e: sum("banned" in x for x in e) == 6))
        with open(self.path("config.ini")) as f:
            config = f.read()
        self.assertIn("127.0.0.50=0 operator", config)
        self.assertNotIn("127.0.0.7=", config, "a hand-written form is lifted too")
        # Three bans at most, the operator's among them: the newest two of
        # the others stay.
        self.assertEqual(config.count("127.0.0.1"), 2, config)
        self.assertIn("127.0.0.14=", config)
        self.assertIn("127.0.0.15=", config)
        self.assertIsNone(refusal(self.port, "127.0.0.7"))
        self.assertEqual(refusal(self.port, "127.0.0.50"), "421 Access Denied.")

    def test_a_ban_is_in_force_at_once_while_the_file_cannot_take_it(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="BanAfterFailures=1")
        with self.folder_lock():
            c = RawControl(self.port, source="127.0.0.9")
            started = time.monotonic()
            c.login("bob", "wrong")
            c.close()
            other = RawControl(self.port)
            self.assertEqual(other.command("NOOP").code, 200)
            self.assertLess(time.monotonic() - started, 3, "the loop waited for the lock")
            self.assertEqual(refusal(self.port, "127.0.0.9"), "421 Access Denied.")
            other.close()
        # Once the lock is free, the tick writes it.
        end = time.monotonic() + 10
        while time.monotonic() < end:
            with open(self.path("config.ini")) as f:
                if "127.0.0.9=" in f.read():
                    break
            time.sleep(0.2)
        else:
            self.fail("the waiting ban was never written")
