#include "ui/MainWindow.h"
#include "FtpTestClient.h"
#include "StalledTarget.h"
#include "TempDir.h"
#include "WindowFixture.h"
#include "access/AccountStore.h"
#include "access/IpAccessList.h"
#include "access/PasswordDigest.h"
#include "server/ServerRuntime.h"
#include "ui/ColorDialog.h"
#include "ui/LogViewWidget.h"
#include "ui/LoopNotifier.h"
#include "ui/SetupDialog.h"
#include "ui/UserEditor.h"
#include "ui/UserInfoPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <arpa/inet.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST_F(MainWindowTest, CaptionPagesMenusAndServerState) {
    Open();
    EXPECT_EQ(window->windowTitle(), "Brevant FTP Server");
    EXPECT_EQ(window->minimumSize(), QSize(430, 415));
    EXPECT_EQ(window->Pages()->tabText(0), "Main");
    EXPECT_EQ(window->Pages()->tabText(1), "User Info");
    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Server", "Setup", "&Help"}));
    EXPECT_EQ(window->ClientPanel()->text(), "No Users");
    // Started at start-up: Start disabled, Stop enabled; and back.
    ASSERT_NE(port, 0);
    EXPECT_FALSE(window->StartAction()->isEnabled());
    EXPECT_TRUE(window->StopAction()->isEnabled());
    window->StopAction()->trigger();
    EXPECT_TRUE(window->StartAction()->isEnabled());
    EXPECT_FALSE(window->StopAction()->isEnabled());
    window->StartAction()->trigger();
    EXPECT_TRUE(runtime->Host().Listening());
    // The log's start-up lines came once, before the server's own lines.
    const auto lines = LogLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Brevant FTP Server Version 0.99.6");
    EXPECT_TRUE(Logged("Server Started"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, StoredPlacementIsClampedOntoTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Open("", "[Window]\nTop=10\nLeft=" + std::to_string(screen.width() + 500) +
                 "\nWidth=200\nHeight=500\nMinim=0\n");
    EXPECT_EQ(window->Placement().Width, 430);
    EXPECT_EQ(window->Placement().Left, screen.width() - 430);
    QTest::qWait(50);
    EXPECT_EQ(window->width(), 430);
    EXPECT_EQ(window->x() + window->width(), screen.width());
}

TEST_F(MainWindowTest, TrayOnlyStartShowsNoWindowButServes) {
    Open("TrayIcon=1\n");
    EXPECT_FALSE(window->isVisible());
    auto c = LoggedIn();
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay.");
}

TEST_F(MainWindowTest, LogViewPaintsTheColouredRunsKeepsAThousandLinesAndClears) {
    Open("Log=1\n", "[Color]\nClientTag=#FF0000\nTextTag=#112233\nBackTag=#FFFFEE\n");
    auto& log = runtime->Log();
    log.AddEntry("Plain " + log.Markup().User("bob") + " text");
    ui::TLogViewWidget* view = window->LogView();
    view->Flush();
    QTextDocument* doc = view->document();
    const QTextBlock last = doc->lastBlock();
    ASSERT_TRUE(last.text().endsWith("Plain BOB text")) << last.text().toStdString();
    auto colourAt = [&](const QString& word) {
        QTextCursor cursor(doc);
        cursor.setPosition(last.position() + static_cast<int>(last.text().indexOf(word)) + 1);
        return cursor.charFormat().foreground().color();
    };
    EXPECT_EQ(colourAt("BOB"), QColor(0xFF, 0, 0));
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xEE));

    const int before = doc->blockCount();
    for (int i = 0; i < 1100; ++i)
        log.AddEntry("line " + std::to_string(i));
    // The lines come in one batch, and the batch keeps the newest 1000.
    EXPECT_EQ(doc->blockCount(), before) << "not one line at a time";
    EXPECT_TRUE(WaitFor([&] { return doc->blockCount() == 1000; }, 1000));
    EXPECT_TRUE(doc->lastBlock().text().endsWith("line 1099"));

    const auto file = std::filesystem::directory_iterator(dir.Path());
    std::string logFile;
    for (const auto& entry : file)
        if (entry.path().extension() == ".log") logFile = entry.path().string();
    ASSERT_FALSE(logFile.empty());
    const auto size = std::filesystem::file_size(logFile);
    window->ClearAction()->trigger();
    EXPECT_TRUE(doc->toPlainText().isEmpty());
    EXPECT_EQ(std::filesystem::file_size(logFile), size) << "the file keeps every line";
}

TEST_F(MainWindowTest, UserInfoFollowsADownloadAndTheMenuActsOnIt) {
    dir.Write("home/big.bin", std::string(32 * 1024 * 1024, 'b'));
    Open();
    window->Pages()->setCurrentIndex(1);
    ui::TUserInfoPage* page = window->UserInfo();
    auto c = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return page->UserBox()->model()->rowCount() == 1; }));
    EXPECT_EQ(page->UserBox()->model()->index(0, 0).data().toString().toStdString(),
              "1 - BOB - 127.0.0.1");
    EXPECT_TRUE(WaitFor([&] { return window->ClientPanel()->text() == "1 Users"; }));
    // Nothing selected: the menu's items are disabled, the fields idle.
    page->UserMenu()->aboutToShow();
    EXPECT_FALSE(page->DisconnectAction()->isEnabled());
    EXPECT_EQ(page->FieldText("Status").toStdString(), "Idle");

    const TStalledTarget target = StalledTarget();
    EXPECT_EQ(c->Command(target.PortCommand), "200 Port command successful.");
    EXPECT_EQ(c->Command("RETR big.bin"), "150 Opening data connection for big.bin.");
    ASSERT_TRUE(WaitFor([&] { return runtime->Host().Monitor().SessionOf(0)->TransferRunning(); }));
    ClickRow(0);
    // At once on selection, not at the next tick.
    EXPECT_EQ(page->FieldText("Status").toStdString(), "Download");
    const QString doneSize = page->FieldText("DoneSize");
    EXPECT_TRUE(doneSize.endsWith("/ 33 554 432")) << doneSize.toStdString();
    EXPECT_TRUE(page->FieldText("Speed").endsWith(" K/S"));
    EXPECT_NE(page->FieldText("File").toStdString().find("big.bin"), std::string::npos);

    // Abort Transfer: the download ends failed; the session stays.
    page->AbortAction()->trigger();
    EXPECT_EQ(c->ReadLine(), "426 Connection closed; Transfer aborted by the server operator.");
    ASSERT_TRUE(WaitFor([&] { return Logged("Download Fail of"); }));
    close(target.Fd);

    // Ban IP: the address is banned, the session is closed, and the next
    // connection from it is refused.
    access_control::TIpAccessList ipList(dir.File("config.ini"));
    ipList.Write({"10.0.0.1"}, {});
    page->BanFor(0)->trigger();
    EXPECT_TRUE(c->WaitClosed());
    ASSERT_EQ(ipList.Bans().List().size(), 1u);
    EXPECT_EQ(ipList.Bans().List()[0].Address, "127.0.0.1");
    ASSERT_TRUE(WaitFor([&] { return page->UserBox()->model()->rowCount() == 0; }));
    EXPECT_EQ(page->FieldText("Status").toStdString(), "Idle");
    FtpTestClient refused(loop, port);
    EXPECT_EQ(refused.ReadLine(), "421 Access Denied.");
    EXPECT_TRUE(WaitFor([&] { return window->ClientPanel()->text() == "No Users"; }));
}

TEST_F(MainWindowTest, DisconnectUserClosesTheSessionAndLogsIt) {
    Open();
    auto c = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return window->UserInfo()->UserBox()->model()->rowCount() == 1; }));
    window->Pages()->setCurrentIndex(1);
    ClickRow(0);
    window->UserInfo()->DisconnectAction()->trigger();
    EXPECT_TRUE(c->WaitClosed());
    EXPECT_TRUE(WaitFor([&] { return Logged("Disconnected"); }));
}

TEST_F(MainWindowTest, ScreenshotsOfBothPagesWithADownloadRunning) {
    dir.Write("home/big.bin", std::string(32 * 1024 * 1024, 'b'));
    Open();
    window->resize(760, 520);
    auto c = LoggedIn();
    const TStalledTarget target = StalledTarget();
    c->Command(target.PortCommand);
    c->Command("RETR big.bin");
    QTest::qWait(100);
    QDir().mkpath(BREVANT_SCREENSHOT_DIR);
    window->Pages()->setCurrentIndex(0);
    EXPECT_TRUE(window->grab().save(BREVANT_SCREENSHOT_DIR "/main-page.png"));
    window->Pages()->setCurrentIndex(1);
    ClickRow(0);
    QTest::qWait(1100);
    EXPECT_EQ(window->UserInfo()->FieldText("Status").toStdString(), "Download");
    EXPECT_TRUE(window->grab().save(BREVANT_SCREENSHOT_DIR "/user-info-page.png"));
    close(target.Fd);
}

TEST_F(MainWindowTest, ExitAsksUnlessDisabledAndDisconnectsEveryoneWithTheirTotals) {
    dir.Write("home/small.txt", "twelve bytes");
    Open();
    auto a = LoggedIn();
    auto b = LoggedIn();
    answer = false;
    window->ExitAction()->trigger();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Are you sure you want to shutdown Brevant FTP Server?");
    EXPECT_TRUE(runtime->Host().Listening()) << "No keeps the server running";
    EXPECT_EQ(a->Command("NOOP"), "200 NOOP Command okay.");

    answer = true;
    window->ExitAction()->trigger();
    EXPECT_TRUE(a->WaitClosed());
    EXPECT_TRUE(b->WaitClosed());
    int disconnections = 0;
    for (const auto& line : LogLines())
        if (line.find("Disconnected") != std::string::npos) ++disconnections;
    EXPECT_EQ(disconnections, 2);
    EXPECT_EQ(accounts.ReadString("bob", "TotalDownload"), "0");
    // The placement was written for the next start.
    EXPECT_NE(dir.Read("config.ini").find("[Window]"), std::string::npos);
    window.reset();
}

// A generous bound that guards against a frozen window, not a speed claim.
TEST_F(MainWindowTest, WindowAnswersWhileAGigabyteDownloads) {
    dir.Write("home/huge.bin", "");
    std::filesystem::resize_file(dir.File("home/huge.bin"), int64_t{1} << 30);
    Open();
    QProcess curl;
    curl.start("curl", {"-s", "-o", "/dev/null", "--max-time", "120",
                        QString("ftp://bob:secret@127.0.0.1:%1/huge.bin").arg(port)});
    ASSERT_TRUE(curl.waitForStarted(10000));
    ASSERT_TRUE(WaitFor([&] { return Logged("Start Download of"); }, 20000));
    for (int i = 0; i < 3; ++i) {
        bool answered = false;
        QTimer::singleShot(0, window.get(), [&] { answered = true; });
        EXPECT_TRUE(WaitFor([&] { return answered; }, 5000)) << "check " << i;
        window->Pages()->setCurrentIndex(i % 2);
    }
    ASSERT_TRUE(WaitFor([&] { return curl.state() == QProcess::NotRunning; }, 120000));
    EXPECT_EQ(curl.exitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return Logged("File Downloaded OK"); }));
}

TEST_F(MainWindowTest, DisabledExitMessageClosesAtOnce) {
    Open("DisableExitMessage=1\n");
    window->ExitAction()->trigger();
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(window->isVisible());
    window.reset();
}

} // namespace

namespace {

TEST_F(MainWindowTest, ReportsFromInsideAServerEventNeverWaitForTheOperator) {
    Open("", "", /*defaultReport=*/true);
    bool returned = false;
    bool modalInside = true;
    // As a file that cannot be written is reported from inside an event.
    loop.Post([&] {
        window->Report("Unable to write to /somewhere/users.ini");
        modalInside = QApplication::activeModalWidget() != nullptr;
        returned = true;
    });
    ASSERT_TRUE(WaitFor([&] { return returned; }));
    EXPECT_FALSE(modalInside);
    // The box opens afterwards, without holding anything up.
    QMessageBox* box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        box = window->findChild<QMessageBox*>();
        return box && box->isVisible();
    }));
    EXPECT_EQ(box->text(), "Unable to write to /somewhere/users.ini");
    auto c = LoggedIn();
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay.") << "served while it shows";
    box->close();
}

TEST_F(MainWindowTest, AShutdownSignalWhileTheExitQuestionIsOpenEndsTheProgram) {
    Open();
    auto c = LoggedIn();
    // The operator has the question open when the signal comes.
    window->Confirm = [this](const QString&) {
        window->ShutDown(false);
        return false;
    };
    window->ExitAction()->trigger();
    EXPECT_TRUE(window->Closed());
    EXPECT_TRUE(c->WaitClosed());
    EXPECT_NE(dir.Read("config.ini").find("[Window]"), std::string::npos);
    window.reset();
}

} // namespace

namespace {

// Runs `drive` on the modal dialog the next action opens, from inside its
// own loop (the timer fires once the dialog runs); fails the test when the
// dialog never showed.

TEST_F(MainWindowTest, SettingsDialogClosedUnsavedStillReappliesTheTexts) {
    Open();
    dir.Write("german.lng", "[LANGFILE]\nsMain=Haupt\nsUMain=Benutzer\n");
    dir.Write("config.ini", dir.Read("config.ini") + "LangFile=german.lng\n");
    // The config was rewritten by hand: the [Setup] section must still hold it.
    ASSERT_EQ(core::TSettings(dir.Path()).LangFile(), "german.lng");
    WhenShown<ui::TFrmSetupFTP>(
        [](ui::TFrmSetupFTP& d) { QTest::mouseClick(d.CloseButton(), Qt::LeftButton); });
    window->FtpAction()->trigger();
    EXPECT_EQ(window->Pages()->tabText(0), "Haupt");
    EXPECT_EQ(window->Pages()->tabText(1), "Benutzer");
}

TEST_F(MainWindowTest, NewColoursShowInTheLogAfterTheColourDialogSaves) {
    Open();
    WhenShown<ui::TfrmColor>([](ui::TfrmColor& d) {
        d.PickColor = [](const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); };
        QTest::mouseClick(d.Swatch(core::TLogTag::ClientTag), Qt::LeftButton);
        QTest::mouseClick(d.SaveButton(), Qt::LeftButton);
    });
    window->ColorAction()->trigger();
    EXPECT_EQ(core::TSettings(dir.Path()).ReadString("Color", "ClientTag", ""), "#0000FF");
    auto& log = runtime->Log();
    log.AddEntry("User " + log.Markup().User("carol"));
    window->LogView()->Flush();
    const QTextBlock last = window->LogView()->document()->lastBlock();
    QTextCursor cursor(window->LogView()->document());
    cursor.setPosition(last.position() + static_cast<int>(last.text().indexOf("CAROL")) + 1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
}

} // namespace

namespace {

TEST_F(MainWindowTest, AnAccountSavedInTheUserEditorLogsInAtOnce) {
    Open();
    WhenShown<ui::TfrmUserSetup>([this](ui::TfrmUserSetup& d) {
        d.AskLogin = [](const QString&, const QString&) { return std::optional<QString>("carol"); };
        d.PickDirectory = [this](const QString&) {
            return std::optional<QString>(QString::fromStdString(dir.File("home")));
        };
        QTest::mouseClick(d.NewButton(), Qt::LeftButton);
        d.Password()->setText("pw");
        QTest::mouseClick(d.BrowseHome(), Qt::LeftButton);
        QListWidget* entries = d.Entries();
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                          entries->visualItemRect(entries->item(0)).center());
        QCheckBox* download = d.Right('D');
        QTest::mouseClick(download, Qt::LeftButton, {}, QPoint(6, download->height() / 2));
        QTest::mouseClick(d.SaveButton(), Qt::LeftButton);
        QTest::mouseClick(d.CloseButton(), Qt::LeftButton);
    });
    window->UsersAction()->trigger();
    EXPECT_TRUE(reports.empty()) << reports.front();
    dir.Write("home/hello.txt", "hi");
    FtpTestClient c(loop, port);
    while (c.ReadLine().rfind("220-", 0) == 0) {
    }
    c.Command("USER carol");
    EXPECT_EQ(c.Command("PASS pw"), "230 User carol logged in.");
    EXPECT_EQ(c.Command("SIZE hello.txt"), "213 2");
}

} // namespace
