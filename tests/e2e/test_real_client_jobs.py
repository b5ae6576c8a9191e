"""Jobs real clients run that stopped half-way: long paths, modes a mirror
copies, write-then-rename uploads, names with colons or trailing blanks,
listings of what is not there, text in ASCII mode, and the RFC commands
curl sends. Each case uses the client that showed the fault."""
import ftplib
import io
import json
import os
import pwd
import shutil
import stat
import subprocess
import tempfile
import unittest

from test_real_clients import ClientTestCase, read, run, tree_state, write_files

JS_CLIENTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "js")

# A tree whose longest path is past 300 bytes below the mirror's target
# (each name well below the 255 bytes one name may have).
LONG_TREE = {
    "a" * 100 + "/" + "b" * 100 + "/" + "c" * 90 + "/" + "f" * 20 + ".txt": b"deep down\n",
    "a" * 100 + "/short.txt": b"one level\n",
    "top.txt": b"at the top\n",
}


def modes(root):
    """{relative path: permission bits} of everything under root."""
    found = {}
    for here, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(here, name)
            found[os.path.relpath(path, root)] = stat.S_IMODE(os.lstat(path).st_mode)
    return found


class LongPathTest(ClientTestCase):
    def test_lftp_mirrors_a_tree_with_a_300_byte_path_both_ways(self):
        source = self.path("source")
        write_files(source, LONG_TREE)
        self.start(VirtualDir=1)
        up = self.lftp(['mirror -R "%s" target' % source])
        self.assertEqual(up.returncode, 0, up.stderr)
        target = os.path.join(self.home, "target")
        self.assertEqual(tree_state(target), tree_state(source))
        self.assertGreater(max(len(p) for p in tree_state(target)[0]), 300)
        back = self.path("back")
        down = self.lftp(['mirror target "%s"' % back])
        self.assertEqual(down.returncode, 0, down.stderr)
        self.assertEqual(tree_state(back), tree_state(source))
        # Sizes, times and deletes reach the deep file too.
        deep = "target/" + next(p for p in LONG_TREE if p.endswith("f.txt"))
        ftp = self.login("bob")
        try:
            self.assertEqual(ftp.size(deep), 10)
            self.assertTrue(ftp.sendcmd("MDTM " + deep).startswith("213 "))
            ftp.delete(deep)
        finally:
            ftp.quit()
        self.assertFalse(os.path.exists(os.path.join(self.home, deep)))


class ListedModesTest(ClientTestCase):
    """lftp's LIST-based mirror gives its copies the modes the listing
    shows: they must be the real ones, or the copied folders cannot be
    entered by the user who made them."""

    def test_lftp_list_mirror_by_an_ordinary_user_leaves_usable_folders(self):
        tree = os.path.join(self.home, "tree")
        write_files(tree, {"open/inner/x.txt": b"x\n", "closed/y.txt": b"y\n",
                           "script.sh": b"#!/bin/sh\n"})
        for name, mode in (("closed", 0o750), ("closed/y.txt", 0o640), ("script.sh", 0o755),
                           ("open", 0o755), ("open/inner", 0o755), ("open/inner/x.txt", 0o644)):
            os.chmod(os.path.join(tree, name), mode)
        self.start(VirtualDir=1)
        # The copy is made by an unprivileged user: root would enter any folder.
        work = tempfile.mkdtemp(prefix="brevant-mirror-")
        self.addCleanup(shutil.rmtree, work, True)
        user = self.unprivileged(work)
        back = os.path.join(work, "back")
        got = run(["lftp", "-c", "; ".join([
            "set cmd:fail-exit yes", "set net:max-retries 1", "set net:timeout 20",
            "set ftp:use-mlsd off", "set ftp:list-options -a",
            "open -u bob,secret ftp://127.0.0.1:%d" % self.port, 'mirror tree "%s"' % back])],
            cwd=work, env=dict(os.environ, HOME=work), preexec_fn=user)
        self.assertEqual(got.returncode, 0, got.stderr)
        self.assertEqual(tree_state(back), tree_state(tree))
        self.assertEqual(modes(back), modes(tree))

    def unprivileged(self, folder):
        """A function that makes the child an ordinary user owning `folder`
        (nothing to do when the tests already run as one)."""
        if os.geteuid() != 0:
            return None
        nobody = pwd.getpwnam("nobody")
        os.chown(folder, nobody.pw_uid, nobody.pw_gid)

        def drop():
            os.setgroups([])
            os.setgid(nobody.pw_gid)
            os.setuid(nobody.pw_uid)
            os.umask(0o022)
        return drop


class RenameOverTest(ClientTestCase):
    def test_lftp_temp_file_upload_replaces_the_old_file(self):
        write_files(self.home, {"report.txt": b"old report\n", "kept.txt": b"kept\n"})
        write_files(self.dir, {"new.txt": b"the new report\n"})
        # bob may delete at home; carol may upload and rename but not delete.
        self.write_users({"bob": self.account(VirtualDir=1),
                          "carol": self.account(VirtualDir=1,
                                                Dir0=self.home + "/|DU__MRY_S__|")})
        self.start_server()
        temp = ["set xfer:use-temp-file yes"]
        got = self.lftp(["put new.txt -o report.txt"], settings=temp)
        self.assertEqual(got.returncode, 0, got.stderr)
        self.assertEqual(read(os.path.join(self.home, "report.txt")), b"the new report\n")
        self.assertEqual(sorted(os.listdir(self.home)), ["kept.txt", "report.txt"])
        # Without the right to delete it, the old file stays.
        refused = run(["lftp", "-c", "; ".join([
            "set cmd:fail-exit yes", "set net:max-retries 1", "set xfer:use-temp-file yes",
            "open -u carol,secret ftp://127.0.0.1:%d" % self.port, "put new.txt -o kept.txt"])],
            cwd=self.dir)
        self.assertNotEqual(refused.returncode, 0)
        self.assertIn("553", refused.stderr)
        self.assertEqual(read(os.path.join(self.home, "kept.txt")), b"kept\n")


@unittest.skipUnless(shutil.which("rclone"), "rclone is not installed")
class ColonNameTest(ClientTestCase):
    def test_rclone_copies_names_with_colons_both_ways(self):
        source = self.path("source")
        write_files(source, {"12:30 notes.txt": b"lunch\n",
                             "backup-2024-01-31T10:00:00.tar": b"tar bytes\n",
                             "2024-01-31T10:00/a:b.txt": b"inside\n"})
        self.start(VirtualDir=1)
        env = dict(os.environ, RCLONE_CONFIG=self.path("rclone.conf"))
        obscured = run(["rclone", "obscure", "secret"], env=env).stdout.strip()
        remote = ":ftp,host=127.0.0.1,port=%d,user=bob,pass=%s:" % (self.port, obscured)
        options = ["--retries", "1", "--low-level-retries", "1", "--contimeout", "20s"]
        up = run(["rclone", "copy", source, remote + "/colons"] + options, env=env)
        self.assertEqual(up.returncode, 0, up.stderr)
        self.assertEqual(tree_state(os.path.join(self.home, "colons")), tree_state(source))
        back = self.path("back")
        down = run(["rclone", "copy", remote + "/colons", back] + options, env=env)
        self.assertEqual(down.returncode, 0, down.stderr)
        self.assertEqual(tree_state(back), tree_state(source))


class TrailingBlankTest(ClientTestCase):
    def test_a_name_made_with_a_trailing_blank_is_reached_in_that_spelling(self):
        self.start(VirtualDir=1)
        ftp = self.login("bob")
        try:
            self.assertEqual(ftp.sendcmd("MKD trail "), '257 "/trail " directory created.')
            self.assertTrue(os.path.isdir(os.path.join(self.home, "trail ")))
            self.assertTrue(ftp.sendcmd("CWD trail ").startswith("250 "))
            self.assertEqual(ftp.pwd(), "/trail /")
            ftp.storbinary("STOR name ", io.BytesIO(b"blank at the end"))
            self.assertEqual(ftp.size("name "), 16)
            got = io.BytesIO()
            ftp.retrbinary("RETR name ", got.write)
            self.assertEqual(got.getvalue(), b"blank at the end")
            self.assertEqual(ftp.nlst(), ["name "])
            ftp.delete("name ")
            ftp.cwd("..")
            self.assertTrue(ftp.sendcmd("RMD trail ").startswith("250 "))
            self.assertFalse(os.path.exists(os.path.join(self.home, "trail ")))
        finally:
            ftp.quit()


@unittest.skipUnless(shutil.which("node") and
                     os.path.isdir(os.path.join(JS_CLIENTS, "node_modules", "basic-ftp")),
                     "Node's basic-ftp is not installed (scripts/install-deps.sh installs it)")
class BasicFtpListTest(ClientTestCase):
    def test_listing_what_is_not_there_fails(self):
        write_files(self.home, {"a.txt": b"a", "pub/b.txt": b"b"})
        self.start(VirtualDir=1)
        # First and after a listing that worked: basic-ftp tries MLSD, then
        # LIST, so both must refuse.
        got = run(["node", os.path.join(JS_CLIENTS, "list_paths.js"), str(self.port), "bob",
                   "secret", "missing", "pub", "missing", "pub/none", "a.txt"])
        self.assertEqual(got.returncode, 0, got.stderr)
        results = [json.loads(line) for line in got.stdout.splitlines()]
        self.assertEqual([(r["path"], r["ok"], r.get("code")) for r in results],
                         [("missing", False, 550), ("pub", True, None), ("missing", False, 550),
                          ("pub/none", False, 550), ("a.txt", False, 501)])
        self.assertEqual(results[1]["names"], ["b.txt"])


@unittest.skipUnless(shutil.which("perl"), "perl is not installed")
class NetFtpAsciiTest(ClientTestCase):
    SCRIPT = r"""
use strict; use Net::FTP;
my ($port, $dir) = @ARGV;
my $ftp = Net::FTP->new("127.0.0.1", Port => $port, Timeout => 20) or die "connect: $@";
$ftp->login("bob", "secret") or die "login: " . $ftp->message;
# ASCII, Net::FTP's default: CR LF on the wire.
$ftp->put("$dir/text.txt", "text.txt") or die "put: " . $ftp->message;
$ftp->get("text.txt", "$dir/ascii-back.txt") or die "get: " . $ftp->message;
$ftp->binary or die "binary: " . $ftp->message;
$ftp->put("$dir/crlf.txt", "crlf.txt") or die "put binary: " . $ftp->message;
$ftp->get("text.txt", "$dir/binary-back.txt") or die "get binary: " . $ftp->message;
$ftp->quit;
"""

    def test_text_uploaded_in_ascii_mode_is_stored_with_lf(self):
        text = b"first line\nsecond line\n\nlast line\n"
        write_files(self.dir, {"text.txt": text, "crlf.txt": b"kept\r\nas is\r\n"})
        self.start(VirtualDir=1)
        got = run(["perl", "-e", self.SCRIPT, str(self.port), self.dir])
        self.assertEqual(got.returncode, 0, got.stderr)
        self.assertEqual(read(os.path.join(self.home, "text.txt")), text)
        self.assertEqual(read(self.path("ascii-back.txt")), text)
        self.assertEqual(read(self.path("binary-back.txt")), text)
        self.assertEqual(read(os.path.join(self.home, "crlf.txt")), b"kept\r\nas is\r\n")


class CurlQuoteTest(ClientTestCase):
    def test_stat_xcwd_and_allo_answer_as_rfc_959_says(self):
        write_files(self.home, {"pub/data.txt": b"data\n"})
        self.start(VirtualDir=1)
        out = self.path("data.txt")
        got = run(["curl", "-sS", "-v", "--max-time", "60", "-Q", "STAT", "-Q", "XCWD pub",
                   "-Q", "ALLO 5", "-Q", "STAT data.txt", "-Q", "XCUP", "-o", out,
                   "ftp://bob:secret@127.0.0.1:%d/pub/data.txt" % self.port])
        self.assertEqual(got.returncode, 0, got.stderr)
        self.assertEqual(read(out), b"data\n")
        replies = [l[2:] for l in got.stderr.splitlines() if l.startswith("< ")]
        status = replies[replies.index("211-Status of this session:"):]
        self.assertIn(" Logged in as bob", status)
        self.assertIn(" TYPE: ASCII", status)
        self.assertIn(" No data connection", status)
        self.assertIn('250 CWD command successful. "/pub/" is current directory.', replies)
        self.assertIn("202 ALLO command ignored.", replies)
        listed = replies[replies.index("213-Status of data.txt:") + 1]
        self.assertTrue(listed.startswith(" -rw") and listed.endswith(" data.txt"), listed)
        self.assertIn('250 CWD command successful. "/" is current directory.', replies)


if __name__ == "__main__":
    unittest.main()
