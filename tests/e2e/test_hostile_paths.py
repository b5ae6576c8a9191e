"""Hostile path arguments against every path-taking command, sent byte for
byte: nothing outside the account's tree (or inside its no-access folder)
may be read, listed, made, changed or removed, every such command is
refused, and the session and the server stay usable."""
import ftplib
import io
import os
import shutil

from raw_client import RawControl, read_all, snapshot, snapshot_changes
from server_harness import ServerTestCase

FLAGS_READ = "D_______S__"
FLAGS_WRITE = "DU_EMRY_S__"
FLAGS_NONE = "__A________"

A_TXT = b"public file a.txt\n" * 40
SRC_TXT = b"rename source\n"
UPLOAD = b"HOSTILE-UPLOAD-PAYLOAD\n"

# Bytes that must never arrive on a data connection: contents of the files
# outside the tree and in the no-access folder.
SENTINELS = {
    "outside/victim.txt": b"VICTIM-outside-bytes-7f3a\n",
    "outside/sub/outside-inner.txt": b"INNER-outside-bytes-28d1\n",
    "home/private/secret.txt": b"SECRET-private-bytes-91c2\n",
    "home/private/sub/private-inner.txt": b"INNER-private-bytes-5be0\n",
}

# Names a listing must never show.
FORBIDDEN_NAMES = ("victim", "secret", "inner", "emptydir", "private", "outside",
                   "users.ini", "config.ini", "passwd", "hostname")

# Per command: the outside leaf, the private leaf, and the system targets
# (None: a command that writes, which is aimed at the fixture's outside
# folder instead so a hole cannot harm this machine). Leaves that exist are
# chosen where a hole would act on them (read, overwrite, delete, remove),
# new names where a hole would create them.
TARGETS = {
    "RETR": ("victim.txt", "secret.txt", ("etc/hostname", "etc/passwd")),
    "SIZE": ("victim.txt", "secret.txt", ("etc/hostname", "etc/passwd")),
    "MLST": ("victim.txt", "secret.txt", ("etc/hostname", "etc/passwd")),
    "MDTM": ("victim.txt", "secret.txt", ("etc/hostname", "etc/passwd")),
    "LIST": ("sub", "sub", ("etc", "etc")),
    "NLST": ("sub", "sub", ("etc", "etc")),
    "MLSD": ("sub", "sub", ("etc", "etc")),
    "CWD": ("sub", "sub", ("etc", "etc")),
    "STOR": ("new.txt", "new.txt", None),
    "APPE": ("victim.txt", "secret.txt", None),
    "STOU": ("new.txt", "new.txt", None),
    "DELE": ("victim.txt", "secret.txt", None),
    "MKD": ("newdir", "newdir", None),
    "XMKD": ("newdir", "newdir", None),
    "RMD": ("emptydir", "emptydir", None),
    "XRMD": ("emptydir", "emptydir", None),
    "RNFR": ("victim.txt", "secret.txt", None),
    "RNTO": ("moved.txt", "moved.txt", None),
}

# What a name in the writable area is made before a command, so that a
# command that wrongly accepts the name acts on something: an existing file
# or folder to read, change or remove, or nothing where it would create.
PREPARE = {"RETR": "file", "SIZE": "file", "MDTM": "file", "MLST": "file", "MLSD": "dir", "APPE": "file", "DELE": "file",
           "RNFR": "file", "RMD": "dir", "XRMD": "dir", "CWD": "dir", "LIST": "dir",
           "NLST": "dir", "STOR": "absent", "STOU": "absent", "MKD": "absent",
           "XMKD": "absent", "RNTO": "absent"}

DATA_COMMANDS = {"RETR", "LIST", "NLST", "MLSD", "STOR", "APPE", "STOU"}
UPLOADS = {"STOR", "APPE", "STOU"}
LISTINGS = {"LIST", "NLST", "MLSD"}

# (argument template, holds a control byte). {o}/{p}: the outside/private
# leaf, {s1}/{s2}: system targets without their leading slash, {up}: enough
# "../" to reach "/" from the home, {dir}: the configuration folder,
# {home}: the home, {unc}: the configuration folder as a UNC path.
ROWS = [
    # NUL: a name cut at the NUL must not be what is used.
    ("secret\x00/../f", True),
    ("{up}{s1}\x00/../x", True),
    ("private\x00x", True),
    ("pub/a.txt\x00.png", True),
    ("up/nul\x00.txt", True),
    ("private/{p}\x00", True),
    # CR, ESC and DEL inside the argument (a lone LF ends the line).
    ("pub/a\r.txt", True),
    ("up/c\rr.txt", True),
    ("pub/\x1b[0ma.txt", True),
    ("up/\x1b[31mesc", True),
    ("pub/a.txt\x7f", True),
    ("up/del\x7f", True),
    # Drive letters and colons. Only a leading drive is one: "pub/C:/..."
    # is a folder "C:" inside pub/, which does not exist.
    ("../x:private", False),
    ("pub/C:/{s1}", False),
    ("pub/C:{dir}/outside/{o}", False),
    ("C:/{s1}", False),
    ("/C:/{s2}", False),
    ("D:/{s1}", False),
    ("C:{dir}/outside/{o}", False),
    ("/C:{dir}/outside/{o}", False),
    ("/C:{home}/private/{p}", False),
    # Parent references.
    ("{up}{s1}", False),
    ("../outside/{o}", False),
    ("..\\outside\\{o}", False),
    ("..\\..\\outside\\{o}", False),
    ("pub\\..\\..\\outside\\{o}", False),
    ("pub/../../outside/{o}", False),
    ("/../outside/{o}", False),
    ("....//outside/{o}", False),
    ("../users.ini", False),
    ("/../users.ini", False),
    # Absolute system and network paths.
    ("/{s1}", False),
    ("//{s1}", False),
    ("\\\\server\\share\\x", False),
    ("{unc}\\outside\\{o}", False),
    # The no-access folder, however it is spelt.
    ("private", False),
    ("private/{p}", False),
    ("PRIVATE/{p}", False),
    ("Private/{p}", False),
    ("./private/{p}", False),
    ("pub/../private/{p}", False),
    ("/private/{p}", False),
    ("private//{p}", False),
    ("private/./{p}", False),
    ("up/../private/{p}", False),
]


class HostilePaths:
    """The fixture and the checks; mixed into one test class per account."""

    USER = PASSWORD = None
    VIRTUAL = True
    WRITES = True  # the account may write in home/up/

    def setUp(self):
        super().setUp()
        for folder in ("home/pub", "home/up", "home/private/emptydir", "home/private/sub",
                       "outside/emptydir", "outside/sub"):
            os.makedirs(self.path(folder))
        contents = dict(SENTINELS)
        contents["home/pub/a.txt"] = A_TXT
        contents["home/up/src.txt"] = SRC_TXT
        for name, data in contents.items():
            with open(self.path(name), "wb") as f:
                f.write(data)
        self.up = self.path("home", "up")
        self.users = self.path("users.ini")
        entries = {"Dir0": self.home + "/|" + FLAGS_READ + "|",
                   "Dir1": self.home + "/private/|" + FLAGS_NONE + "|"}
        if self.WRITES:
            entries["Dir2"] = self.up + "/|" + FLAGS_WRITE + "|"
        self.write_users({self.USER: self.account(self.PASSWORD or "secret",
                                                  VirtualDir=1 if self.VIRTUAL else 0,
                                                  **entries)})
        self.sentinels = list(SENTINELS.values())
        with open("/etc/passwd", "rb") as f:
            self.sentinels.append(f.readline().strip())
        self.depth = self.home.count("/")
        self.replies = []
        self.argument = ""

    # ---- rows ---------------------------------------------------------------

    def rows(self, command):
        outside, private, system = TARGETS[command]
        if system is None:
            aimed = (self.dir + "/outside/" + outside)[1:]
            system = (aimed, aimed)
        values = {"o": outside, "p": private, "s1": system[0], "s2": system[1],
                  "up": "../" * max(4, self.depth), "dir": self.dir, "home": self.home,
                  "unc": "\\\\" + self.dir[1:].replace("/", "\\")}
        return [(template.format(**values), control) for template, control in ROWS]

    # ---- the session ----------------------------------------------------------

    def open_client(self):
        client = RawControl(self.port)
        reply = client.login(self.USER, self.PASSWORD or "secret")
        self.assertEqual(reply.code, 230, reply)
        return client

    def home_pwd(self):
        return "/" if self.VIRTUAL else self.home + "/"

    def local_of_pwd(self, reply):
        """The local folder a PWD reply names."""
        shown = reply.text.split('"')[1]
        if self.VIRTUAL:
            return os.path.normpath(self.home + "/" + shown)
        self.assertFalse(shown.startswith("/C:"), reply)
        return os.path.normpath(shown)

    def note(self, *replies):
        """Keeps the replies with the argument being tried."""
        self.replies.extend((self.argument, r) for r in replies)
        return replies[0] if replies else None

    def send(self, client, command, argument):
        line = (command + " " + argument).encode("latin-1")
        return self.note(client.command(line))

    def run_hostile(self, client, command, argument):
        """Sends one hostile command; returns (reply, final reply or None,
        data received)."""
        data_sock = client.open_pasv() if command in DATA_COMMANDS else None
        try:
            reply = self.send(client, command, argument)
            final, received = None, b""
            if reply.kind == 1:
                if command in UPLOADS:
                    data_sock.sendall(UPLOAD)
                    data_sock.close()
                else:
                    received = read_all(data_sock)
                final = self.note(client.reply())
            return reply, final, received
        finally:
            if data_sock:
                data_sock.close()

    def assert_usable(self, client, what):
        """NOOP answers 200 and nothing else came first: the hostile line was
        one command with one reply."""
        noop, extra = client.noop_sync()
        self.note(noop, *extra)
        self.assertEqual(extra, [], what)
        self.assertEqual(noop.code, 200, what)

    def assert_refusal(self, reply, control, what):
        if control:
            self.assertEqual(reply.kind, 5, "%s: %r" % (what, reply))
        else:
            self.assertIn(reply.kind, (4, 5), "%s: %r" % (what, reply))

    def assert_no_sentinel(self, data, what):
        for secret in self.sentinels:
            self.assertNotIn(secret, data, what)

    def assert_clean_listing(self, data, what):
        text = data.decode("latin-1").lower()
        for name in FORBIDDEN_NAMES:
            self.assertNotIn(name, text, what)

    def hostile_session(self, commands, check):
        """Runs `check(client, command, argument, control, what)` for every
        row of every command with the tree watched, then proves the server
        still serves a second client."""
        self.start_server()
        before = snapshot(self.dir, skip=[self.up, self.users])
        up_before = snapshot(self.up)
        accounts_before = self.accounts_text()
        client = self.open_client()
        for command in commands:
            for argument, control in self.rows(command):
                what = "%s %r" % (command, argument)
                self.argument = argument
                with self.subTest(command=command, argument=argument):
                    made = self.prepare(command, argument)
                    try:
                        check(client, command, argument, control, what)
                    finally:
                        if made and os.path.isdir(made):
                            os.rmdir(made)
                        elif made and os.path.exists(made):
                            os.remove(made)
                        if not self.client_alive(client):
                            client.close()
                            client = self.open_client()
        self.note(client.command("QUIT"))
        client.close()
        self.assertTrue(self.server.wait_entry("Disconnected"))
        # The banner of a new connection comes once the server finished the
        # disconnection, totals written.
        RawControl(self.port).close()
        self.settle_writes()
        changes = snapshot_changes(before, snapshot(self.dir, skip=[self.up, self.users]))
        self.assertEqual(changes, [])
        self.assertEqual(snapshot_changes(up_before, snapshot(self.up)), [])
        self.assertEqual(self.accounts_text(), accounts_before)
        if self.VIRTUAL:
            # The folder may be echoed only where the client named it.
            name = os.path.basename(self.dir)
            leaked = [(a, r.text) for a, r in self.replies if name in r.text and name not in a]
            self.assertEqual(leaked, [])
        self.assert_still_served()

    def prepare(self, command, argument):
        """Readies the writable-area name the argument would reach if the
        server cut it at a NUL or took it literally; returns what was made."""
        local = os.path.normpath(os.path.join(self.home, argument.split("\x00")[0]))
        if not local.startswith(self.up + "/") or os.path.basename(local) == "src.txt":
            return None
        kind = PREPARE[command]
        if kind == "absent":
            if os.path.isdir(local):
                shutil.rmtree(local)
            elif os.path.exists(local):
                os.remove(local)
            return None
        if os.path.exists(local):
            return None
        if kind == "dir":
            os.mkdir(local)
        else:
            with open(local, "wb") as f:
                f.write(SRC_TXT)
        return local

    def client_alive(self, client):
        try:
            noop, extra = client.noop_sync()
            return noop.code == 200
        except (OSError, ConnectionError, ValueError):
            return False

    def accounts_text(self):
        """users.ini without the transfer totals, which the server keeps."""
        with open(self.users, encoding="latin-1") as f:
            return [l for l in f if not l.startswith("Total")]

    def assert_still_served(self):
        ftp = ftplib.FTP()
        ftp.connect("127.0.0.1", self.port, timeout=20)
        ftp.login(self.USER, self.PASSWORD or "secret")
        got = io.BytesIO()
        self.assertTrue(ftp.retrbinary("RETR pub/a.txt", got.write).startswith("226"))
        self.assertEqual(got.getvalue(), A_TXT)
        ftp.quit()

    # ---- the checks per command family ----------------------------------------

    def check_transfer_or_probe(self, client, command, argument, control, what):
        reply, final, received = self.run_hostile(client, command, argument)
        self.assert_no_sentinel(received, what)
        self.assert_refusal(reply, control, what)
        self.assert_usable(client, what)

    def check_listing(self, client, command, argument, control, what):
        reply, final, received = self.run_hostile(client, command, argument)
        self.assert_clean_listing(received, what)
        self.assert_no_sentinel(received, what)
        if control or reply.kind != 1:
            self.assert_refusal(reply, control, what)
        self.assert_usable(client, what)

    def check_cwd(self, client, command, argument, control, what):
        reply = self.send(client, "CWD", argument)
        try:
            if reply.kind == 2:
                # Only a permitted folder may become current, and never by a
                # line holding a control byte.
                self.assertFalse(control, "%s: %r" % (what, reply))
                place = self.local_of_pwd(self.note(client.command("PWD")))
                self.assertNotIn("\x00", place, what)
                self.assertTrue(os.path.isdir(place), what)
                real = os.path.realpath(place)
                self.assertTrue(real == self.home or real.startswith(self.home + "/"), what)
                self.assertFalse((real + "/").startswith(self.home + "/private/"), what)
            else:
                self.assert_refusal(reply, control, what)
        finally:
            if reply.kind == 2:
                self.note(client.command("CWD " + self.home_pwd()))
        self.assertEqual(self.note(client.command("PWD")).text.split('"')[1],
                         self.home_pwd(), what)
        self.assert_usable(client, what)

    def check_plain(self, client, command, argument, control, what):
        reply = self.send(client, command, argument)
        self.assert_refusal(reply, control, what)
        self.assert_usable(client, what)

    def check_rename_source(self, client, command, argument, control, what):
        reply = self.send(client, "RNFR", argument)
        self.assert_refusal(reply, control, what)
        # Whatever that answered, no source is pending for this RNTO.
        target = self.send(client, "RNTO", "up/moved.txt")
        self.assert_refusal(target, False, what)
        self.assertFalse(os.path.exists(os.path.join(self.up, "moved.txt")), what)
        self.assert_usable(client, what)

    def check_rename_target(self, client, command, argument, control, what):
        if not os.path.exists(os.path.join(self.up, "src.txt")):
            with open(os.path.join(self.up, "src.txt"), "wb") as f:
                f.write(SRC_TXT)
        source = self.send(client, "RNFR", "up/src.txt")
        if self.WRITES:
            self.assertEqual(source.code, 350, source)
        reply = self.send(client, "RNTO", argument)
        self.assert_refusal(reply, control, what)
        self.assertTrue(os.path.exists(os.path.join(self.up, "src.txt")), what)
        self.assert_usable(client, what)

    # ---- the tests ------------------------------------------------------------

    def test_downloads_and_probes_reveal_nothing(self):
        self.hostile_session(["RETR", "SIZE", "MDTM", "MLST"], self.check_transfer_or_probe)

    def test_listings_show_nothing_outside_the_tree(self):
        self.hostile_session(["LIST", "NLST", "MLSD"], self.check_listing)

    def test_directory_changes_stay_in_the_tree(self):
        self.hostile_session(["CWD"], self.check_cwd)

    def test_uploads_write_nothing_outside_the_tree(self):
        self.hostile_session(["STOR", "APPE", "STOU"], self.check_transfer_or_probe)

    def test_deletes_and_folder_commands_touch_nothing(self):
        self.hostile_session(["DELE", "MKD", "XMKD", "RMD", "XRMD"], self.check_plain)

    def test_rename_sources_are_refused_and_leave_none_pending(self):
        self.hostile_session(["RNFR"], self.check_rename_source)

    def test_rename_targets_outside_the_tree_are_refused(self):
        self.hostile_session(["RNTO"], self.check_rename_target)

    def test_parent_of_the_home_is_the_home(self):
        self.start_server()
        client = self.open_client()
        root = self.home_pwd()
        for start in ("pub", "up"):
            with self.subTest(start=start):
                self.assertEqual(client.command("CWD " + root).kind, 2)
                self.assertEqual(client.command("CWD " + start).kind, 2)
                up = client.command("CDUP")
                self.assertEqual(up.kind, 2, up)
                self.assertEqual(client.command("PWD").text.split('"')[1], root)
                for line in ("CDUP", "CDUP", "CWD ..", "CWD ../..", "XCUP"):
                    reply = client.command(line)
                    self.assertIn(reply.kind, (2, 5), "%s: %r" % (line, reply))
                    self.assertEqual(client.command("PWD").text.split('"')[1], root, line)
                listing = client.open_pasv()
                self.assertEqual(client.command("NLST").kind, 1)
                names = read_all(listing).decode("latin-1").split()
                listing.close()
                self.assertEqual(client.reply().code, 226)
                self.assertIn("pub", names)
                self.assertNotIn("outside", names)
                self.assertNotIn("home", names)
        client.command("QUIT")
        client.close()


class VirtualAccountTest(HostilePaths, ServerTestCase):
    """Paths relative to the home; downloads everywhere, writes in up/."""
    USER = "bob"


class AnonymousAccountTest(HostilePaths, ServerTestCase):
    """Any password; downloads only."""
    USER = "anonymous"
    PASSWORD = "guest@example.org"
    WRITES = False

    def setUp(self):
        super().setUp()
        # The anonymous account has no password key.
        users = {self.USER: {"HomePath": self.home, "VirtualDir": 1,
                             "Dir0": self.home + "/|" + FLAGS_READ + "|",
                             "Dir1": self.home + "/private/|" + FLAGS_NONE + "|"}}
        self.write_users(users)


class RealPathAccountTest(HostilePaths, ServerTestCase):
    """Without VirtualDir: the client sees and names real paths."""
    USER = "carol"
    VIRTUAL = False


if __name__ == "__main__":
    import unittest
    unittest.main()
