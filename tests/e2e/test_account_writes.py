"""users.ini as the operator and the server both write it: an edit made at any
moment holds (the server's totals never replace a newer file), the totals of
many sessions add up, and a deleted account does not come back."""
import ftplib
import io
import os
import re
import threading
import time

from raw_client import RawControl, retr
from server_harness import ServerTestCase

PAYLOAD = b"0123456789abcdef" * 256  # 4 KiB


def parse_ini(text):
    """{section in capitals: {key in capitals: value}}."""
    sections, current = {}, None
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("[") and "]" in line:
            current = sections.setdefault(line[1:line.index("]")].upper(), {})
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            current.setdefault(key.strip().upper(), value.strip())
    return sections


class AccountWritesCase(ServerTestCase):

    def setUp(self):
        super().setUp()
        with open(os.path.join(self.home, "a.bin"), "wb") as f:
            f.write(PAYLOAD)

    def users(self):
        with open(self.path("users.ini"), encoding="latin-1") as f:
            return parse_ini(f.read())

    def edit_users(self, change, locked=True):
        """Reads users.ini, changes it and writes it back whole: under the
        folder's lock as a tool should, or (locked=False) without it, as a
        text editor's save does."""
        def rewrite():
            with open(self.path("users.ini"), encoding="latin-1") as f:
                text = f.read()
            temp = self.path("users.ini.edit")
            with open(temp, "w", encoding="latin-1", newline="") as f:
                f.write(change(text))
            os.replace(temp, self.path("users.ini"))
        if locked:
            with self.folder_lock():
                rewrite()
        else:
            rewrite()

    def retr(self, client):
        """RETR a.bin over a passive connection; the final reply."""
        final, got = retr(client, "a.bin")
        if got is not None:
            self.assertEqual(got, PAYLOAD)
        return final


class EditAfterTransferTest(AccountWritesCase):

    def test_an_edit_right_after_a_226_holds_every_time(self):
        rights = "Dir0=%s/|DU_EMRY_S__|" % self.home
        no_download = "Dir0=%s/|_U_EMRY_S__|" % self.home
        tries = 20
        for attempt in range(tries):
            with self.subTest(attempt=attempt):
                self.write_users({"bob": self.account()})
                if self.server is None:
                    self.start_server()
                client = RawControl(self.port)
                self.assertEqual(client.login("bob", "secret").code, 230)
                self.assertEqual(self.retr(client).code, 226)
                # The operator takes the download right away at once; half of
                # the edits as an editor saves (no lock).
                self.edit_users(lambda t: t.replace(rights, no_download), locked=attempt % 2 == 0)
                self.assertEqual(self.retr(client).code, 550, "the right came back")
                client.command("QUIT")
                client.close()
                self.settle_writes()
                bob = self.users()["BOB"]
                self.assertIn("_U_EMRY_S__", bob["DIR0"], "the edit was undone")
                self.assertEqual(int(bob["TOTALDOWNLOAD"]), len(PAYLOAD))

    def test_edits_hold_and_totals_add_up_while_thirty_sessions_transfer(self):
        accounts = {"bob": self.account(), "carol": self.account(Note="0")}
        self.write_users(accounts)
        self.start_server()
        stop = threading.Event()
        moved = [0] * 30
        errors = []

        def session(index):
            try:
                ftp = ftplib.FTP()
                ftp.connect("127.0.0.1", self.port, timeout=30)
                ftp.login("bob", "secret")
                while not stop.is_set():
                    sink = io.BytesIO()
                    ftp.retrbinary("RETR a.bin", sink.write)
                    moved[index] += len(sink.getvalue())
                ftp.quit()
            except Exception as e:  # reported below
                errors.append(repr(e))

        threads = [threading.Thread(target=session, args=(i,)) for i in range(30)]
        for t in threads:
            t.start()
        edits = 0
        end = time.monotonic() + 10
        while time.monotonic() < end:
            edits += 1
            self.edit_users(lambda t, n=edits: re.sub(r"Note=\d+", "Note=%d" % n, t),
                            locked=edits % 2 == 0)
            time.sleep(0.02)
            # Every edit so far holds whatever the server wrote meanwhile.
            self.assertEqual(self.users()["CAROL"]["NOTE"], str(edits))
        stop.set()
        for t in threads:
            t.join(60)
        self.assertEqual(errors, [])
        self.assertTrue(self.server.wait_for(
            lambda e: sum("Disconnected" in x for x in e) >= 30))
        self.settle_writes()
        users = self.users()
        self.assertEqual(users["CAROL"]["NOTE"], str(edits))
        self.assertGreater(sum(moved), 0)
        self.assertEqual(int(users["BOB"]["TOTALDOWNLOAD"]), sum(moved))


class DeletedAccountTest(AccountWritesCase):

    def test_a_deleted_account_is_not_brought_back_by_its_totals(self):
        self.write_users({"alice": self.account(), "bob": self.account()})
        self.start_server()
        client = RawControl(self.port)
        self.assertEqual(client.login("alice", "secret").code, 230)
        self.assertEqual(self.retr(client).code, 226)
        # The operator deletes the account while its session still runs.
        self.edit_users(lambda t: t[t.index("[bob]"):])
        client.command("QUIT")
        client.close()
        self.assertTrue(self.server.wait_entry(
            "Transfer totals of ALICE dropped: the account no longer exists"))
        self.settle_writes()
        self.assertEqual(list(self.users()), ["BOB"])
