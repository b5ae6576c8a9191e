"""Who gets in, and where data ports listen: bans of single addresses kept
apart from the operator's patterns, the cap on connections of one address
before login, and passive listeners on the address the client reached."""
import socket
import time

from raw_client import RawControl, read_all, refusal
from server_harness import ServerTestCase

ACCESS_DENIED = "421 Access Denied."
TOO_MANY = "421 Too Many Users Connected."


class BanTest(ServerTestCase):

    def test_a_ban_refuses_its_one_address_never_its_neighbours(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="BanAfterFailures=1\nBanMinutes=5",
                          sections="[IP Deny]\nIP0=127.0.0.9\n")
        for banned in ("127.0.0.2", "127.0.0.3"):
            client = RawControl(self.port, source=banned)
            self.assertEqual(client.login("bob", "wrong").text, ACCESS_DENIED)
            client.close()
        self.assertTrue(self.server.wait_for(lambda e: sum("banned" in x for x in e) == 2))
        cases = [
            ("127.0.0.2", ACCESS_DENIED),  # banned
            ("127.0.0.3", ACCESS_DENIED),
            ("127.0.0.20", None),  # its text contains a banned address
            ("127.0.0.23", None),
            ("127.0.0.200", None),
            ("127.0.0.4", None),
            ("127.0.0.9", ACCESS_DENIED),  # the operator's pattern, as before
            ("127.0.0.90", ACCESS_DENIED),  # which matches anywhere, as before
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(refusal(self.port, source), expected)
        with open(self.path("config.ini")) as f:
            config = f.read()
        self.assertIn("[IP Ban]", config)
        self.assertIn("127.0.0.2=", config)
        self.assertIn("[IP Deny]\nIP0=127.0.0.9\n", config)

    def test_bans_are_kept_across_a_restart_until_they_expire(self):
        self.write_users({"bob": self.account()})
        now = int(time.time())
        sections = "[IP Ban]\n127.0.0.2=0\n127.0.0.3=%d\n127.0.0.4=%d\n" % (now + 3600, now - 1)
        self.start_server(sections=sections)
        self.assertEqual(refusal(self.port, "127.0.0.2"), ACCESS_DENIED)
        self.assertEqual(refusal(self.port, "127.0.0.3"), ACCESS_DENIED)
        self.assertIsNone(refusal(self.port, "127.0.0.4"))
        # The expired ban is lifted from the file at the next tick.
        self.assertTrue(self.server.wait_entry("Ban lifted for 127.0.0.4"))
        with open(self.path("config.ini")) as f:
            config = f.read()
        self.assertNotIn("127.0.0.4=", config)
        self.assertIn("127.0.0.3=%d" % (now + 3600), config)


class PreLoginCapTest(ServerTestCase):

    def test_one_address_cannot_hold_every_slot_before_login(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="MaxUser=20\nMaxPreLoginPerIP=3")
        silent = [RawControl(self.port, source="127.0.0.5") for _ in range(3)]
        self.assertEqual(refusal(self.port, "127.0.0.5"), TOO_MANY)
        # Another address is served, and so are logins.
        other = RawControl(self.port, source="127.0.0.6")
        self.assertEqual(other.login("bob", "secret").code, 230)
        # A connection that logs in no longer counts, one that leaves neither.
        self.assertEqual(silent[0].login("bob", "secret").code, 230)
        silent[1].close()
        time.sleep(0.5)
        again = [RawControl(self.port, source="127.0.0.5") for _ in range(2)]
        self.assertEqual(refusal(self.port, "127.0.0.5"), TOO_MANY)
        for c in silent + again + [other]:
            c.close()

    def test_zero_switches_the_cap_off(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="MaxPreLoginPerIP=0")
        held = [RawControl(self.port, source="127.0.0.5") for _ in range(15)]
        self.assertIsNone(refusal(self.port, "127.0.0.5"))
        for c in held:
            c.close()


class PassiveBindTest(ServerTestCase):

    def test_a_passive_port_listens_only_on_the_address_the_client_reached(self):
        self.write_users({"bob": self.account()})
        self.start_server(setup="BindAddress=127.0.0.1")
        client = RawControl(self.port)
        self.assertEqual(client.login("bob", "secret").code, 230)
        port = client.pasv()
        # On every other address of the machine the port is closed.
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.2", port), timeout=10).close()
        data = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.assertEqual(client.command("LIST").kind, 1)
        read_all(data)
        data.close()
        self.assertEqual(client.reply().code, 226)
        client.close()
