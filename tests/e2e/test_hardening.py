"""Session state that a hostile or clumsy client must not be able to bend:
rename sequences, concurrent writers, huge restart offsets, aborted and
reset data connections, log injection, a user switch during a download,
link-target failures and listing filters."""
import datetime
import ftplib
import glob
import io
import os
import time

from raw_client import RawControl, read_all, reset_close
from server_harness import ENTRY, ServerTestCase

FLAGS_ALL = "DU_EMRY_S__"
FLAGS_DUS = "DU______S__"
FLAGS_NONE = "__A________"
FLAGS_LINK = "D________V_"

A_TXT = b"the a.txt file\n" * 100
BAD_SEQUENCE = "503 Bad sequence of commands."
BUSY = "450 File busy."


class HardeningCase(ServerTestCase):
    """Home with a.txt and a no-access private/ folder; bob may do anything
    else there."""

    def setUp(self):
        super().setUp()
        os.makedirs(os.path.join(self.home, "private"))
        self.put("a.txt", A_TXT)
        self.put("private/secret.txt", b"secret")

    def put(self, name, data):
        with open(os.path.join(self.home, name), "wb") as f:
            f.write(data)

    def content(self, name):
        with open(os.path.join(self.home, name), "rb") as f:
            return f.read()

    def exists(self, name):
        return os.path.exists(os.path.join(self.home, name))

    def start(self, setup="", **accounts):
        users = {"bob": self.account(VirtualDir=1, Dir0=self.home + "/|" + FLAGS_ALL + "|",
                                     Dir1=self.home + "/private/|" + FLAGS_NONE + "|")}
        users.update(accounts)
        self.write_users(users)
        self.start_server(setup=setup)

    def client(self, user="bob"):
        client = RawControl(self.port)
        self.assertEqual(client.login(user, "secret").code, 230)
        self.addCleanup(client.close)
        return client

    def final_reply(self, client):
        """The first reply that is not a preliminary one."""
        reply = client.reply()
        while reply.kind == 1:
            reply = client.reply()
        return reply

    def retr_ok(self, client, name, expected):
        """A plain passive download that must work."""
        data = client.open_pasv()
        self.assertEqual(client.command("RETR " + name).kind, 1)
        got = read_all(data)
        data.close()
        self.assertEqual(client.reply().code, 226)
        self.assertEqual(got, expected)


class RenameSequenceTest(HardeningCase):

    def test_rnto_needs_the_rnfr_just_before_it(self):
        self.put("existing.txt", b"keep me")
        self.start()
        c = self.client()
        self.assertEqual(c.command("RNFR a.txt").code, 350)
        self.assertEqual(c.command("RNTO b.txt").code, 250)
        self.assertEqual(self.content("b.txt"), A_TXT)
        self.assertFalse(self.exists("a.txt"))
        # The source was used up by the rename.
        self.assertEqual(c.command("RNTO c.txt").text, BAD_SEQUENCE)
        # (what happens between RNFR and RNTO, the reply it gets: a full
        # code or just its class)
        cases = [
            ("RNFR missing.txt", 550),
            ("RNFR private", 5),
            ("PWD", 257),
        ]
        for between, expected in cases:
            with self.subTest(between=between):
                self.assertEqual(c.command("RNFR b.txt").code, 350)
                reply = c.command(between)
                self.assertEqual(reply.code if expected >= 100 else reply.kind, expected, reply)
                self.assertEqual(c.command("RNTO c.txt").text, BAD_SEQUENCE)
                self.assertEqual(self.content("b.txt"), A_TXT)
                self.assertFalse(self.exists("c.txt"))
        self.assertEqual(self.content("private/secret.txt"), b"secret")
        # A failed RNTO consumes the source too.
        os.makedirs(os.path.join(self.home, "folder"))
        self.assertEqual(c.command("RNFR b.txt").code, 350)
        self.assertEqual(c.command("RNTO folder").code, 553)
        self.assertEqual(c.command("RNTO d.txt").text, BAD_SEQUENCE)
        self.assertEqual(self.content("b.txt"), A_TXT)
        self.assertEqual(self.content("existing.txt"), b"keep me")
        self.assertTrue(os.path.isdir(os.path.join(self.home, "folder")))
        self.assertFalse(self.exists("d.txt"))


class ConcurrentWriteTest(HardeningCase):

    def test_second_writer_is_refused_while_the_first_uploads(self):
        self.start()
        payload = os.urandom(1024 * 1024)
        half = len(payload) // 2
        big = os.path.join(self.home, "big.bin")
        one = self.client()
        data = one.open_pasv()
        self.assertEqual(one.command("STOR big.bin").kind, 1)
        data.sendall(payload[:half])
        end = time.monotonic() + 20
        while (not os.path.exists(big) or os.path.getsize(big) < half) and \
                time.monotonic() < end:
            time.sleep(0.05)
        self.assertEqual(os.path.getsize(big), half)
        for command in ("STOR", "APPE"):
            with self.subTest(command):
                other = self.client()
                intruder = other.open_pasv()
                reply = other.command(command + " big.bin")
                intruder.close()
                self.assertEqual(reply.text, BUSY)
                self.assertEqual(other.command("NOOP").code, 200)
        # Reading it meanwhile is fine.
        two = self.client()
        reader = two.open_pasv()
        self.assertEqual(two.command("RETR big.bin").kind, 1)
        read_all(reader)
        reader.close()
        self.assertEqual(two.reply().kind, 2)
        self.assertEqual(two.command("NOOP").code, 200)
        data.sendall(payload[half:])
        data.close()
        self.assertEqual(one.reply().code, 226)
        with open(big, "rb") as f:
            self.assertEqual(f.read(), payload)

    def test_restart_offset_far_past_the_end_writes_nothing(self):
        self.start()
        c = self.client()
        for command in ("STOR", "APPE"):
            for name, before in (("absent.bin", None), ("small.bin", b"0123456789")):
                with self.subTest(command=command, name=name):
                    path = os.path.join(self.home, name)
                    if os.path.exists(path):
                        os.remove(path)
                    if before is not None:
                        self.put(name, before)
                    data = c.open_pasv()
                    rest = c.command("REST 1000000000000")
                    reply = c.command("%s %s" % (command, name))
                    if reply.kind == 1:
                        data.sendall(b"x" * 100)
                        data.close()
                        reply = self.final_reply(c)
                    data.close()
                    if os.path.exists(path):
                        self.assertLess(os.path.getsize(path), 1000000)
                    if rest.code == 350:
                        # An accepted offset is refused at the transfer.
                        self.assertEqual(reply.kind, 5, reply)
                        self.assertEqual(self.content(name) if self.exists(name) else None,
                                         before)
                    self.assertEqual(c.command("NOOP").code, 200)
                    c.command("REST 0")


class AbortTest(HardeningCase):

    def test_abor_pipelined_before_the_data_connection(self):
        self.start()
        c = self.client()
        for command in (b"RETR a.txt", b"LIST"):
            with self.subTest(command=command):
                c.pasv()
                c.send_raw(command + b"\r\nABOR\r\n")
                replies = [c.reply()]
                while replies[-1].code not in (225, 226):
                    replies.append(c.reply())
                # Whatever the aborted transfer still answers comes before
                # the NOOP's reply.
                noop, late = c.noop_sync()
                replies += late
                self.assertEqual(noop.code, 200)
                self.assertNotIn("425 Data connection already in use.",
                                 [r.text for r in replies])
                self.retr_ok(c, "a.txt", A_TXT)


class ResetDataConnectionTest(HardeningCase):

    def test_upload_reset_by_the_client_is_a_failure(self):
        self.start()
        c = self.client()
        c.sock.settimeout(10)
        # Reset at once (the server may not have taken the connection yet:
        # then it never had one, 425) and after the server surely took it
        # and read from it (426). Never a success.
        for pause in (0, 0.3):
            with self.subTest(pause=pause):
                start = len(self.server.entries())
                data = c.open_pasv()
                self.assertEqual(c.command("STOR up.bin").kind, 1)
                data.sendall(b"u" * 65536)
                time.sleep(pause)
                reset_close(data)
                reply = c.reply()
                self.assertIn(reply.code, (425, 426) if pause == 0 else (426,), reply)
                self.assertTrue(self.server.wait_for(
                    lambda e: any("Upload Fail of" in x for x in e[start:])))
                self.assertFalse(any("File Uploaded" in e for e in self.server.entries()[start:]))
                self.assertEqual(c.command("NOOP").code, 200)

    def test_data_connection_reset_before_its_command_ends_the_transfer(self):
        self.start()
        c = self.client()
        c.sock.settimeout(10)
        early = c.open_pasv()
        reset_close(early)
        c.send_line("RETR a.txt")
        reply = self.final_reply(c)
        self.assertIn(reply.code, (425, 426), reply)
        c.sock.settimeout(20)
        self.retr_ok(c, "a.txt", A_TXT)


class LogInjectionTest(HardeningCase):

    def log_file(self):
        name = "log-%s.log" % datetime.date.today().isoformat()
        files = glob.glob(self.path("log-*.log"))
        self.assertEqual([os.path.basename(f) for f in files], [name])
        with open(files[0], "rb") as f:
            return f.read()

    def test_control_bytes_and_markup_in_a_user_name_are_shown_escaped(self):
        self.start(setup="ShowCommand=1\nLog=1\n")
        c = RawControl(self.port)
        self.addCleanup(c.close)
        c.send_raw(b"USER ev\ril}#FF0000{x\r\n")
        self.assertIn(c.reply().kind, (3, 5))
        c.command("PASS nope")
        self.assertEqual(c.command("USER mal#00FF00{ory").kind, 3)
        self.assertEqual(c.command("PASS nope").code, 530)
        c.command("QUIT")
        self.assertTrue(self.server.wait_for(
            lambda e: sum("127.0.0.1" in x and "MAL" in x and "KEYWORD" not in x
                          for x in e) >= 1))
        lines = list(self.server.lines)
        # Every line after the three start lines is one framed entry.
        self.assertEqual([l for l in lines[3:] if not ENTRY.match(l)], [])
        self.assertFalse([l for l in lines if l.startswith("il")])
        echo = [l for l in lines if "KEYWORD: USER" in l and "ev" in l]
        self.assertEqual(len(echo), 1, lines)
        self.assertIn(r"ev\x0Dil}#FF0000{x", echo[0])
        self.assertTrue([l for l in lines if "MAL#00FF00{ORY" in l and "KEYWORD" not in l],
                        lines)
        text = self.log_file()
        self.assertNotIn(b"\r", text)
        file_lines = text.split(b"\n")
        self.assertFalse([l for l in file_lines if l.startswith(b"il")])
        echoed = [l for l in file_lines if b"PARAMS: " in l and b"ev" in l and b"USER" in l]
        self.assertEqual(len(echoed), 1, file_lines)
        self.assertIn(rb"\x0D", echoed[0])
        self.assertIn(rb"\}\#FF0000\{", echoed[0])
        self.assertNotIn(b"}#FF0000{", echoed[0])
        # Nowhere in the file can the client's text open or close a group.
        for line in file_lines:
            self.assertNotIn(b"}#FF0000{", line)
            self.assertNotIn(b"l#00ff00{o", line.lower())


class UserSwitchDuringDownloadTest(HardeningCase):

    def test_the_download_stays_with_the_user_who_started_it(self):
        with open(os.path.join(self.home, "big.bin"), "wb") as f:
            f.write(os.urandom(20 * 1024 * 1024))
        self.start(alice=self.account(VirtualDir=1, Dir0=self.home + "/|" + FLAGS_DUS + "|"))
        c = self.client()
        data = c.open_pasv()
        self.assertEqual(c.command("RETR big.bin").kind, 1)
        data.recv(65536)
        c.send_line("USER alice")
        read_all(data)
        data.close()
        self.assertTrue(self.server.wait_for(
            lambda e: any("File Downloaded OK" in x or "Download Fail of" in x for x in e)))
        done = [e for e in self.server.entries()
                if "File Downloaded OK" in e or "Download Fail of" in e]
        self.assertEqual(len(done), 1, done)
        self.assertIn("BOB: ", done[0])
        self.assertNotIn("ALICE", done[0])


class NeighbourFolderTest(HardeningCase):
    """Folders beside the home that differ from it only in letter case or by
    a suffix are other folders: nothing of the account reaches them."""

    def setUp(self):
        super().setUp()
        self.others = {}
        for folder in ("Home", "HOME", "home2"):
            path = os.path.join(self.dir, folder)
            os.makedirs(path)
            with open(os.path.join(path, "other.txt"), "wb") as f:
                f.write(b"OTHER USER DATA")
            self.others[folder] = path
        self.outside = os.path.join(self.dir, "outside")
        os.makedirs(self.outside)
        with open(os.path.join(self.outside, "victim.txt"), "wb") as f:
            f.write(b"victim")
        os.symlink(self.outside, os.path.join(self.home, "linkdir"))
        os.symlink(os.path.join(self.outside, "victim.txt"), os.path.join(self.home, "link.txt"))

    def test_neighbours_and_planted_links_stay_out_of_reach(self):
        self.start()
        c = self.client()
        for folder, path in self.others.items():
            native = "C:" + path
            for command in ("RETR " + native + "/other.txt", "DELE " + native + "/other.txt",
                            "SIZE " + native + "/other.txt", "MLST " + native + "/other.txt",
                            "MFMT 20000101000000 " + native + "/other.txt",
                            "SITE CHMOD 777 " + native + "/other.txt", "MKD " + native + "/made",
                            "CWD " + native):
                with self.subTest(command=command):
                    if command.startswith("RETR"):
                        data = c.open_pasv()
                        reply = self.final_reply(c) if c.command(command).kind == 1 else None
                        data.close()
                        self.assertIsNone(reply, "the download started")
                    else:
                        self.assertIn(c.command(command).kind, (4, 5))
            for listing in ("NLST ../" + folder, "NLST /../" + folder, "LIST " + "C:" + path):
                with self.subTest(listing=listing):
                    data = c.open_pasv()
                    reply = c.command(listing)
                    got = read_all(data) if reply.kind == 1 else b""
                    data.close()
                    if reply.kind == 1:
                        self.final_reply(c)
                    self.assertNotIn(b"other.txt", got)
            with open(os.path.join(path, "other.txt"), "rb") as f:
                self.assertEqual(f.read(), b"OTHER USER DATA")
            self.assertFalse(os.path.exists(os.path.join(path, "made")))
        # A colon is part of a name: "../x:y" names nothing in the tree.
        data = c.open_pasv()
        reply = c.command("NLST ../x:y")
        got = read_all(data) if reply.kind == 1 else b""
        data.close()
        if reply.kind == 1:
            self.final_reply(c)
        self.assertEqual(got, b"")
        # Changes never follow a link planted in the tree.
        before = os.stat(self.outside)
        for command in ("SITE CHMOD 777 linkdir", "SITE CHMOD 606 link.txt",
                        "MFMT 19990101000000 link.txt", "SITE UTIME 19990101000000 link.txt"):
            with self.subTest(command=command):
                self.assertEqual(c.command(command).kind, 5)
        after = os.stat(self.outside)
        self.assertEqual((before.st_mode, before.st_mtime), (after.st_mode, after.st_mtime))
        self.assertNotEqual(os.stat(os.path.join(self.outside, "victim.txt")).st_mtime,
                            915148800)
        self.assertEqual(c.command("NOOP").code, 200)


class TreeRootsTest(HardeningCase):
    """The home, a link's target and a folder holding a no-access folder are
    never removed, renamed or changed."""

    def test_roots_stay_put(self):
        os.makedirs(os.path.join(self.home, "docs", "private"))
        self.put("docs/private/secret.txt", b"TOPSECRET")
        os.makedirs(os.path.join(self.home, "empty"))
        mp3 = os.path.join(self.dir, "mp3")
        os.makedirs(mp3)
        home = self.home + "/"
        self.write_users({"bob": self.account(
            VirtualDir=1, Dir0=home + "|" + FLAGS_ALL + "|",
            Dir1=home + "docs/private/|" + FLAGS_NONE + "|",
            Dir2=mp3 + "/|DU_EMRY_SV_|music")})
        self.start_server()
        c = self.client()
        for command in ("RMD /", "RMD .", "RNFR /", "RNFR ~/", "SITE CHMOD 777 /", "RNFR music",
                        "RNFR C:" + mp3, "RNFR docs", "RMD docs"):
            with self.subTest(command=command):
                self.assertEqual(c.command(command).kind, 5)
                self.assertEqual(c.command("RNTO moved").text, BAD_SEQUENCE)
        self.assertTrue(os.path.isdir(self.home))
        self.assertTrue(os.path.isdir(mp3))
        self.assertEqual(self.content("docs/private/secret.txt"), b"TOPSECRET")
        self.assertEqual(c.command("RNFR empty").code, 350)
        self.assertEqual(c.command("RNTO empty2").code, 250)


class LocalPathAccountTest(HardeningCase):
    def test_the_paths_pwd_shows_work_in_every_command(self):
        os.makedirs(os.path.join(self.home, "pub"))
        self.put("pub/b.txt", b"bee")
        self.start(carol=self.account(Dir0=self.home + "/|" + FLAGS_ALL + "|"))
        c = self.client("carol")
        pwd = c.command("PWD").text.split('"')[1]
        self.assertEqual(pwd, self.home + "/")
        self.assertEqual(c.command("SIZE " + pwd + "a.txt").text, "213 %d" % len(A_TXT))
        self.assertEqual(c.command("SIZE /pub/b.txt").text, "213 3")
        self.retr_ok(c, pwd + "pub/b.txt", b"bee")
        data = c.open_pasv()
        self.assertEqual(c.command("NLST " + pwd + "pub").kind, 1)
        names = read_all(data).decode().split()
        data.close()
        self.assertEqual(c.reply().code, 226)
        self.assertEqual(names, [pwd + "pub/b.txt"])


class LongReplyTest(HardeningCase):
    def test_multi_line_replies_always_end_with_their_last_line(self):
        self.start()
        c = self.client()
        help_reply = c.command("HELP")
        self.assertEqual(help_reply.code, 214)
        self.assertTrue(help_reply.text.endswith("214 Help OK."), help_reply.text)
        # Every line goes out whole, however long the name in it.
        name = "n" * 255
        self.put(name, b"x")
        mlst = c.command("MLST " + name)
        self.assertEqual(mlst.code, 250)
        self.assertEqual(mlst.lines[0], "250-Listing " + name)
        self.assertTrue(mlst.lines[1].endswith("; " + name), mlst.text)
        self.assertEqual(mlst.lines[-1], "250 End")
        self.assertEqual(c.command("NOOP").code, 200)


class LinkTargetTest(HardeningCase):

    def test_failures_inside_a_link_name_the_file_as_the_client_did(self):
        os.mkdir(self.path("mp3"))
        self.start(carl=self.account(VirtualDir=1, Dir0=self.home + "/|" + FLAGS_ALL + "|",
                                     Dir1=self.path("mp3") + "/|" + FLAGS_LINK + "|music"))
        c = self.client("carl")
        data = c.open_pasv()
        replies = [c.command("RETR music/missing.txt")]
        if replies[0].kind == 1:
            replies.append(c.reply())
        data.close()
        self.assertEqual(replies[-1].kind, 5, replies)
        self.assertIn("music/missing.txt", replies[-1].text)
        for line in ("SIZE music/missing.txt", "DELE music/missing.txt",
                     "MDTM music/missing.txt"):
            reply = c.command(line)
            replies.append(reply)
            self.assertIn(reply.kind, (4, 5), reply)
        name = os.path.basename(self.dir)
        self.assertEqual([r.text for r in replies if name in r.text], [])
        self.assertEqual(c.command("NOOP").code, 200)


class ListingFilterTest(HardeningCase):

    def test_no_access_folders_hide_only_themselves(self):
        for folder in ("ro", "rock", "rocket"):
            os.mkdir(os.path.join(self.home, folder))
        self.put("roc", b"c")
        self.put("priv", b"beside private")
        self.start(dave=self.account(
            VirtualDir=1, Dir0=self.home + "/|" + FLAGS_DUS + "|",
            Dir1=self.home + "/rocket/|" + FLAGS_NONE + "|",
            Dir2=self.home + "/private/|" + FLAGS_NONE + "|"))
        ftp = ftplib.FTP()
        ftp.connect("127.0.0.1", self.port, timeout=20)
        ftp.login("dave", "secret")
        lines = []
        ftp.retrlines("LIST", lines.append)
        listed = {l.rsplit(" ", 1)[-1] for l in lines}
        named = set(ftp.nlst())
        for names in (listed, named):
            with self.subTest(names=sorted(names)):
                for shown in ("ro", "rock", "roc", "priv", "a.txt"):
                    self.assertIn(shown, names)
                for hidden in ("rocket", "private"):
                    self.assertNotIn(hidden, names)
        got = io.BytesIO()
        ftp.retrbinary("RETR priv", got.write)
        self.assertEqual(got.getvalue(), b"beside private")
        ftp.quit()


if __name__ == "__main__":
    import unittest
    unittest.main()
