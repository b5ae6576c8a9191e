"""Python's ftplib logs in, moves around and manages directories."""
import ftplib
import os
import socket

from harness import EngineTestCase


class SessionTest(EngineTestCase):
    def test_login_move_create_and_remove(self):
        ftp = self.connect()
        start = ftp.pwd()
        self.assertEqual(start, "C:" + self.home + "/")
        self.assertEqual(ftp.sendcmd("MKD pub"),
                         '257 "C:' + self.home + '/pub" directory created.')
        self.assertTrue(os.path.isdir(self.path("pub")))
        ftp.cwd("pub")
        self.assertEqual(ftp.pwd(), start + "pub/")
        ftp.mkd("inner")
        self.assertTrue(os.path.isdir(self.path("pub", "inner")))
        ftp.cwd("..")
        self.assertEqual(ftp.pwd(), start)
        with self.assertRaises(ftplib.error_perm) as refused:
            ftp.cwd("../x")
        self.assertIn("Cannot accept relative path using dot notation", str(refused.exception))
        ftp.rmd("pub/inner")
        self.assertFalse(os.path.exists(self.path("pub", "inner")))
        ftp.rmd("pub")
        self.assertFalse(os.path.exists(self.path("pub")))
        self.assertEqual(ftp.sendcmd("SYST"), "215 UNIX Type: L8")
        self.assertEqual(ftp.voidcmd("TYPE I"), "200 Type set to I.")
        self.assertEqual(ftp.quit(), "221 Goodbye!")

    def test_wrong_password_and_gate(self):
        ftp = self.connect(login=False)
        with self.assertRaises(ftplib.error_perm) as refused:
            ftp.login(self.user, "wrong")
        self.assertEqual(str(refused.exception), "530 Login incorrect.")
        with self.assertRaises(ftplib.error_perm) as gated:
            ftp.pwd()
        self.assertEqual(str(gated.exception), "530 Please login with USER and PASS.")
        ftp.login(self.user, self.password)
        ftp.quit()

    def test_server_survives_garbage_and_keeps_serving(self):
        junk = socket.create_connection(("127.0.0.1", self.port))
        junk.sendall(b"\x00\xff\xfe\r\n" * 50 + bytes(range(256)) * 40 + b"\r" * 4000)
        junk.close()
        ftp = self.connect()
        self.assertEqual(ftp.voidcmd("NOOP"), "200 NOOP Command okay.")
        ftp.quit()
