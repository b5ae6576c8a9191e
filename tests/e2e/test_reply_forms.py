"""The reply forms clients parse, one table: STOU's 150 and 226, MLSD and
MLST refusals and facts, CWD refusals, REST and TYPE arguments, HELP and
STAT, and what STAT shows of names that hold line breaks."""
import os
import re

from raw_client import RawControl, read_all
from server_harness import ServerTestCase

# bob may do anything at home but enter private/.
FLAGS_ALL = "DU_EMRY_S__"
FLAGS_NONE = "__A________"

# (command, reply: the whole text as a regular expression; lines of a
# multi-line reply joined with "\n"). Rows run in order in one session.
REPLIES = [
    # MLSD names a folder: a file is a wrong argument, nothing a missing one.
    ("MLSD missing", r"550 'missing': no such file or directory\."),
    ("MLSD a.txt", r"501 'a\.txt': not a directory\."),
    ("MLSD private", r"550 'private': no such file or directory\."),
    # MLST names one item as it stands ("*" is a character here), with perm.
    ("MLST missing", r"550 'missing': no such file or directory\."),
    ("MLST star*.txt",
     r"250-Listing star\*\.txt\n type=file;size=4;modify=\d{14};perm=rawdf;unique=[0-9a-f]+; "
     r"star\*\.txt\n250 End"),
    ("MLST pub", r"250-Listing pub\n type=dir;modify=\d{14};perm=elcmdf;unique=[0-9a-f]+; pub\n"
                 r"250 End"),
    ("MLST private/secret.txt", r"550 .*"),
    # CWD: what is not there or closed is 550; what is no path stays 501.
    ("CWD missing", r"550 CWD failed\. No permission"),
    ("CWD a.txt", r"550 CWD failed\. No permission"),
    ("CWD private", r"550 CWD failed\. No permission"),
    ("CWD ../x", r"501 CWD failed\. Cannot accept relative path using dot notation"),
    ("CWD //server/share", r"501 CWD failed\. Cannot accept UNC path"),
    ("CWD " + "n" * 256, r"501 CWD failed\. File name too long"),
    ("XCWD pub", r'250 CWD command successful\. "/pub/" is current directory\.'),
    ("XCUP", r'250 CWD command successful\. "/" is current directory\.'),
    # TYPE and REST: offsets only in binary mode, never negative.
    ("TYPE L 8", r"200 Type set to L 8\."),
    ("REST -1", r"501 Syntax error in parameter: '-1' is a negative offset\."),
    ("REST x", r"501 Syntax error in parameter: 'x' is not a valid integer value\."),
    ("REST 0", r"350 Restarting at 0\."),
    ("TYPE A", r"200 Type set to A\."),
    ("REST 10", r"504 REST not supported in ASCII mode; use TYPE I\."),
    ("REST 0", r"350 Restarting at 0\."),
    ("SIZE a.txt", r"213 3"),  # the size on disk, whatever the type
    ("TYPE I", r"200 Type set to I\."),
    ("ALLO 1000", r"202 ALLO command ignored\."),
    ("HELP OVER", r"502 Unknown command OVER\."),
    ("HELP XCUP", r"214 XCUP is a recognized command\."),
    ("STAT", r"211-Status of this session:\n Connected from 127\.0\.0\.1\n Logged in as bob\n"
             r" TYPE: BINARY\n No data connection\n211 End of status"),
    ("STAT a.txt", r"213-Status of a\.txt:\n -rw-r--r--   1 ftp      ftp  +3 \w{3} \d\d [ \d:]{5} "
                   r"a\.txt\n213 End of status"),
    ("STAT missing", r"550 'missing': no such file or directory\."),
]


class ReplyFormTest(ServerTestCase):
    def setUp(self):
        super().setUp()
        os.makedirs(os.path.join(self.home, "private"))
        os.makedirs(os.path.join(self.home, "pub"))
        for name, data in (("a.txt", b"abc"), ("star*.txt", b"star"),
                           ("private/secret.txt", b"secret")):
            with open(os.path.join(self.home, name), "wb") as f:
                f.write(data)
        os.chmod(os.path.join(self.home, "a.txt"), 0o644)
        self.write_users({"bob": self.account(
            VirtualDir=1, Dir0=self.home + "/|" + FLAGS_ALL + "|",
            Dir1=self.home + "/private/|" + FLAGS_NONE + "|")})
        self.start_server()
        self.c = RawControl(self.port)
        self.addCleanup(self.c.close)
        self.assertEqual(self.c.login("bob", "secret").code, 230)

    def test_reply_table(self):
        for command, pattern in REPLIES:
            with self.subTest(command=command):
                reply = self.c.command(command)
                self.assertRegex(reply.text, "^" + pattern + "$")

    def test_help_lists_the_commands_clients_may_send(self):
        words = " ".join(self.c.command("HELP").lines[1:-1]).split()
        for keyword in ("XCWD", "XCUP", "ALLO", "STAT", "MLSD", "STOU"):
            self.assertIn(keyword, words)
        self.assertNotIn("OVER", words)

    def test_stou_names_its_file_and_ends_with_226(self):
        data = self.c.open_pasv()
        first = self.c.command("STOU")
        match = re.fullmatch(r"150 FILE: (FTP\w{6})", first.text)
        self.assertIsNotNone(match, first)
        data.sendall(b"unique")
        data.close()
        last = self.c.reply()
        self.assertEqual(last.text, "226 '%s': file created." % match.group(1))
        with open(os.path.join(self.home, match.group(1)), "rb") as f:
            self.assertEqual(f.read(), b"unique")

    def test_names_with_line_breaks_cannot_end_a_stat_reply(self):
        # A local user may put any byte in a name: a line break in one
        # starts a line of the reply, but never one a client takes for its end.
        for name in ("evil\r\n213 End of status", "bad\n213 x", "esc\x1b[2J"):
            with open(os.path.join(self.home, "pub", name), "wb") as f:
                f.write(b"x")
        reply = self.c.command("STAT pub")
        self.assertEqual(reply.code, 213)
        self.assertEqual(reply.lines[-1], "213 End of status")
        for line in reply.lines[1:-1]:
            self.assertTrue(line.startswith(" "), line)
            self.assertNotIn("\x1b", line)
        self.assertEqual(self.c.command("NOOP").text, "200 NOOP Command okay.")

    def test_stat_during_a_transfer_reports_it(self):
        with open(os.path.join(self.home, "big.bin"), "wb") as f:
            f.truncate(64 * 1024 * 1024)
        data = self.c.open_pasv()
        self.assertEqual(self.c.command("RETR big.bin").code, 150)
        self.assertTrue(data.recv(4096))
        status = self.c.command("STAT")
        self.assertEqual(status.code, 211)
        self.assertIn(" Data connection open: a transfer is running", status.text)
        self.assertEqual(self.c.command("STAT pub").code, 450)
        self.assertEqual(self.c.command("ABOR").code, 426)
        self.assertEqual(self.c.reply().code, 226)
        data.close()
