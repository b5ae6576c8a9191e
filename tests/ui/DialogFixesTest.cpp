// The dialogs as an operator met them: one folder warning that the
// keyboard closes, settings checked on Save with the field named, a masked
// password, swatches in the colour stored, and Delete User asked first.
#include "TempDir.h"
#include "access/AccountStore.h"
#include "access/PasswordDigest.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "ui/ColorDialog.h"
#include "ui/FolderFieldGuard.h"
#include "ui/SetupDialog.h"
#include "ui/UserEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Saves a grab of the widget as a PNG named after the case, in the build's screenshot folder,
// which is made first if missing. A failed save is only an expectation failure, so the test goes
// on. Unlike the helper of the same name in the other dialog tests, this one does not show the
// widget, so callers pass a dialog already on screen.
void Screenshot(QWidget& w, const char* name) {
    QDir().mkpath(BREVANT_SCREENSHOT_DIR);
    EXPECT_TRUE(w.grab().save(QString(BREVANT_SCREENSHOT_DIR "/%1.png").arg(name)));
}

class DialogFixesTest : public ::testing::Test {
  protected:
    // language and accounts are built from dir.Path(), which works only because dir is declared
    // before them below and so is constructed first. Every test then starts with one login, Bob,
    // whose password is stored as a digest and whose home folder exists.
    DialogFixesTest() : language(dir.Path()), accounts(access_control::UsersIniPath(dir.Path())) {
        std::filesystem::create_directories(dir.File("srv"));
        accounts.WriteString("Bob", "Password", access_control::PasswordDigest("secret"));
        accounts.WriteString("Bob", "HomePath", dir.File("srv") + "/");
    }
    // Opens the user editor on the fixture's users file and waits until it is exposed. It then
    // clicks Bob's row, so the editor's fields hold his account. Messages the editor would hand to
    // the main window land in reports, and the caller owns the returned dialog.
    std::unique_ptr<ui::TfrmUserSetup> Editor() {
        auto d = std::make_unique<ui::TfrmUserSetup>(
            access_control::UsersIniPath(dir.Path()), language,
            [this](const std::string& m) { reports.push_back(m); });
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        const auto items = d->Logins()->findItems("Bob", Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1);
        // The row is clicked at its centre, so the selection goes through the list's own mouse
        // handling, as it does for a person.
        QTest::mouseClick(d->Logins()->viewport(), Qt::LeftButton, {},
                          d->Logins()->visualItemRect(items[0]).center());
        return d;
    }
    // Every message box on screen.
    static int Boxes() {
        // A message box is a window even when it has a parent, so boxes owned by the dialog are
        // counted too. Boxes that were closed but still exist are skipped by the visibility test.
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
        return n;
    }

    TempDir dir;
    core::TLanguage language;
    access_control::TAccountStore accounts;
    std::vector<std::string> reports;
};

TEST_F(DialogFixesTest, ABadRootDirectoryGivesOneWarningThatTheKeyboardCloses) {
    auto d = Editor();
    d->Home()->setFocus();
    d->Home()->setText(QString::fromStdString(dir.File("nowhere")));
    // seen stays -1 until the timer has looked at the screen, so the wait below can tell whether
    // the check ran at all.
    int seen = -1;
    bool owned = false;
    QString text;
    // Escape closes it, as Enter would.
    QTimer::singleShot(100, [&] {
        // This runs inside the warning's own modal loop, which the Tab below starts, so the box is
        // the active modal widget here. The Escape click ends that loop and lets the Tab call
        // return.
        seen = Boxes();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no modal box, the lambda returns here with seen already set, so the wait ends and
        // the checks below report what went wrong.
        ASSERT_NE(box, nullptr);
        owned = box->parent() == d.get();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Leaving the Home field is what triggers the folder check. The timer is queued before this
    // call because the warning blocks the call until it is closed.
    QTest::keyClick(d->Home(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen >= 0; }, 3000));
    // A short extra wait lets a second warning appear, for example one caused by the focus coming
    // back to the field, before the boxes are counted.
    QTest::qWait(150);
    EXPECT_EQ(seen, 1) << "one warning, not two";
    EXPECT_TRUE(owned) << "the dialog's, not the main window's";
    EXPECT_EQ(text, "The Home Directory doesn't exists");
    EXPECT_EQ(Boxes(), 0) << "closed by the keyboard, and no second one";
    EXPECT_EQ(d->focusWidget(), d->Home()) << "the focus is back in the field";
    // The warning was shown by the dialog itself and not handed to the report callback.
    EXPECT_TRUE(reports.empty()) << "nothing left for the main window to show later";

    // Escape in the field closes the dialog: no warning after it closed.
    QTest::keyClick(d->Home(), Qt::Key_Escape);
    // The folder is still bad, yet once the dialog is hidden no warning may follow, and none may
    // be handed on.
    EXPECT_FALSE(d->isVisible());
    QTest::qWait(150);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DialogFixesTest, PasswordIsTypedMaskedWithAShowToggle) {
    auto d = Editor();
    EXPECT_EQ(d->Password()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d->ShowPassword()->text(), "Show");
    d->Password()->clear();
    QTest::keyClicks(d->Password(), "hunter2");
    // While the echo mode hides it, displayText differs from the typed text.
    EXPECT_NE(d->Password()->displayText(), "hunter2");
    QTest::mouseClick(d->ShowPassword(), Qt::LeftButton, {},
                      QPoint(6, d->ShowPassword()->height() / 2));
    // The click near the left edge hits the box itself and flips the echo mode, so the same text
    // now reads back as typed.
    EXPECT_EQ(d->Password()->displayText(), "hunter2");
    Screenshot(*d, "user-editor");
    // Save stores a digest, never the text, so the file is compared with the digest of the same
    // string.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(accounts.ReadString("Bob", "Password", ""),
              access_control::PasswordDigest("hunter2"));
}

TEST_F(DialogFixesTest, DeleteUserAsksFirst) {
    auto d = Editor();
    std::vector<std::string> asked;
    bool answer = false;
    // Stands in for the question box. Returning answer lets one test walk both choices without a
    // modal loop.
    d->ConfirmDelete = [&](const QString& q) {
        asked.push_back(q.toStdString());
        return answer;
    };
    QTest::mouseClick(d->DeleteUserButton(), Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<std::string>{"Delete the login Bob?"});
    EXPECT_TRUE(accounts.Exists("Bob")) << "No keeps it";
    answer = true;
    QTest::mouseClick(d->DeleteUserButton(), Qt::LeftButton);
    EXPECT_FALSE(accounts.Exists("Bob"));
}

TEST_F(DialogFixesTest, SettingsSaveNamesTheFieldAndItsRangeAndKeepsTheFocusThere) {
    // The file starts from a known port, so each refused Save can be seen to have written nothing.
    dir.Write("config.ini", "[Setup]\nPort=2121\nMaxUser=5\n");
    core::TSettings settings(dir.Path());
    // The autostart entry lives in a folder under the temp dir, so nothing outside the test is
    // touched.
    ui::TFrmSetupFTP d(dir.Path(), language, core::TAutostart(dir.File("autostart"), "/bin/x"),
                       [](const std::string&) {});
    std::vector<std::string> warned;
    // Warn replaces the message box, so the text can be compared and no modal loop blocks the
    // click.
    d.Warn = [&](const QString& m) { warned.push_back(m.toStdString()); };
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.Start()->text(), "Start Brevant FTP Server when I log in");
    struct Case {
        QLineEdit* field;
        const char* typed;
        const char* said; // nothing: saved
    } const cases[] = {
        {d.Port(), "99999", "FTP Port must be a whole number from 1 to 65535."},
        {d.Port(), "0", "FTP Port must be a whole number from 1 to 65535."},
        {d.MaxUser(), "", "Max. of User must be a whole number from 0 to 2147483647."},
        {d.Advanced("LoginTimeOut"), "99999999999",
         "Seconds to log in (0 = no limit) must be a whole number from 0 to 2147483647."},
        {d.Advanced("BindAddress"), "1.2.3",
         "Listen on this address (empty: every IPv4 address; :: for IPv6 too) must be an IP "
         "address, or empty."},
        {d.Advanced("PassivePorts"), "80-90",
         "Passive ports (for example 50000-50100; empty: any) must be a range of ports from "
         "1024 to 65535, such as 50000-50100, or empty."},
        {d.Advanced("PassiveAddress"), "::1",
         "Address in passive replies (IPv4; empty: the server's own) must be an IPv4 address, "
         "or empty."},
    };
    // Each case refuses one field. For example, 99999 is above 65535 and 0 is below 1 for the
    // port, and 99999999999 is above 2147483647 for the login timeout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        warned.clear();
        // The field is restored after the check, so the next case meets only its own bad value.
        const QString was = c.field->text();
        c.field->setText(c.typed);
        // Save is enabled by hand, so the click reaches the check whether or not setText counted
        // as a change.
        d.SaveButton()->setEnabled(true);
        QTest::mouseClick(d.SaveButton(), Qt::LeftButton);
        EXPECT_EQ(warned, std::vector<std::string>{c.said});
        EXPECT_EQ(QApplication::focusWidget(), c.field) << "the bad field holds the focus";
        EXPECT_TRUE(d.isVisible());
        // A refused Save must leave the first-written port in the file.
        EXPECT_EQ(settings.ReadString("Setup", "Port", ""), "2121") << "nothing written";
        c.field->setText(was);
    }
    d.Pages()->setCurrentIndex(0);
    Screenshot(d, "setup-dialog-checked");
    // Every field now holds a valid value again, so this Save goes through and writes the new
    // port.
    d.Port()->setText("2200");
    QTest::mouseClick(d.SaveButton(), Qt::LeftButton);
    EXPECT_EQ(settings.ReadString("Setup", "Port", ""), "2200");
}

TEST_F(DialogFixesTest, SwatchesShowTheColourStoredItself) {
    dir.Write("config.ini", "[Color]\nTextTag=#4080C0\nIPTag=#FFE0E0\n");
    core::TSettings settings(dir.Path());
    ui::TfrmColor d(settings, language, [](const std::string&) {});
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    for (const auto& [tag, colour] : {std::pair{core::TLogTag::TextTag, QColor(0x40, 0x80, 0xC0)},
                                      std::pair{core::TLogTag::IPTag, QColor(0xFF, 0xE0, 0xE0)}}) {
        QWidget* swatch = d.Swatch(tag);
        // The middle pixel of the painted swatch is read, so the test checks what is drawn and not
        // a stored value. For example, TextTag=#4080C0 must paint red 0x40, green 0x80 and blue
        // 0xC0.
        const QImage face = swatch->grab().toImage();
        EXPECT_EQ(QColor(face.pixel(face.width() / 2, face.height() / 2)), colour)
            << core::TagName(tag);
    }
    Screenshot(d, "color-dialog-swatches");
}

} // namespace
