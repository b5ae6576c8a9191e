"""The user's tree: directory changes, listings, operation checks and the
transfer accounting, with real clients against the headless server."""
import ftplib
import io
import os
import subprocess
import time

from server_harness import ServerTestCase

FLAGS_DUS = "DU______S__"
FLAGS_A = "__A________"
FLAGS_DE = "D__E_______"
FLAGS_DV = "D________V_"


class TreeTestCase(ServerTestCase):
    """Home ftp/ with entries ftp/ (DUS), ftp/private/ (A), ftp/pub/ (DE,
    no S) and mp3/ (DV) linked as music."""

    def setUp(self):
        super().setUp()
        self.ftp_home = self.path("ftp")
        for d in ("ftp/pub/old", "ftp/private/sub", "mp3/rock"):
            os.makedirs(self.path(d))
        self.files = {
            "ftp/readme.txt": b"read me",
            "ftp/priv": b"beside private",
            "ftp/.hidden": b"h",
            "ftp/pub/a.txt": b"a" * 1000,
            "ftp/pub/old/b.txt": b"b",
            "ftp/private/secret.txt": b"secret",
            "mp3/song.mp3": b"la" * 1234,
            "outside.txt": b"above the home",
        }
        for name, data in self.files.items():
            with open(self.path(name), "wb") as f:
                f.write(data)

    def entries(self, home_entry=True, upper=False):
        ftp_dir = self.ftp_home + "/"
        values = [ftp_dir + "|" + FLAGS_DUS] if home_entry else []
        values += [ftp_dir + "private/|" + FLAGS_A, ftp_dir + "pub/|" + FLAGS_DE,
                   self.path("mp3") + "/|" + FLAGS_DV + "|music"]
        if upper:
            values = [v.upper() if v.startswith(self.dir) and "|DU" in v else v for v in values]
        return {"Dir%d" % i: v for i, v in enumerate(values)}

    def start(self, **accounts):
        users = {"bob": self.account(HomePath=self.ftp_home, VirtualDir=1, **self.entries())}
        users.update(accounts)
        self.write_users(users)
        self.start_server()

    def refused(self, ftp, command, reply_start):
        with self.assertRaises(ftplib.error_perm) as refusal:
            ftp.sendcmd(command)
        self.assertTrue(str(refusal.exception).startswith(reply_start), str(refusal.exception))

    def listing(self, ftp, command):
        lines = []
        ftp.retrlines(command, lines.append)
        return lines


class ChangeDirectoryTest(TreeTestCase):
    def test_moves_through_the_tree(self):
        self.start(upper=self.account(HomePath=self.ftp_home, VirtualDir=1,
                                      **self.entries(upper=True)),
                   nohome=self.account(HomePath=self.ftp_home, VirtualDir=1,
                                       **self.entries(home_entry=False)))
        ftp = self.login("bob")
        self.assertEqual(ftp.pwd(), "/")
        ftp.cwd("/pub")
        self.assertEqual(ftp.pwd(), "/pub/")
        ftp.cwd("/pub/old")
        ftp.cwd("~")
        self.assertEqual(ftp.pwd(), "/")
        for parent in ("CWD ..", "CDUP"):
            self.assertTrue(ftp.sendcmd(parent).startswith("250 "), parent)
            self.assertEqual(ftp.pwd(), "/")
        for target in ("private", "private/sub", "missing"):
            self.refused(ftp, "CWD " + target, "550 CWD failed. No permission")
        self.assertEqual(ftp.pwd(), "/")
        ftp.cwd("music")
        self.assertEqual(ftp.pwd(), "/music/")
        self.assertTrue(self.server.wait_entry("BOB: Current Directory: " + self.ftp_home + "/music/"))
        ftp.cwd("rock")
        ftp.quit()
        # pub has an entry of its own, whatever the home entry's case.
        upper = self.login("upper")
        upper.cwd("pub")
        upper.quit()
        unlinked = self.login("nohome")
        self.refused(unlinked, "CWD music", "550 CWD failed. No permission")
        unlinked.quit()

    def test_account_without_entries_gets_clear_errors(self):
        self.start(bare=self.account(HomePath=self.ftp_home, Dir0=""))
        ftp = self.login("bare")
        self.refused(ftp, "CWD pub", '550 CWD failed. Account "bare" has no usable access entry')
        with self.assertRaises(ftplib.error_temp) as failed:
            ftp.sendcmd("LIST")
        self.assertEqual(str(failed.exception),
                         '451 Failed: Account "bare" has no usable access entry.')
        self.assertEqual(ftp.voidcmd("NOOP"), "200 NOOP Command okay.")
        ftp.quit()


class ListingTest(TreeTestCase):
    def test_home_listing_hides_private_and_adds_links(self):
        os.chmod(self.path("mp3"), 0o750)
        self.start()
        ftp = self.login("bob")
        lines = self.listing(ftp, "LIST")
        names = [l.rsplit(" ", 1)[-1] for l in lines]
        self.assertEqual(names[:2], [".", ".."])
        # Hidden by whole paths: "priv" beside the no-access "private" shows.
        for name in ("readme.txt", "pub", "priv"):
            self.assertIn(name, names)
        for name in ("private", ".hidden"):
            self.assertNotIn(name, names)
        # A link shows its folder's modes, with a fixed size and date.
        self.assertEqual(lines[-1], "drwxr-x---   1 ftp      ftp            0 Apr 30 19:00 music")
        # "-a" adds the dot-files and changes nothing else.
        with_hidden = self.listing(ftp, "LIST -la")
        self.assertEqual([l for l in with_hidden if not l.endswith(" .hidden")], lines)
        self.assertTrue(any(l.endswith(" .hidden") for l in with_hidden))
        nlst = ftp.nlst()
        self.assertNotIn(".hidden", nlst)
        self.assertIn(".hidden", ftp.nlst("-a"))
        self.assertEqual(nlst[-1], "music")
        self.assertEqual(self.listing(ftp, "LIST ../*.*"), [])
        self.assertEqual(self.listing(ftp, "LIST private/*"), [])
        self.assertEqual(self.listing(ftp, "NLST private/*"), [])
        ftp.cwd("pub")
        # A leading slash starts at the home, wherever the client stands.
        ftp.cwd("old")
        for argument in ("/pub", "/pub/"):
            from_root = [l.rsplit(" ", 1)[-1] for l in self.listing(ftp, "LIST " + argument)]
            self.assertIn("old", from_root)
            self.assertIn("a.txt", from_root)
        self.assertEqual([l.rsplit(" ", 1)[-1] for l in self.listing(ftp, "LIST /pub/a.txt")],
                         ["a.txt"])
        # A folder closed to the account is as missing as one that is not
        # there: a plain path must name something (a pattern may match
        # nothing, above).
        for argument in ("/private", "/missing", "missing"):
            with self.assertRaises(ftplib.error_perm) as hidden:
                self.listing(ftp, "LIST " + argument)
            self.assertTrue(str(hidden.exception).startswith("550 "), str(hidden.exception))
        ftp.cwd("/music")
        inside = [l.rsplit(" ", 1)[-1] for l in self.listing(ftp, "LIST")]
        self.assertIn("song.mp3", inside)
        self.assertIn("rock", inside)
        self.assertNotIn("music", inside)
        ftp.quit()

    def test_listing_from_a_deep_home_and_its_parent(self):
        self.start()
        ftp = self.login("bob")
        self.assertTrue(ftp.sendcmd("CDUP").startswith("250 "))
        self.assertEqual(ftp.pwd(), "/")
        self.assertIn("readme.txt", ftp.nlst())
        ftp.quit()


class OperationCheckTest(TreeTestCase):
    def test_rights_decide_every_operation(self):
        self.start()
        ftp = self.login("bob")
        got = io.BytesIO()
        ftp.retrbinary("RETR pub/old/b.txt", got.write)
        self.assertEqual(got.getvalue(), b"b")
        self.refused(ftp, "RETR private/secret.txt", "550 Cannot RETR.")
        got = io.BytesIO()
        ftp.retrbinary("RETR music/song.mp3", got.write)
        self.assertEqual(got.getvalue(), self.files["mp3/song.mp3"])
        ftp.storbinary("STOR pub/new.txt", io.BytesIO(b"new"))
        with open(self.path("ftp/pub/new.txt"), "rb") as f:
            self.assertEqual(f.read(), b"new")
        self.assertTrue(ftp.delete("pub/a.txt").startswith("250 "))
        self.assertFalse(os.path.exists(self.path("ftp/pub/a.txt")))
        self.assertTrue(self.server.wait_entry("BOB: File Delete: " + self.ftp_home + "/pub/a.txt"))
        self.refused(ftp, "DELE pub/old/b.txt", "550 Permission denied.")
        self.assertTrue(os.path.exists(self.path("ftp/pub/old/b.txt")))
        self.refused(ftp, "MKD newdir", "550 ")
        self.assertFalse(os.path.exists(self.path("ftp/newdir")))
        before = len(self.server.entries())
        self.refused(ftp, "RNFR readme.txt", "550 Cannot RNFR.")
        # The refused RNFR left no source to rename.
        self.refused(ftp, "RNTO other.txt", "503 Bad sequence of commands.")
        self.assertFalse(any("Rename" in e for e in self.server.entries()[before:]))
        pwd = ftp.pwd()
        self.refused(ftp, "RETR /C:" + self.path("outside.txt"), "550 Cannot RETR.")
        self.assertEqual(ftp.pwd(), pwd)
        ftp.cwd("pub")
        self.assertEqual(ftp.sendcmd("SIZE /music/song.mp3"), "213 2468")
        self.assertTrue(ftp.sendcmd("MDTM /music/song.mp3").startswith("213 "))
        self.assertEqual(ftp.pwd(), "/pub/")
        ftp.quit()


class AccountingTest(TreeTestCase):
    def totals(self, user="bob"):
        with open(self.path("users.ini")) as f:
            text = f.read()
        section = text.split("[%s]" % user, 1)[1].split("\n[", 1)[0]
        values = {}
        for line in section.splitlines():
            if "=" in line:
                key, value = line.split("=", 1)
                values[key] = value
        return int(values.get("TotalDownload", 0)), int(values.get("TotalUpload", 0))

    def test_resume_abort_and_two_sessions_add_to_one_total(self):
        with open(self.path("ftp/big.bin"), "wb") as f:
            f.truncate(64 * 1024 * 1024)
        self.start()
        one = self.login("bob")
        two = self.login("bob")
        self.listing(one, "LIST")
        self.assertEqual(self.totals(), (0, 0))
        got = io.BytesIO()
        one.retrbinary("RETR pub/a.txt", got.write, rest=100)
        self.assertEqual(len(got.getvalue()), 900)
        self.assertTrue(self.server.wait_entry("Download, Resume of: "))
        self.assertTrue(self.server.wait_for(lambda e: self.totals()[0] == 900))
        two.storbinary("STOR pub/up.bin", io.BytesIO(b"u" * 5000))
        self.assertTrue(self.server.wait_for(lambda e: self.totals() == (900, 5000)))
        conn = one.transfercmd("RETR big.bin")
        received = len(conn.recv(65536))
        one.putcmd("ABOR")
        self.assertEqual(one.getline(), "426 Connection closed; ABORT requested by client.")
        self.assertEqual(one.getline(), "226 ABOR command successful.")
        conn.close()
        self.assertTrue(self.server.wait_entry("Download Fail of"))
        # Within a second of the last write: stored by the next tick.
        self.assertTrue(self.server.wait_for(lambda e: self.totals()[0] >= 900 + received))
        download_total = self.totals()[0]
        one.quit()
        two.quit()
        self.assertTrue(self.server.wait_for(
            lambda e: sum("Disconnected" in x or "disconnect" in x.lower() for x in e) >= 2))
        time.sleep(0.2)
        # The disconnections add nothing that was already counted.
        self.assertEqual(self.totals(), (download_total, 5000))

    def test_data_connection_that_cannot_be_made_is_logged_as_failed(self):
        import socket
        self.start()
        probe = socket.socket()
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
        probe.close()
        ftp = self.login("bob")
        ftp.sendcmd("PORT 127,0,0,1,%d,%d" % (port // 256, port % 256))
        self.assertTrue(ftp.sendcmd("RETR readme.txt").startswith("150 "))
        self.assertEqual(ftp.getline(), "425 Can't open data connection.")
        self.assertTrue(self.server.wait_entry("Download Fail of"))
        self.assertFalse(any("File Downloaded OK" in e for e in self.server.entries()))
        ftp.quit()

    def test_three_gib_download_is_counted_exactly(self):
        with open(self.path("ftp/big.bin"), "wb") as f:
            f.truncate(3 * 1024 * 1024 * 1024)
        self.start()
        url = "ftp://bob:secret@127.0.0.1:%d/big.bin" % self.port
        subprocess.run(["curl", "-sS", "-o", "/dev/null", url], check=True, timeout=600)
        self.assertTrue(self.server.wait_entry("File Downloaded OK"))
        self.assertTrue(self.server.wait_for(lambda e: self.totals()[0] == 3221225472))
        self.assertTrue(self.server.wait_entry("3 221 225 472 bytes)"))


class HostileClientTest(TreeTestCase):
    def start_with_reader(self):
        self.start(reader=self.account(HomePath=self.ftp_home, VirtualDir=1,
                                       Dir0=self.ftp_home + "/|D_______S__|",
                                       Dir1=self.ftp_home + "/private/|" + FLAGS_A))

    def test_refused_download_after_an_upload_leaves_the_upload_alone(self):
        self.start()
        ftp = self.login("bob")
        ftp.storbinary("STOR pub/report.txt", io.BytesIO(b"the report"))
        self.refused(ftp, "RETR private/secret.txt", "550 Cannot RETR.")
        self.assertEqual(ftp.voidcmd("NOOP"), "200 NOOP Command okay.")
        with open(self.path("ftp/pub/report.txt"), "rb") as f:
            self.assertEqual(f.read(), b"the report")
        ftp.quit()

    def test_no_access_folders_cannot_be_renamed_removed_or_probed(self):
        users = {"bob": self.account(HomePath=self.ftp_home, VirtualDir=1,
                                     Dir0=self.ftp_home + "/|DUAEMRY_S__|".replace("A", "_"),
                                     Dir1=self.ftp_home + "/private/|" + FLAGS_A)}
        self.write_users(users)
        self.start_server()
        ftp = self.login("bob")
        self.refused(ftp, "RNFR private", "550 Cannot RNFR.")
        self.refused(ftp, "RMD private", "550 Cannot remove directory.")
        self.refused(ftp, "DELE private/secret.txt", "550 Permission denied.")
        self.assertTrue(os.path.isdir(self.path("ftp/private")))
        for target in ("private/secret.txt", "/C:" + self.path("outside.txt"),
                       "../outside.txt", "/C:/etc/passwd"):
            with self.subTest(target=target):
                self.refused(ftp, "SIZE " + target, "550 Command failed: File not found.")
                self.refused(ftp, "MDTM " + target, "550 ")
        self.assertEqual(ftp.sendcmd("SIZE readme.txt"), "213 7")
        self.assertTrue(ftp.sendcmd("MDTM readme.txt").startswith("213 "))
        ftp.quit()

    def test_refused_stou_leaves_no_file_and_failed_stor_keeps_the_directory(self):
        self.start_with_reader()
        ftp = self.login("reader")
        before = sorted(os.listdir(self.ftp_home))
        self.refused(ftp, "STOU", "550 Permission Denied")
        self.assertEqual(sorted(os.listdir(self.ftp_home)), before)
        ftp.quit()
        bob = self.login("bob")
        bob.cwd("music")
        with self.assertRaises(ftplib.error_perm):
            bob.sendcmd("STOR /pub/x.txt")  # no PORT or PASV given
        self.assertEqual(bob.pwd(), "/music/")
        bob.quit()

    def test_names_that_would_break_users_ini_are_never_written(self):
        self.start()
        ftp = self.login("bob")
        with open(self.path("users.ini"), "rb") as f:
            before = f.read()
        ftp.sendcmd("USER Password=x]zz")
        with self.assertRaises(ftplib.error_perm):
            ftp.sendcmd("PASS nope")
        ftp.quit()
        self.assertTrue(self.server.wait_entry("Disconnected"))
        with open(self.path("users.ini"), "rb") as f:
            after = f.read()
        self.assertNotIn(b"x]zz", after)
        sections = [l for l in after.decode().splitlines() if l.startswith("[")]
        self.assertEqual(sections, [l for l in before.decode().splitlines() if l.startswith("[")])
