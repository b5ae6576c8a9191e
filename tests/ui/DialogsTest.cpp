// The administration dialogs, driven by clicks and keys as an operator
// drives them.
#include "TempDir.h"
#include "access/AccountStore.h"
#include "access/IpAccessList.h"
#include "access/PasswordDigest.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/TlsSettings.h"
#include "ui/AboutDialog.h"
#include "ui/ColorDialog.h"
#include "ui/IpAccessDialog.h"
#include "ui/SetupDialog.h"
#include "ui/UserEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using core::TLogTag;

// Shows the dialog and waits 20 ms, so it is laid out and painted before the grab. The grab is
// saved as name.png in the screenshot folder, which is made first if missing.
void Screenshot(QWidget& dialog, const char* name) {
    QDir().mkpath(BREVANT_SCREENSHOT_DIR);
    dialog.show();
    QTest::qWait(20);
    EXPECT_TRUE(dialog.grab().save(QString(BREVANT_SCREENSHOT_DIR "/") + name + ".png"));
}

class IpAccessDialogTest : public ::testing::Test {
  protected:
    // language is built from dir.Path(), which works only because dir is declared first.
    IpAccessDialogTest() : language(dir.Path()) {}
    // Writes config.ini with the given text and then opens the dialog on that file, so each test
    // starts from known contents. Messages the dialog would hand on land in reports.
    std::unique_ptr<ui::TfrmIPAccess> Open(const std::string& config) {
        dir.Write("config.ini", config);
        auto dialog = std::make_unique<ui::TfrmIPAccess>(
            dir.File("config.ini"), language,
            [this](const std::string& m) { reports.push_back(m); });
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    // The row texts in order. The list shows only the section chosen, Deny or Allow.
    QStringList Shown(ui::TfrmIPAccess& d) const {
        QStringList lines;
        for (int i = 0; i < d.List()->count(); ++i)
            lines << d.List()->item(i)->text();
        return lines;
    }
    // Clicks the row's centre, so the dialog's own click handling fills the pattern field from the
    // row.
    void Select(ui::TfrmIPAccess& d, int row) {
        QListWidget* list = d.List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    TempDir dir;
    core::TLanguage language;
    std::vector<std::string> reports;
};

TEST_F(IpAccessDialogTest, CloseRewritesBothListsRenumberedWithoutEmptyLines) {
    // The deny section skips IP1, so only the entry before the gap is read. After Close, both
    // lists are written back numbered from IP0 with no gaps, and the Setup section is kept.
    auto d = Open("[Setup]\nPort=21\n[IP Deny]\nIP0=10.0.0.1\nIP2=10.0.0.3\n"
                  "[IP Allow]\nIP0=10.0.0.*\nIP1=192.168.*\n");
    // IP1 is missing: the list ends there.
    EXPECT_EQ(Shown(*d), QStringList{"10.0.0.1"});
    EXPECT_TRUE(d->DenyChoice()->isChecked());
    // Typed: letters and blanks are not taken.
    QTest::keyClicks(d->Pattern(), "10.9x.9 .*");
    // Only digits, dots and stars are taken: the x and the blank are dropped, which leaves the
    // pattern the test expects.
    EXPECT_EQ(d->Pattern()->text(), "10.9.9.*");
    QTest::keyClick(d->Pattern(), Qt::Key_Return); // Enter adds
    EXPECT_EQ(Shown(*d), (QStringList{"10.0.0.1", "10.9.9.*"}));
    EXPECT_TRUE(d->Pattern()->text().isEmpty());

    // Under Allow: the second line modified to nothing, a new one added.
    // On its circle, as a person clicks it (the label may end well before
    // the widget's middle).
    QTest::mouseClick(d->AllowChoice(), Qt::LeftButton, {},
                      QPoint(6, d->AllowChoice()->height() / 2));
    EXPECT_EQ(Shown(*d), (QStringList{"10.0.0.*", "192.168.*"}));
    Select(*d, 1);
    EXPECT_EQ(d->Pattern()->text(), "192.168.*");
    // Modify with an empty field removes the selected row. The check of AllowList after closing
    // shows that the second pattern is gone.
    d->Pattern()->clear();
    QTest::mouseClick(d->ModifyButton(), Qt::LeftButton);
    QTest::keyClicks(d->Pattern(), "172.16.*");
    QTest::mouseClick(d->AddButton(), Qt::LeftButton);
    Screenshot(*d, "ip-access-dialog");

    QTest::keyClick(d.get(), Qt::Key_Escape); // Escape is Close: it saves
    EXPECT_FALSE(d->isVisible());
    access_control::TIpAccessList lists(dir.File("config.ini"));
    EXPECT_EQ(lists.DenyList(), (std::vector<std::string>{"10.0.0.1", "10.9.9.*"}));
    EXPECT_EQ(lists.AllowList(), (std::vector<std::string>{"10.0.0.*", "172.16.*"}));
    const std::string text = dir.Read("config.ini");
    // Each list ends with two entries, IP0 and IP1, so IP2 appears at most once. The next line
    // shows it does not appear at all, and so the old deny IP2 was not left behind.
    EXPECT_EQ(text.find("IP2="), text.rfind("IP2=")) << "no gaps, no leftovers: " << text;
    EXPECT_EQ(text.find("IP2="), std::string::npos);
    EXPECT_NE(text.find("Port=21"), std::string::npos);
}

TEST_F(IpAccessDialogTest, DeleteAndTheCloseBoxWhichSavesNothing) {
    const std::string config = "[IP Deny]\nIP0=10.0.0.1\nIP1=10.0.0.2\n";
    auto d = Open(config);
    Select(*d, 0);
    // Deleting the selected row also empties the pattern field.
    QTest::mouseClick(d->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(Shown(*d), QStringList{"10.0.0.2"});
    EXPECT_TRUE(d->Pattern()->text().isEmpty());
    // Even after a delete, closing this way leaves the file byte for byte as it was.
    d->close(); // the window's own close control
    EXPECT_EQ(dir.Read("config.ini"), config);
}

TEST_F(IpAccessDialogTest, EntriesAddedOrTakenOutWhileOpenAreKeptBesideTheOperatorsEdits) {
    auto d = Open("[IP Deny]\nIP0=10.0.0.1\nIP1=10.0.0.2\n");
    QTest::keyClicks(d->Pattern(), "172.16.*");
    QTest::keyClick(d->Pattern(), Qt::Key_Return);
    // Meanwhile the file changes: one entry added, another taken out, and a
    // ban made, which lives in its own section.
    dir.Write("config.ini", "[IP Deny]\nIP0=10.0.0.1\nIP1=10.6.6.6\n");
    // A second handle on the same file stands for another writer. It adds a ban while the dialog
    // is still open.
    access_control::TIpAccessList lists(dir.File("config.ini"));
    lists.Bans().Add("10.7.7.7", 0, 0);
    // Closing saves the lists merged with the file as it is now. The start is {first, second}, the
    // dialog adds its pattern, and the file now holds {first, new}. The result keeps the first
    // entry, then the dialog's addition, then the other writer's entry, and leaves out the second
    // entry that the other writer removed.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_EQ(lists.DenyList(), (std::vector<std::string>{"10.0.0.1", "172.16.*", "10.6.6.6"}));
    // The ban section is not touched when the lists are rewritten.
    EXPECT_EQ(lists.Bans().List().size(), 1u);
}

class ColorDialogTest : public ::testing::Test {
  protected:
    // settings is made before Open writes config.ini. The dialog built in Open still shows the new
    // text, as the stored-colour test proves.
    ColorDialogTest() : settings(dir.Path()), language(dir.Path()) {}
    std::unique_ptr<ui::TfrmColor> Open(const std::string& config) {
        dir.Write("config.ini", config);
        auto d = std::make_unique<ui::TfrmColor>(
            settings, language, [this](const std::string& m) { reports.push_back(m); });
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    TempDir dir;
    core::TSettings settings;
    core::TLanguage language;
    std::vector<std::string> reports;
};

TEST_F(ColorDialogTest, DefaultSwatchesAndSavingAChosenColourAndFont) {
    auto d = Open("[Setup]\nPort=21\n");
    // With no Color section, the back tag defaults to white and every other tag to black.
    for (size_t i = 0; i < core::kTagCount; ++i) {
        const auto tag = static_cast<TLogTag>(i);
        EXPECT_EQ(d->SwatchColor(tag),
                  tag == TLogTag::BackTag ? QColor(Qt::white) : QColor(Qt::black))
            << core::TagName(tag);
    }
    EXPECT_EQ(d->FontInfo()->text(), "MS Sans Serif, 8");
    // Stands in for the colour chooser and returns white at once, so clicking a swatch needs no
    // modal dialog.
    d->PickColor = [](const QColor&) { return std::optional<QColor>(QColor(255, 255, 255)); };
    QTest::mouseClick(d->Swatch(TLogTag::TextTag), Qt::LeftButton);
    EXPECT_EQ(d->SwatchColor(TLogTag::TextTag), QColor(Qt::white));
    d->PickFont = [](const QFont&) {
        QFont f("DejaVu Sans", 11);
        f.setBold(true);
        f.setItalic(true);
        return std::optional<QFont>(f);
    };
    QTest::mouseClick(d->SelectButton(), Qt::LeftButton);
    // Only the name and the size show in the font info, although the picked font is bold and
    // italic as well.
    EXPECT_EQ(d->FontInfo()->text(), "DejaVu Sans, 11");
    Screenshot(*d, "color-dialog");
    QTest::keyClick(d.get(), Qt::Key_Return); // Enter saves and closes
    EXPECT_FALSE(d->isVisible());
    // Saving writes every tag, not only the changed one, as #RRGGBB in upper case: the picked text
    // colour, the default white back tag and the default black for the rest.
    EXPECT_EQ(settings.ReadString("Color", "TextTag", ""), "#FFFFFF");
    EXPECT_EQ(settings.ReadString("Color", "BackTag", ""), "#FFFFFF");
    EXPECT_EQ(settings.ReadString("Color", "SepTag", ""), "#000000");
    const core::TLogFont font = settings.ReadLogFont({});
    EXPECT_EQ(font.Name, "DejaVu Sans");
    EXPECT_EQ(font.Size, 11);
    // Bold and italic are stored as one combined style value.
    EXPECT_EQ(font.Style, core::TLogFont::fsBold | core::TLogFont::fsItalic);
    EXPECT_EQ(font.CharSet, 1);
}

TEST_F(ColorDialogTest, CloseAndEscapeAfterChangesLeaveTheFileAsItWas) {
    const std::string config = "[Color]\nTextTag=#112233\n";
    // Pass 0 clicks Close and pass 1 presses Escape. Each pass reopens the same file, so the
    // second pass also shows that the first one wrote nothing.
    for (int key : {0, 1}) {
        auto d = Open(config);
        EXPECT_EQ(d->SwatchColor(TLogTag::TextTag), QColor(0x11, 0x22, 0x33));
        d->PickColor = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
        // A change that is then thrown away, so the check below proves that closing does not save.
        QTest::mouseClick(d->Swatch(TLogTag::IPTag), Qt::LeftButton);
        if (key == 0)
            QTest::mouseClick(d->CloseButton(), Qt::LeftButton);
        else
            QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(dir.Read("config.ini"), config);
    }
}

TEST_F(ColorDialogTest, AnUnreadableColourIsReportedAndShowsItsDefault) {
    // The back tag holds text that is not a readable colour.
    auto d = Open("[Color]\nBackTag=#GGHHII\n");
    // The swatch falls back to the tag's default, and exactly one report quotes the bad text.
    EXPECT_EQ(d->SwatchColor(TLogTag::BackTag), QColor(Qt::white));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("#GGHHII"), std::string::npos);
}

} // namespace

namespace {

class SetupDialogTest : public ::testing::Test {
  protected:
    SetupDialogTest() : settings(dir.Path()), language(dir.Path()) {
        // The autostart entry lives in this folder, so the tests never touch the real one.
        std::filesystem::create_directory(dir.File("autostart"));
    }
    std::unique_ptr<ui::TFrmSetupFTP> Open(const std::string& config) {
        dir.Write("config.ini", config);
        auto d = std::make_unique<ui::TFrmSetupFTP>(
            dir.Path(), language, core::TAutostart(dir.File("autostart"), "/usr/bin/brevant"),
            [this](const std::string& m) { reports.push_back(m); });
        // Refused saves are recorded in warnings and not shown as message boxes. Other messages go
        // to reports.
        d->Warn = [this](const QString& m) { warnings.push_back(m.toStdString()); };
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    // Checks the entry through a separate object on the same folder, so the dialog's own state is
    // not used.
    bool AutostartOn() { return core::TAutostart(dir.File("autostart"), "x").IsEnabled(); }
    // On its box, as a person clicks it.
    static void Click(QAbstractButton* b) {
        // Clicks at x = 6, on the box, because the label may end before the widget's middle.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    TempDir dir;
    core::TSettings settings;
    core::TLanguage language;
    std::vector<std::string> reports;
    std::vector<std::string> warnings;
};

TEST_F(SetupDialogTest, LoadsTheFileAndSavesEveryFieldAsShown) {
    dir.Write("welcome.txt", "hello\n");
    dir.Write("german.lng", "[LANGFILE]\n");
    // ExitMessage names a file that does not exist, and the folder holds one .lng file that the
    // language list must offer.
    auto d = Open("[Setup]\nPort=2121\nMaxUser=7\nLog=1\nEnterMessage=" + dir.File("welcome.txt") +
                  "\nExitMessage=" + dir.File("gone.txt") +
                  "\nEncryption=1\nDisableNOOP=1\nDataTimeOut=30\nPassivePorts=50000-50010\n"
                  "MaxDownloadRate=500\nEnforceRatios=1\n");
    EXPECT_EQ(d->Port()->text(), "2121");
    EXPECT_EQ(d->MaxUser()->text(), "7");
    EXPECT_TRUE(d->Log()->isChecked());
    EXPECT_EQ(d->EnterMessage()->text().toStdString(), dir.File("welcome.txt"));
    EXPECT_TRUE(d->ExitMessageFile()->text().isEmpty()) << "a file that is gone shows empty";
    EXPECT_EQ(d->Language()->currentText(), "english.lng");
    EXPECT_EQ(d->Language()->findText("german.lng"), 0) << "the list holds the *.lng files";
    EXPECT_EQ(d->Advanced("DataTimeOut")->text(), "30");
    EXPECT_EQ(d->Advanced("LoginTimeOut")->text(), "120") << "the default shows";
    EXPECT_EQ(d->Advanced("MaxDownloadRate")->text(), "500");
    EXPECT_EQ(d->Advanced("MaxUploadRate")->text(), "0");
    EXPECT_TRUE(d->EnforceRatios()->isChecked());
    EXPECT_FALSE(d->SaveButton()->isEnabled()) << "loading is no change";

    // Typed: letters are refused; "-" only in the port field.
    d->Port()->clear();
    // The letter is dropped and the dash is kept in the port field, which gives "21-2". The same
    // keys in MaxUser lose the dash as well, giving "10".
    QTest::keyClicks(d->Port(), "2a1-2");
    EXPECT_EQ(d->Port()->text(), "21-2");
    d->MaxUser()->clear();
    QTest::keyClicks(d->MaxUser(), "1-x0");
    EXPECT_EQ(d->MaxUser()->text(), "10");
    EXPECT_TRUE(d->SaveButton()->isEnabled());
    // A hand-typed language file, and a pasted quoted file name.
    d->Language()->setFocus();
    d->Language()->lineEdit()->selectAll();
    QTest::keyClicks(d->Language(), "mine.lng");
    // The clipboard holds the path in double quotes. The saved ExitMessage below is the bare path,
    // so the quotes are stripped on paste or on save.
    QApplication::clipboard()->setText(QString("\"%1\"").arg(dir.File("bye.txt").c_str()));
    d->ExitMessageFile()->setFocus();
    QTest::keySequence(d->ExitMessageFile(), QKeySequence::Paste);
    d->Pages()->setCurrentIndex(1);
    d->Advanced("BanAfterFailures")->clear();
    QTest::keyClicks(d->Advanced("BanAfterFailures"), "5");
    d->Advanced("MaxUploadRate")->clear();
    // "25x0" becomes 250, as the saved MaxUploadRate shows.
    QTest::keyClicks(d->Advanced("MaxUploadRate"), "25x0");
    // Turns EnforceRatios off, since the file loaded it on.
    Click(d->EnforceRatios());
    Screenshot(*d, "setup-dialog-advanced");
    d->Pages()->setCurrentIndex(0);
    Screenshot(*d, "setup-dialog");

    // "21-2" is no port: Save names the field and its range, writes
    // nothing and leaves the focus on it.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(warnings,
              std::vector<std::string>{"FTP Port must be a whole number from 1 to 65535."});
    EXPECT_EQ(settings.ReadSetup().Port, "2121");
    EXPECT_EQ(QApplication::focusWidget(), d->Port());
    d->Port()->clear();
    QTest::keyClicks(d->Port(), "2122");

    // This Save writes everything and disables Save again until the next change.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_FALSE(d->SaveButton()->isEnabled());
    EXPECT_TRUE(d->isVisible()) << "Save keeps the dialog open";
    const core::TSetupValues v = settings.ReadSetup();
    EXPECT_EQ(v.Port, "2122");
    EXPECT_EQ(v.MaxUser, "10");
    EXPECT_EQ(v.LangFile, "mine.lng");
    EXPECT_EQ(v.ExitMessage, dir.File("bye.txt"));
    EXPECT_EQ(v.EnterMessage, dir.File("welcome.txt"));
    // Values loaded from the file that these steps never touched come back unchanged.
    EXPECT_EQ(v.Encryption, 1) << "carried through";
    EXPECT_TRUE(v.DisableNOOP) << "carried through";
    EXPECT_EQ(v.BanAfterFailures, "5");
    EXPECT_EQ(v.PassivePorts, "50000-50010");
    EXPECT_EQ(v.MaxDownloadRate, "500");
    EXPECT_EQ(v.MaxUploadRate, "250");
    EXPECT_FALSE(v.EnforceRatios);
}

TEST_F(SetupDialogTest, TheTlsPageLoadsAndSavesTheTlsKeys) {
    auto d = Open("[Setup]\nPort=21\nTlsMode=require\nTlsCertificate=/etc/ftp/cert.pem\n"
                  "TlsRequireReuse=0\n");
    ui::TTlsPage& tls = *d->Tls();
    // The Require mode loads as the third entry, index 2. The index 1 chosen below saves as Allow.
    EXPECT_EQ(tls.Mode()->currentIndex(), 2);
    EXPECT_EQ(tls.Certificate()->text(), "/etc/ftp/cert.pem");
    EXPECT_EQ(tls.Key()->text(), "tls-key.pem") << "the default shows";
    EXPECT_FALSE(tls.RequireReuse()->isChecked());
    EXPECT_EQ(tls.ImplicitPort()->text(), "0");
    EXPECT_FALSE(d->SaveButton()->isEnabled()) << "loading is no change";
    d->Pages()->setCurrentWidget(&tls);
    tls.Mode()->setCurrentIndex(1);
    EXPECT_TRUE(d->SaveButton()->isEnabled());
    tls.ImplicitPort()->clear();
    // 99999 is above 65535, so the next Save is refused and the warning names the upper bound.
    QTest::keyClicks(tls.ImplicitPort(), "99999");
    Screenshot(*d, "setup-dialog-tls");
    // A port out of range: named, nothing written.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("65535"), std::string::npos) << warnings[0];
    // The refused Save left the stored mode as Require.
    EXPECT_EQ(core::ReadTlsSettings(settings, {}).Mode, core::TTlsMode::Require);
    tls.ImplicitPort()->clear();
    QTest::keyClicks(tls.ImplicitPort(), "990");
    // Turns RequireReuse on, since it was loaded off.
    Click(tls.RequireReuse());
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    const core::TTlsSettings saved = core::ReadTlsSettings(settings, {});
    EXPECT_EQ(saved.Mode, core::TTlsMode::Allow);
    EXPECT_EQ(saved.Certificate, "/etc/ftp/cert.pem");
    EXPECT_EQ(saved.ImplicitPort, 990);
    EXPECT_TRUE(saved.RequireReuse);
    EXPECT_EQ(settings.ReadString("Setup", "Port", ""), "21") << "the other pages saved as shown";
}

TEST_F(SetupDialogTest, TheAutostartBoxCountsAsAChangeOnlyWhenItIsChecked) {
    // The entry exists before the dialog opens, so the box loads checked.
    core::TAutostart(dir.File("autostart"), "/usr/bin/brevant").Enable();
    auto d = Open("[Setup]\nPort=21\n");
    EXPECT_TRUE(d->Start()->isChecked());
    Click(d->Start()); // unchecked alone: no change
    EXPECT_FALSE(d->Start()->isChecked());
    EXPECT_FALSE(d->SaveButton()->isEnabled());
    // A Tray toggle is a real change. The Save it enables also applies the unchecked Start box and
    // removes the entry.
    Click(d->Tray()); // with another change, Save removes the entry
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_FALSE(AutostartOn());
    Click(d->Start()); // checked: a change; Save writes the entry
    EXPECT_TRUE(d->SaveButton()->isEnabled());
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_TRUE(AutostartOn());
    // The single Tray click above was saved as on.
    EXPECT_TRUE(settings.TrayIcon());
}

TEST_F(SetupDialogTest, KeyboardAloneEditsSavesAndCloses) {
    const std::string config = "[Setup]\nPort=21\nMaxUser=0\n";
    auto d = Open(config);
    d->Port()->setFocus();
    // Keys go to whichever widget has the focus, as they do for a person. End then Backspace turn
    // 21 into 2, and typing 2 makes 22.
    QTest::keyClick(d.get(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->MaxUser()) << "tab goes on to the next field";
    // Enter saves but does not close: the dialog takes more keys below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter saves
    EXPECT_EQ(settings.ReadSetup().Port, "22");
    QTest::keyClicks(d->MaxUser(), "5");
    // MaxUser was typed after the last save, so the file keeps the value it loaded.
    QTest::keyClick(d.get(), Qt::Key_Escape); // Escape closes, unsaved
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(settings.ReadSetup().MaxUser, "0");
}

} // namespace

namespace {

TEST(AboutDialog, NamesTheVersionAndClosesByKey) {
    TempDir dir;
    core::TLanguage language(dir.Path());
    ui::TfrmAbout about(language);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), "About ...");
    QStringList texts;
    // All label texts are collected and joined into the failure message, so a mismatch shows what
    // the dialog did say.
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Brevant FTP Server Version 0.99.6"))
        << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("Written by the Brevant FTP Server developers."));
    EXPECT_EQ(about.CloseButton()->text(), "Close");
    Screenshot(about, "about-dialog");
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible());
}

} // namespace

namespace {

// Each test starts with two logins. Bob has a digest password, a home folder and three folder
// entries: the home, pub and up. anonymous has only a home and no password. Each entry is a path,
// a bar and a string of right letters, then after a closing bar a link name if it has one.
class UserEditorTest : public ::testing::Test {
  protected:
    UserEditorTest() : language(dir.Path()), accounts(access_control::UsersIniPath(dir.Path())) {
        std::filesystem::create_directories(dir.File("srv/pub"));
        std::filesystem::create_directories(dir.File("srv/up"));
        accounts.WriteString("Bob", "Password", access_control::PasswordDigest("secret"));
        accounts.WriteString("Bob", "HomePath", dir.File("srv") + "/");
        accounts.WriteString("Bob", "Dir0", dir.File("srv") + "/|DU_____S__|");
        accounts.WriteString("Bob", "Dir1", dir.File("srv/pub") + "/|__A________|");
        accounts.WriteString("Bob", "Dir2", dir.File("srv/up") + "/|_U_________|");
        accounts.WriteString("anonymous", "HomePath", dir.File("srv") + "/");
    }
    std::unique_ptr<ui::TfrmUserSetup> Open() {
        auto d = std::make_unique<ui::TfrmUserSetup>(
            access_control::UsersIniPath(dir.Path()), language,
            [this](const std::string& m) { reports.push_back(m); });
        // Stands in for the login name prompt and returns whatever the test last stored in
        // typedLogin.
        d->AskLogin = [this](const QString&, const QString&) { return typedLogin; };
        // Stands in for the folder chooser and returns whatever the test last stored in
        // pickedFolder.
        d->PickDirectory = [this](const QString&) { return pickedFolder; };
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }
    void ClickLogin(ui::TfrmUserSetup& d, const QString& name) {
        const auto items = d.Logins()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(d.Logins()->viewport(), Qt::LeftButton, {},
                          d.Logins()->visualItemRect(items[0]).center());
    }
    void ClickEntry(ui::TfrmUserSetup& d, int row) {
        QTest::mouseClick(d.Entries()->viewport(), Qt::LeftButton, {},
                          d.Entries()->visualItemRect(d.Entries()->item(row)).center());
    }
    static void Click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    QStringList LoginNames(ui::TfrmUserSetup& d) {
        QStringList names;
        for (int i = 0; i < d.Logins()->count(); ++i)
            names << d.Logins()->item(i)->text();
        return names;
    }

    TempDir dir;
    core::TLanguage language;
    access_control::TAccountStore accounts;
    std::vector<std::string> reports;
    std::optional<QString> typedLogin;
    std::optional<QString> pickedFolder;
};

TEST_F(UserEditorTest, NewLoginsAreCheckedForForbiddenCharactersOnTheButtonOnly) {
    auto d = Open();
    EXPECT_EQ(LoginNames(*d), (QStringList{"Bob", "anonymous"}));
    EXPECT_FALSE(d->Password()->isEnabled()) << "nothing selected yet";
    // The colon is one of the characters a login may not hold.
    typedLogin = "bad:name";
    // The New button checks the name and refuses it with one report. The list keeps its two
    // logins.
    QTest::mouseClick(d->NewButton(), Qt::LeftButton);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "The Login can't have this character: \\/:|*?\"<>");
    EXPECT_EQ(LoginNames(*d).size(), 2);
    // The menu entry adds the same name without that check and selects it.
    d->MenuNew()->trigger();
    EXPECT_EQ(LoginNames(*d), (QStringList{"Bob", "anonymous", "bad:name"}));
    EXPECT_EQ(d->SelectedLogin(), "bad:name");
    // Added, never saved: gone after Delete User on any login.
    ClickLogin(*d, "anonymous");
    EXPECT_FALSE(d->Password()->isEnabled()) << "the anonymous account has no password";
    // Deleting anonymous removes it from the file and the list. The added login, never saved, is
    // gone from the list too.
    QTest::mouseClick(d->DeleteUserButton(), Qt::LeftButton);
    EXPECT_EQ(LoginNames(*d), QStringList{"Bob"});
    EXPECT_FALSE(accounts.Exists("anonymous"));
}

TEST_F(UserEditorTest, SavedPasswordKeepsItsDigestUntilTheFieldChanges) {
    auto d = Open();
    ClickLogin(*d, "Bob");
    // A stored digest loads as this placeholder and never as the digest text.
    EXPECT_EQ(d->Password()->text(), "<< Encrypt >>");
    EXPECT_EQ(d->Entries()->count(), 3);
    // Saving with the placeholder untouched keeps the stored digest.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(accounts.ReadString("Bob", "Password"), access_control::PasswordDigest("secret"));
    d->Password()->clear();
    // A cleared field counts as a change, and Save stores the digest of the empty string.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(accounts.ReadString("Bob", "Password"), access_control::PasswordDigest(""));
    // An empty number stops the save before anything is written.
    d->Password()->setText("changed");
    d->TimeOut()->clear();
    // The empty time-out stops the save: the report quotes the empty text, the changed password is
    // not written, and the focus moves to the bad field.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "Time-Out: (Min) [Max.: 600 min] '' is not a valid integer value");
    EXPECT_EQ(accounts.ReadString("Bob", "Password"), access_control::PasswordDigest(""));
    EXPECT_EQ(QApplication::focusWidget(), d->TimeOut());
}

TEST_F(UserEditorTest, TheRequireTlsBoxIsSavedAndLoaded) {
    auto d = Open();
    ClickLogin(*d, "Bob");
    EXPECT_FALSE(d->RequireTls()->isChecked());
    Click(d->RequireTls());
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    // A checked box is saved as "1".
    EXPECT_EQ(accounts.ReadString("Bob", "RequireTls"), "1");
    ClickLogin(*d, "anonymous");
    // Switching logins loads each one's own value, not the box as it was left.
    EXPECT_FALSE(d->RequireTls()->isChecked());
    ClickLogin(*d, "Bob");
    EXPECT_TRUE(d->RequireTls()->isChecked());
    Click(d->RequireTls());
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    // Unchecking removes the key, so the read falls back to its default.
    EXPECT_EQ(accounts.ReadString("Bob", "RequireTls", "<none>"), "<none>") << "unset: no key";
}

TEST_F(UserEditorTest, RightsBoxesAndTheirNoAccessInterplay) {
    auto d = Open();
    ClickLogin(*d, "Bob");
    // The right boxes stay disabled until an entry is chosen.
    EXPECT_FALSE(d->Right('D')->isEnabled()) << "no entry selected yet";
    ClickEntry(*d, 1); // the no-access entry
    EXPECT_TRUE(d->Right('A')->isChecked());
    // Checking a right on the no-access entry clears A. The entry string is rebuilt with D set and
    // A cleared.
    Click(d->Right('D'));
    EXPECT_TRUE(d->Right('D')->isChecked());
    EXPECT_FALSE(d->Right('A')->isChecked()) << "a right clears No Access";
    EXPECT_EQ(d->FullEntries()[1], dir.File("srv/pub") + "/|D__________|");
    ClickEntry(*d, 0);
    // Checking A on the home entry clears the D, U and S it had.
    Click(d->Right('A'));
    EXPECT_TRUE(d->Right('A')->isChecked());
    for (char right : {'D', 'U', 'S', 'V'})
        EXPECT_FALSE(d->Right(right)->isChecked()) << right;
    EXPECT_EQ(d->FullEntries()[0], dir.File("srv") + "/|__A________|");
    // A virtual link shows its name field; the name goes into the entry.
    ClickEntry(*d, 2);
    Click(d->Right('V'));
    EXPECT_TRUE(d->LinkName()->isVisible());
    // Slash, colon and question mark are refused as they are typed, which leaves "public".
    QTest::keyClicks(d->LinkName(), "pu/b:?lic");
    EXPECT_EQ(d->LinkName()->text(), "public") << "separators are refused";
    // The link name follows the closing bar of the rights string.
    EXPECT_EQ(d->FullEntries()[2], dir.File("srv/up") + "/|_U_______V_|public");
    // After an entry is deleted the boxes stay enabled, but refuse a right.
    QTest::mouseClick(d->DeleteEntryButton(), Qt::LeftButton);
    EXPECT_EQ(d->FullEntries().size(), 2u);
    Click(d->Right('D'));
    EXPECT_FALSE(d->Right('D')->isChecked());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "You must choose a Directory to put a Rigth on it.");
}

TEST_F(UserEditorTest, EntriesAreAddedModifiedAndTheBrowsedHomeAddedOnce) {
    auto d = Open();
    ClickLogin(*d, "Bob");
    // Modify on the first of three entries moves it to the end.
    ClickEntry(*d, 0);
    // Modify moves the changed entry to the end with its rights kept. [home, pub, up] becomes
    // [pub, up, up with the home's rights].
    d->Directory()->setText(QString::fromStdString(dir.File("srv/up")));
    QTest::mouseClick(d->ModifyButton(), Qt::LeftButton);
    ASSERT_EQ(d->FullEntries().size(), 3u);
    EXPECT_EQ(d->FullEntries()[2], dir.File("srv/up") + "/|DU_____S__|");
    EXPECT_EQ(d->FullEntries()[0], dir.File("srv/pub") + "/|__A________|");
    // The browsed home becomes an entry without rights, unless it is the first.
    pickedFolder = QString::fromStdString(dir.File("srv/pub"));
    // The home path gets a trailing slash. Since pub is now the first entry, no entry is added.
    QTest::mouseClick(d->BrowseHome(), Qt::LeftButton);
    EXPECT_EQ(d->Home()->text().toStdString(), dir.File("srv/pub") + "/");
    EXPECT_EQ(d->FullEntries().size(), 3u) << "already the first entry";
    pickedFolder = QString::fromStdString(dir.File("srv/up"));
    // up is not the first entry, so a rightless entry for it is appended, even though up already
    // appears twice.
    QTest::mouseClick(d->BrowseHome(), Qt::LeftButton);
    ASSERT_EQ(d->FullEntries().size(), 4u);
    EXPECT_EQ(d->FullEntries()[3], dir.File("srv/up") + "/|___________|");
    // Add: a new entry without rights, selected.
    d->Directory()->setText(QString::fromStdString(dir.File("srv")));
    QTest::mouseClick(d->AddButton(), Qt::LeftButton);
    EXPECT_EQ(d->FullEntries().back(), dir.File("srv") + "/|___________|");
    Screenshot(*d, "user-editor");
    // Saving writes all five entries and the last browsed home.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(accounts.ReadAccessEntries("Bob").size(), 5u);
    EXPECT_EQ(accounts.ReadString("Bob", "HomePath"), dir.File("srv/up") + "/");
}

TEST_F(UserEditorTest, CopyTakesEveryKeyAndRefusesALoginWithNone) {
    // A total written before opening shows that Copy takes every key, counters included, not only
    // the fields shown.
    accounts.WriteInt64("Bob", "TotalDownload", 1234);
    auto d = Open();
    ClickLogin(*d, "Bob");
    typedLogin = "Bobby";
    // The copy is written to the file at once and selected.
    QTest::mouseClick(d->CopyButton(), Qt::LeftButton);
    EXPECT_EQ(d->SelectedLogin(), "Bobby");
    EXPECT_EQ(accounts.ReadString("Bobby", "Password"), access_control::PasswordDigest("secret"));
    EXPECT_EQ(accounts.ReadTotal("Bobby", access_control::tkDownload), 1234);
    EXPECT_EQ(accounts.ReadAccessEntries("Bobby").size(), 3u);
    // A login added and never saved has nothing to copy.
    typedLogin = "fresh";
    d->MenuNew()->trigger();
    typedLogin = "copy-of-fresh";
    // The login added by the menu exists only in the list, so Copy reports and adds nothing to the
    // file or the list.
    QTest::mouseClick(d->CopyButton(), Qt::LeftButton);
    EXPECT_FALSE(reports.empty());
    EXPECT_FALSE(accounts.Exists("copy-of-fresh"));
    EXPECT_EQ(d->Logins()->findItems("copy-of-fresh", Qt::MatchExactly).size(), 0);
}

TEST_F(UserEditorTest, DeleteKeyOnTheLoginListErasesTheLogin) {
    auto d = Open();
    ClickLogin(*d, "anonymous");
    d->Logins()->setFocus();
    // Delete with the focus on the list removes the selected login.
    QTest::keyClick(d->Logins(), Qt::Key_Delete);
    EXPECT_EQ(LoginNames(*d), QStringList{"Bob"});
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

// Entries edited by hand in users.ini, and logins the file cannot hold, are
// handled without a crash and without a broken file.
TEST_F(UserEditorTest, HandEditedEntriesAndUnwritableLoginsAreHandledSafely) {
    // Dir1 has no rights part at all, and Dir2 has the V letter but no closing bar and no link
    // name.
    accounts.WriteString("Bob", "Dir1", dir.File("srv/pub") + "/");
    accounts.WriteString("Bob", "Dir2", dir.File("srv/up") + "/|_U_______V_");
    auto d = Open();
    ClickLogin(*d, "Bob");
    ClickEntry(*d, 2);
    // A link with no name loads with no rights at all.
    EXPECT_FALSE(d->Right('V')->isChecked()) << "a link without its name has no rights";
    ClickEntry(*d, 1);
    EXPECT_FALSE(d->Right('U')->isChecked());
    d->Directory()->setText(QString::fromStdString(dir.File("srv/up")));
    // The modified entry moves to the end with the same empty rights it loaded with.
    QTest::mouseClick(d->ModifyButton(), Qt::LeftButton);
    ASSERT_EQ(d->FullEntries().size(), 3u);
    EXPECT_EQ(d->FullEntries()[2], dir.File("srv/up") + "/|___________|");
    // The menu takes any login; one that would break the file is refused on Save.
    const std::string before = dir.Read("users.ini");
    // A closing bracket cannot be held in the name of an ini section header.
    typedLogin = "bad]name";
    d->MenuNew()->trigger();
    EXPECT_EQ(d->SelectedLogin(), "bad]name");
    // Save refuses this login with "Unable to write" and leaves the file exactly as before.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find("Unable to write"), std::string::npos) << reports.back();
    EXPECT_EQ(dir.Read("users.ini"), before);
}

TEST_F(UserEditorTest, ArrowKeysLoadWhatTheyChooseSoSaveWritesTheLoginShown) {
    accounts.WriteString("anonymous", "EnterMessage", "hello");
    auto d = Open();
    ClickLogin(*d, "Bob");
    // The arrow key loads the login it moves to: no password field, the shared home and no
    // entries.
    QTest::keyClick(d->Logins(), Qt::Key_Down);
    EXPECT_EQ(d->SelectedLogin(), "anonymous");
    EXPECT_FALSE(d->Password()->isEnabled()) << "the anonymous account is shown";
    EXPECT_EQ(d->Home()->text().toStdString(), dir.File("srv") + "/");
    EXPECT_EQ(d->Entries()->count(), 0);
    // Save writes the login shown, so Bob's password and entries stay as they were.
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    EXPECT_EQ(accounts.ReadString("Bob", "Password"), access_control::PasswordDigest("secret"));
    EXPECT_EQ(accounts.ReadAccessEntries("Bob").size(), 3u);
    // The entries follow the keys as well.
    QTest::keyClick(d->Logins(), Qt::Key_Up);
    ClickEntry(*d, 0);
    // The arrow also loads the next entry's folder and rights, here the no-access pub entry.
    QTest::keyClick(d->Entries(), Qt::Key_Down);
    EXPECT_EQ(d->Directory()->text().toStdString(), dir.File("srv/pub") + "/");
    EXPECT_TRUE(d->Right('A')->isChecked());
}

TEST_F(UserEditorTest, FoldersWithABarAndCopiesOntoAnExistingLoginAreRefused) {
    auto d = Open();
    ClickLogin(*d, "Bob");
    QTest::keyClicks(d->Directory(), "/srv/a|b");
    EXPECT_EQ(d->Directory()->text(), "/srv/ab") << "the bar is not taken when typed";
    d->Directory()->clear();
    // A folder with a bar in its name exists on disk. Only the chooser can put it into the field,
    // since typing drops the bar.
    std::filesystem::create_directories(dir.File("srv/a|b"));
    pickedFolder = QString::fromStdString(dir.File("srv/a|b"));
    QTest::mouseClick(d->BrowseDirectory(), Qt::LeftButton);
    // Add refuses it, so the entry count stays at three and the report quotes the bar.
    QTest::mouseClick(d->AddButton(), Qt::LeftButton);
    EXPECT_EQ(d->FullEntries().size(), 3u);
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find("\"|\""), std::string::npos) << reports.back();
    // Copying onto "ANONYMOUS" is refused as existing, so login names are matched without regard
    // to case.
    typedLogin = "ANONYMOUS";
    QTest::mouseClick(d->CopyButton(), Qt::LeftButton);
    EXPECT_NE(reports.back().find("exists already"), std::string::npos) << reports.back();
    // The existing login gains no password key from the refused copy.
    EXPECT_EQ(accounts.ReadString("anonymous", "Password", "none"), "none")
        << "the existing login untouched";
}

} // namespace

TEST_F(UserEditorTest, CapsAndTheRatioAreShownAndSaved) {
    auto d = Open();
    ClickLogin(*d, "Bob");
    // The fields are found by object name, so the test depends on those names and not on layout.
    auto* down = d->findChild<QLineEdit*>("txtMaxSpeed");
    auto* up = d->findChild<QLineEdit*>("txtMaxUploadSpeed");
    auto* upTerm = d->findChild<QLineEdit*>("txtUp");
    auto* credit = d->findChild<QLineEdit*>("txtCredit");
    ASSERT_TRUE(down && up && upTerm && credit);
    EXPECT_TRUE(down->isVisible());
    EXPECT_EQ(up->text(), "0");
    // The ratio fields stay disabled until its box is checked.
    EXPECT_FALSE(upTerm->isEnabled()) << "the ratio's fields wait for its box";
    down->clear();
    QTest::keyClicks(down, "10240");
    up->clear();
    // The letter is dropped, leaving 512, as the saved upload cap shows.
    QTest::keyClicks(up, "5x12");
    QCheckBox* ratio = nullptr;
    // The ratio box is found by its label text.
    for (QCheckBox* b : d->findChildren<QCheckBox*>())
        if (b->text() == "Enable Ratio") ratio = b;
    ASSERT_NE(ratio, nullptr);
    Click(ratio);
    EXPECT_TRUE(upTerm->isEnabled());
    upTerm->setText("1");
    d->findChild<QLineEdit*>("txtDown")->setText("3");
    credit->setText("2");
    QTest::mouseClick(d->SaveButton(), Qt::LeftButton);
    // Both caps are read back as numbers: 10240 as typed and 512 after the letter was dropped.
    EXPECT_EQ(accounts.ReadInteger("Bob", "MaxSpeed"), 10240);
    EXPECT_EQ(accounts.ReadInteger("Bob", "MaxUploadSpeed"), 512);
    // A checked ratio box is stored as "1", next to its up and down terms and the credit.
    EXPECT_EQ(accounts.ReadString("Bob", "Ratio"), "1");
    EXPECT_EQ(accounts.ReadInteger("Bob", "UP"), 1);
    EXPECT_EQ(accounts.ReadInteger("Bob", "DOWN"), 3);
    EXPECT_EQ(accounts.ReadString("Bob", "Credit"), "2");
}
