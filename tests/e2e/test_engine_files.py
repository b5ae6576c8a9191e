"""Listings and the file commands against the engine's own behaviour."""
import ftplib
import os
import time

from harness import EngineTestCase


def native(path):
    return "C:" + path.replace("/", "\\")


class ListingTest(EngineTestCase):
    def test_list_lines_for_files_programs_directories_and_years(self):
        now = time.time()
        this_year = time.localtime(now).tm_year
        wanted = {
            "plain.txt": (1234, 0o644, time.mktime((this_year, 3, 5, 9, 7, 0, 0, 0, -1))),
            "ro.txt": (10, 0o444, time.mktime((this_year - 2, 11, 30, 23, 59, 0, 0, 0, -1))),
            "RUN.EXE": (5, 0o644, time.mktime((this_year, 1, 1, 0, 1, 0, 0, 0, -1))),
            "tool.bat": (7, 0o444, time.mktime((this_year - 5, 7, 4, 12, 0, 0, 0, 0, -1))),
            "run.sh": (3, 0o5750, time.mktime((this_year, 1, 1, 0, 1, 0, 0, 0, -1))),
        }
        for name, (size, mode, mtime) in wanted.items():
            with open(self.path(name), "wb") as f:
                f.write(b"z" * size)
            os.chmod(self.path(name), mode)
            os.utime(self.path(name), (mtime, mtime))
        os.mkdir(self.path("sub"))
        os.chmod(self.path("sub"), 0o2750)
        old = time.mktime((this_year - 1, 2, 9, 8, 0, 0, 0, 0, -1))
        os.utime(self.path("sub"), (old, old))
        with open(self.path(".hidden"), "w") as f:
            f.write("h")
        ftp = self.connect()
        lines = []
        ftp.retrlines("LIST", lines.append)
        owner = "   1 ftp      ftp  "
        # The modes on disk as "ls -l" shows them, whatever the names.
        expected = {
            "plain.txt": "-rw-r--r--" + owner + "%11d " % 1234 + "Mar 05 09:07 plain.txt",
            "ro.txt": "-r--r--r--" + owner + "%11d " % 10 + "Nov 30 %5d ro.txt" % (this_year - 2),
            "RUN.EXE": "-rw-r--r--" + owner + "%11d " % 5 + "Jan 01 00:01 RUN.EXE",
            "tool.bat": "-r--r--r--" + owner + "%11d " % 7 + "Jul 04 %5d tool.bat" % (this_year - 5),
            "run.sh": "-rwsr-x--T" + owner + "%11d " % 3 + "Jan 01 00:01 run.sh",
            "sub": "drwxr-s---" + owner + "%11d " % 0 + "Feb 09 %5d sub" % (this_year - 1),
        }
        by_name = {line.rsplit(" ", 1)[-1]: line for line in lines}
        for name, line in expected.items():
            self.assertEqual(by_name.get(name), line, name)
        self.assertNotIn(".hidden", by_name)
        self.assertTrue(by_name["."].startswith("drwx"))
        self.assertTrue(by_name[".."].startswith("d"))
        # Dot-files only when asked for, as on other Linux servers; names
        # never hold "." or "..".
        names = ftp.nlst()
        self.assertNotIn(".hidden", names)
        self.assertNotIn(".", names)
        self.assertIn("plain.txt", names)
        self.assertIn(".hidden", ftp.nlst("-a"))
        detailed = []
        ftp.retrlines("LIST -a", detailed.append)
        self.assertIn(".hidden", [l.rsplit(" ", 1)[-1] for l in detailed])
        ftp.quit()

    def test_empty_directory_and_missing_pattern(self):
        os.mkdir(self.path("empty"))
        ftp = self.connect()
        ftp.cwd("empty")
        lines = []
        ftp.retrlines("LIST", lines.append)
        self.assertEqual(lines, [native(self.home) + "\\empty\\*.* not found"])
        with self.assertRaises(ftplib.error_temp) as failed:
            ftp.sendcmd("LIST E:")
        self.assertEqual(str(failed.exception), "451 Failed: No current dir for 'E:'.")
        ftp.quit()


class FileCommandTest(EngineTestCase):
    host_args = ["--refuse-dele", "0"]

    def test_rename_files_and_directories(self):
        root = native(self.home)
        with open(self.path("a.txt"), "w") as f:
            f.write("a")
        with open(self.path("taken.txt"), "w") as f:
            f.write("t")
        os.mkdir(self.path("d1"))
        os.mkdir(self.path("d2"))
        ftp = self.connect()
        # A file where the account may delete is replaced ("write, then
        # rename over the old one").
        with open(self.path("new.txt"), "w") as f:
            f.write("n")
        self.assertEqual(ftp.sendcmd("RNFR new.txt"), "350 File exists, ready for destination name.")
        self.assertEqual(ftp.sendcmd("RNTO taken.txt"),
                         "250 File '%s\\new.txt' renamed to '%s\\taken.txt'." % (root, root))
        with open(self.path("taken.txt")) as f:
            self.assertEqual(f.read(), "n")
        self.assertFalse(os.path.exists(self.path("new.txt")))
        # A folder is never replaced, nor replaces a file.
        ftp.sendcmd("RNFR a.txt")
        with self.assertRaises(ftplib.error_perm) as folder:
            ftp.sendcmd("RNTO d1")
        self.assertEqual(str(folder.exception), "553 '%s\\d1': file already exists." % root)
        # A failed RNTO used up its source.
        with self.assertRaises(ftplib.error_perm) as no_source:
            ftp.sendcmd("RNTO b.txt")
        self.assertEqual(str(no_source.exception), "503 Bad sequence of commands.")
        ftp.sendcmd("RNFR d1")
        with self.assertRaises(ftplib.error_perm) as over_file:
            ftp.sendcmd("RNTO taken.txt")
        self.assertTrue(str(over_file.exception).startswith("553 "))
        self.assertTrue(os.path.isfile(self.path("taken.txt")))
        ftp.sendcmd("RNFR a.txt")
        self.assertEqual(ftp.sendcmd("RNTO b.txt"),
                         "250 File '%s\\a.txt' renamed to '%s\\b.txt'." % (root, root))
        self.assertTrue(os.path.exists(self.path("b.txt")))
        ftp.sendcmd("RNFR d1")
        with self.assertRaises(ftplib.error_perm) as dir_taken:
            ftp.sendcmd("RNTO d2")
        self.assertTrue(str(dir_taken.exception).startswith("553 "))
        ftp.sendcmd("RNFR d1")
        self.assertEqual(ftp.sendcmd("RNTO d3"),
                         "250 File '%s\\d1' renamed to '%s\\d3'." % (root, root))
        self.assertTrue(os.path.isdir(self.path("d3")))
        with self.assertRaises(ftplib.error_perm) as missing:
            ftp.sendcmd("RNFR nothing")
        self.assertEqual(str(missing.exception),
                         "550 '%s\\nothing': no such file or directory." % root)
        with self.assertRaises(ftplib.error_perm) as empty:
            ftp.sendcmd("RNFR")
        self.assertEqual(str(empty.exception), "501 Syntax error is parameter.")
        ftp.quit()
        fresh = self.connect()
        with self.assertRaises(ftplib.error_perm) as no_source:
            fresh.sendcmd("RNTO x")
        self.assertEqual(str(no_source.exception), "503 Bad sequence of commands.")
        fresh.quit()

    def test_dele_size_and_mdtm(self):
        root = native(self.home)
        with open(self.path("f.bin"), "wb") as f:
            f.write(b"12345")
        os.utime(self.path("f.bin"), (1700000000, 1700000000))
        os.mkdir(self.path("dir"))
        ftp = self.connect(login=False)
        # Before login nothing can be probed.
        with self.assertRaises(ftplib.error_perm) as hidden:
            ftp.sendcmd("MDTM " + root + "\\f.bin")
        self.assertEqual(str(hidden.exception),
                         "550 '%s\\f.bin': no such file or directory." % root)
        ftp.login(self.user, self.password)
        self.assertEqual(ftp.sendcmd("MDTM f.bin"), "213 20231114221320.000")
        self.assertEqual(ftp.sendcmd("SIZE f.bin"), "213 5")
        for cmd, reply in (("SIZE dir", "550 Command failed: File not found."),
                           ("MDTM", "501 Syntax error in MDTM parameter."),
                           ("MDTM nope", "550 '%s\\nope': no such file or directory." % root),
                           ("DELE nope", "550 '%s\\nope': no such file or directory." % root),
                           ("DELE", "501 Syntax error in parameter.")):
            with self.subTest(cmd=cmd):
                with self.assertRaises(ftplib.error_perm) as refused:
                    ftp.sendcmd(cmd)
                self.assertEqual(str(refused.exception), reply)
        self.assertEqual(ftp.sendcmd("DELE f.bin"), "250 File '%s\\f.bin' deleted." % root)
        self.assertFalse(os.path.exists(self.path("f.bin")))
        ftp.quit()


class RefusedDeleteTest(EngineTestCase):
    host_args = ["--refuse-dele", "1"]

    def test_host_refusal_deletes_nothing(self):
        with open(self.path("keep.txt"), "w") as f:
            f.write("k")
        ftp = self.connect()
        with self.assertRaises(ftplib.error_perm) as refused:
            ftp.sendcmd("DELE keep.txt")
        self.assertEqual(str(refused.exception), "550 Permission denied.")
        self.assertTrue(os.path.exists(self.path("keep.txt")))
        # Nor is it replaced by a rename where it may not be deleted.
        with open(self.path("new.txt"), "w") as f:
            f.write("n")
        ftp.sendcmd("RNFR new.txt")
        with self.assertRaises(ftplib.error_perm) as taken:
            ftp.sendcmd("RNTO keep.txt")
        self.assertEqual(str(taken.exception),
                         "553 '%s\\keep.txt': file already exists." % native(self.home))
        with open(self.path("keep.txt")) as f:
            self.assertEqual(f.read(), "k")
        ftp.quit()
