// The operator's session table, its confirmations and bans, the status bar
// and the window's placement, driven as the operator drives them.
#include "StalledTarget.h"
#include "WindowFixture.h"
#include "access/IpAccessList.h"
#include "common/Clock.h"
#include "core/LanguageKeys.h"
#include "ui/BanListDialog.h"
#include "ui/ConfirmAction.h"
#include "ui/ElidedLabel.h"
#include "ui/SetupDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

#include <unistd.h>

namespace {

namespace lang = core::lang;

// Adds helpers over MainWindowTest that read the user-info page's session table, so tests compare
// session numbers instead of cell text.
class OperatorWindowTest : public MainWindowTest {
  protected:
    ui::TUserInfoPage* Page() { return window->UserInfo(); }
    // Counts the rows of the view's model, which is what the operator sees and what the sorted
    // order in Shown() comes from.
    int Rows() { return Page()->UserBox()->model()->rowCount(); }
    // The session numbers in the order the table shows them.
    std::vector<int> Shown() {
        std::vector<int> ids;
        auto* model = Page()->UserBox()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            ids.push_back(model->index(r, 0).data(Qt::UserRole + 1).toInt());
        return ids;
    }
    // The table's highlighted rows, as session numbers.
    std::vector<int> Highlighted() {
        std::vector<int> ids;
        // selectedRows() yields one column-0 index per fully selected row, so a row is counted
        // once however many of its cells are highlighted.
        for (const QModelIndex& i : Page()->UserBox()->selectionModel()->selectedRows())
            ids.push_back(i.data(Qt::UserRole + 1).toInt());
        return ids;
    }
    // Logs in three clients one after another, so they hold sessions 1, 2 and 3 and rows 0, 1 and
    // 2 in that order, as the tests below expect. The clients are returned so their connections
    // stay open until the test ends.
    std::vector<std::unique_ptr<FtpTestClient>> Three() {
        std::vector<std::unique_ptr<FtpTestClient>> clients;
        for (int i = 0; i < 3; ++i)
            clients.push_back(LoggedIn());
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(WaitFor([&] { return Rows() == 3; }));
        return clients;
    }
    // Answers the next modal question box with `key`, ticking its check box first.
    static void AnswerBox(Qt::Key key, bool tick, std::string* text = nullptr) {
        // The caller must arm this before triggering the action that opens the box, because
        // trigger() does not return while the modal box is up; the 50 ms timer then fires inside
        // the box's own event loop.
        QTimer::singleShot(50, [key, tick, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here leaves only the lambda, not the test, and leaves the box open.
            ASSERT_NE(box, nullptr);
            // The text is copied before the key press closes and destroys the box.
            if (text) *text = box->text().toStdString();
            if (tick) box->checkBox()->setChecked(true);
            QTest::keyClick(box, key);
        });
    }
};

// Disconnecting the selected middle session of three must clear the selection rather than hand it
// to the row that moves up. The fixture's Confirm stub records the question and answers yes.
TEST_F(OperatorWindowTest, WhenTheSelectedSessionLeavesNothingIsSelected) {
    Open();
    auto clients = Three();
    // The middle one, disconnected: its neighbour must not take its place.
    ClickRow(1);
    EXPECT_EQ(Page()->SelectedSession(), 2);
    Page()->DisconnectAction()->trigger();
    // The question names the session as "ID - Username - IP", the same form as the table's first
    // column.
    EXPECT_EQ(questions.back(), "Disconnect 2 - BOB - 127.0.0.1?");
    EXPECT_EQ(clients[1]->ReadLine(), "421 Disconnected by the server operator.");
    EXPECT_TRUE(clients[1]->WaitClosed());
    ASSERT_TRUE(WaitFor([&] { return Rows() == 2; }));
    // SelectedRow() of -1 means no session is chosen.
    EXPECT_EQ(Page()->SelectedRow(), -1);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Page()->FieldText(lang::sConnect.Key), "00:00:00 Min") << "the details go idle";
    // Emitting aboutToShow by hand makes the menu refresh its actions' enabled state without
    // opening a popup.
    Page()->UserMenu()->aboutToShow();
    EXPECT_FALSE(Page()->DisconnectAction()->isEnabled());
    EXPECT_TRUE(Logged("Disconnected by the operator: BOB 127.0.0.1"));

    // Another session leaving (here: quitting) moves no selection either:
    // the chosen one stays chosen.
    ClickRow(1);
    EXPECT_EQ(Page()->SelectedSession(), 3);
    // Session 1 sits in row 0, above the chosen one, so its removal shifts the chosen row's index
    // from 1 to 0.
    clients[0]->Command("QUIT");
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    EXPECT_EQ(Page()->SelectedSession(), 3);
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    // And the selected client quitting by itself leaves nothing selected.
    clients[2]->Command("QUIT");
    ASSERT_TRUE(WaitFor([&] { return Rows() == 0; }));
    EXPECT_EQ(Page()->SelectedRow(), -1);
    EXPECT_EQ(Page()->FieldText(lang::Status.Key), "Idle");
}

// Sorting the view must keep the same session highlighted, and the page's SelectedRow() keeps
// counting in the host's own order, not the view's.
TEST_F(OperatorWindowTest, SortingKeepsTheSelectedSession) {
    Open();
    auto clients = Three();
    ClickRow(0);
    EXPECT_EQ(Page()->SelectedSession(), 1);
    // Newest first, by the session column's header.
    Page()->UserBox()->sortByColumn(0, Qt::DescendingOrder);
    // With three sessions in descending order, session 1 moves from view row 0 to view row 2.
    EXPECT_EQ(Shown(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    // Ticks refresh every row (and so re-sort): the selection stays.
    QTest::qWait(1200);
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    EXPECT_EQ(Page()->SelectedRow(), 0) << "row 0 of the host's list: session 1";
    // The header texts fix the column order: session label first, then connect time, file, speed
    // and progress.
    const int columns = Page()->UserBox()->model()->columnCount();
    QStringList headers;
    for (int c = 0; c < columns; ++c)
        headers << Page()->UserBox()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"ID - Username - IP", "Connected Since", "Current File",
                                    "Speed", "Progress"}));
}

// The real ConfirmAction box is shown. No keeps the session; Yes with the check box ticked turns
// confirmations off in the settings, so the next disconnect opens no box at all.
TEST_F(OperatorWindowTest, DisconnectAsksFirstAndDontAskAgainIsKept) {
    Open();
    auto c = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    // The real question this time.
    Page()->Confirm = [this](const QString& q) {
        return ui::ConfirmAction(Page(), runtime->Host().Settings(), runtime->Language(), q);
    };
    ClickRow(0);
    std::string asked;
    // Escape answers No, and the question text is captured for the check below.
    AnswerBox(Qt::Key_Escape, false, &asked);
    Page()->DisconnectAction()->trigger();
    EXPECT_EQ(asked, "Disconnect 1 - BOB - 127.0.0.1?");
    // A NOOP that still gets its reply shows the connection survived the refused disconnect.
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay.") << "No keeps the session";
    EXPECT_FALSE(Logged("Disconnected by the operator"));

    // Yes, with "Don't ask again": written to config.ini, and the next
    // action goes ahead unasked.
    AnswerBox(Qt::Key_Y, true);
    Page()->DisconnectAction()->trigger();
    EXPECT_TRUE(c->WaitClosed());
    EXPECT_FALSE(runtime->Host().Settings().ConfirmActions());
    auto d = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    ClickRow(0);
    Page()->DisconnectAction()->trigger();
    EXPECT_TRUE(d->WaitClosed());
    // No modal widget is open, so the second disconnect went through without asking.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The session named in the question is the one acted on. If it is gone by the time the operator
// answers, nothing is disconnected, even though another session has moved into its row.
TEST_F(OperatorWindowTest, ASessionThatLeavesDuringTheQuestionIsNotActedOn) {
    Open();
    auto clients = Three();
    ClickRow(0);
    // While the operator reads the question, the session quits and another
    // one takes its row.
    Page()->Confirm = [&](const QString&) {
        // Quitting inside Confirm puts the departure between the question and the act.
        clients[0]->Command("QUIT");
        // WaitFor runs the event loops from inside Confirm, so the table really drops the row
        // before yes is returned.
        WaitFor([&] { return Rows() == 2; });
        return true;
    };
    Page()->DisconnectAction()->trigger();
    // Both remaining sessions still answer, so the yes reached none of them.
    EXPECT_EQ(clients[1]->Command("NOOP"), "200 NOOP Command okay.");
    EXPECT_EQ(clients[2]->Command("NOOP"), "200 NOOP Command okay.");
    EXPECT_FALSE(Logged("Disconnected by the operator"));
}

// A 15-minute ban closes the session and refuses new connections from the address. It is listed
// with its end time, and it is lifted once the host's clock passes that time.
TEST_F(OperatorWindowTest, ATimedBanIsListedRefusesAndIsLifted) {
    Open();
    int64_t offset = 0;
    // The host's clock becomes real ticks plus offset, captured by reference, so raising offset
    // later moves time forward without waiting. The offset is in milliseconds: 16 * 60 * 1000 is
    // sixteen minutes.
    runtime->Host().SetClock([&] { return common::TickCount() + offset; });
    auto c = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    ClickRow(0);
    Page()->UserMenu()->aboutToShow();
    ASSERT_TRUE(Page()->BanAction()->isEnabled());
    QStringList lengths;
    for (QAction* a : Page()->BanAction()->menu()->actions())
        lengths << a->text();
    // The submenu offers exactly these four lengths, in this order.
    EXPECT_EQ(lengths, (QStringList{"15 minutes", "1 hour", "1 day", "permanently"}));
    Page()->BanFor(15)->trigger();
    EXPECT_EQ(questions.back(), "Ban 127.0.0.1 for 15 minutes?");
    EXPECT_EQ(c->ReadLine(), "421 Banned by the server operator.");
    EXPECT_TRUE(c->WaitClosed());
    EXPECT_TRUE(Logged("Address 127.0.0.1 banned by the operator for 15 minutes"));
    // A fresh connection from the same address is refused with 421 in place of the greeting.
    EXPECT_EQ(FtpTestClient(loop, port).ReadLine(), "421 Access Denied.");

    // The list shows it with its end.
    const auto bans = runtime->Host().Bans();
    ASSERT_EQ(bans.size(), 1u);
    EXPECT_EQ(bans[0].Address, "127.0.0.1");
    // Until is in wall-clock seconds: now + 900 is 15 minutes, with 5 seconds of slack for the
    // time the steps above took.
    EXPECT_NEAR(static_cast<double>(bans[0].Until), static_cast<double>(time(nullptr) + 900), 5);
    {
        // Scoped, so the dialog is destroyed before the clock jumps.
        ui::TfrmBans list(runtime->Host(), runtime->Language(), window.get());
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        ASSERT_EQ(list.List()->rowCount(), 1);
        EXPECT_EQ(list.List()->item(0, 0)->text(), "127.0.0.1");
        QDir().mkpath(BREVANT_SCREENSHOT_DIR);
        EXPECT_TRUE(list.grab().save(BREVANT_SCREENSHOT_DIR "/ban-list.png"));
    }

    // Sixteen minutes on, the tick lifts it.
    offset = 16 * 60 * 1000;
    // Allows up to 3000 ms for the host's tick to notice the expired ban.
    ASSERT_TRUE(WaitFor([&] { return Logged("Ban lifted for 127.0.0.1"); }, 3000));
    EXPECT_TRUE(runtime->Host().Bans().empty());
    FtpTestClient again(loop, port);
    // The normal greeting shows the address is accepted again.
    EXPECT_EQ(again.ReadLine(), "220 Brevant FTP Server 0.99.6 ready...");
}

TEST_F(OperatorWindowTest, APermanentBanIsLiftedWithUnban) {
    Open();
    // A deny pattern is put into config.ini before the ban. Unban must then remove only the banned
    // address and leave this pattern in place.
    access_control::TIpAccessList lists(dir.File("config.ini"));
    lists.Write({"10.0.0.*"}, {}); // the operator's pattern is no ban of one address
    auto c = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    ClickRow(0);
    // BanFor(0) is the permanent ban; the dialog shows it as "permanently" instead of an end time.
    Page()->BanFor(0)->trigger();
    EXPECT_TRUE(c->WaitClosed());
    // Never shown, so the checks rely on the dialog filling its table when it is constructed.
    ui::TfrmBans list(runtime->Host(), runtime->Language(), window.get());
    ASSERT_EQ(list.List()->rowCount(), 1);
    EXPECT_EQ(list.List()->item(0, 1)->text(), "permanently");
    EXPECT_FALSE(list.UnbanButton()->isEnabled()) << "nothing selected yet";
    list.List()->selectRow(0);
    QTest::mouseClick(list.UnbanButton(), Qt::LeftButton);
    EXPECT_EQ(list.List()->rowCount(), 0);
    // The deny list is back to only the operator's pattern.
    EXPECT_EQ(lists.DenyList(), std::vector<std::string>{"10.0.0.*"});
    EXPECT_TRUE(Logged("Ban lifted by the operator for 127.0.0.1"));
    EXPECT_EQ(FtpTestClient(loop, port).ReadLine(), "220 Brevant FTP Server 0.99.6 ready...");
}

TEST_F(OperatorWindowTest, StatusBarShowsStateAddressAndRate) {
    // A 32 MiB file keeps the transfer running while the rate panel is read.
    dir.Write("home/big.bin", std::string(32 * 1024 * 1024, 'b'));
    Open();
    EXPECT_EQ(window->StatePanel()->text().toStdString(),
              "Listening on 0.0.0.0:" + std::to_string(port));
    EXPECT_EQ(window->RatePanel()->text(), "");
    auto c = LoggedIn();
    // The PORT command points the data connection at this target, whose descriptor the test closes
    // itself.
    const TStalledTarget target = StalledTarget();
    c->Command(target.PortCommand);
    c->Command("RETR big.bin");
    // The rate panel is empty while idle and ends in " K/S" once bytes flow; the wait allows up to
    // 4000 ms.
    ASSERT_TRUE(WaitFor([&] { return window->RatePanel()->text().endsWith(" K/S"); }, 4000));
    close(target.Fd);
    window->StopAction()->trigger();
    EXPECT_EQ(window->StatePanel()->text(), "Stopped");
    // Stop tells every client why before it closes.
    EXPECT_TRUE(c->WaitClosed());
    // Pending() holds what the client received but has not read, so the 421 must have arrived
    // before the close.
    EXPECT_NE(c->Pending().find("421 Server shutting down."), std::string::npos);
}

TEST_F(OperatorWindowTest, DetailsKeepTheirPlaceAndCutLongPathsWithATooltip) {
    // Two 60-character folder names make a path far wider than the smallest window.
    const std::string deep = "home/" + std::string(60, 'd') + "/" + std::string(60, 'e');
    std::filesystem::create_directories(dir.File(deep));
    dir.Write(deep + "/big.bin", std::string(32 * 1024 * 1024, 'b'));
    Open();
    window->resize(430, 415); // the smallest size
    window->Pages()->setCurrentIndex(1);
    auto c = LoggedIn();
    ASSERT_TRUE(WaitFor([&] { return Rows() == 1; }));
    ClickRow(0);
    // Gives the layout time to settle before widths and positions are measured.
    QTest::qWait(50);
    const int tableWidth = Page()->UserBox()->width();
    QWidget* status = Page()->Field(lang::Status.Key);
    const int statusX = status->x();
    const TStalledTarget target = StalledTarget();
    // substr(5) drops "home/", because the client's root is the account's home folder.
    c->Command("CWD " + deep.substr(5));
    c->Command(target.PortCommand);
    c->Command("RETR big.bin");
    ASSERT_TRUE(WaitFor([&] { return Page()->FieldText(lang::Status.Key) == "Download"; }));
    QTest::qWait(50);
    EXPECT_EQ(Page()->UserBox()->width(), tableWidth) << "a long path squeezes nothing";
    EXPECT_EQ(status->x(), statusX) << "values that change move nothing";
    auto* file = static_cast<ui::TElidedLabel*>(Page()->Field("File"));
    // U+2026, the ellipsis, marks where the label cut the text.
    EXPECT_TRUE(file->text().contains(QChar(0x2026))) << "cut to fit";
    EXPECT_TRUE(file->toolTip().endsWith("/big.bin"));
    // The tooltip carries the whole path, identical to the label's full text.
    EXPECT_EQ(file->toolTip(), file->FullText());
    // done/size whole at the smallest size.
    auto* done = static_cast<ui::TElidedLabel*>(Page()->Field("DoneSize"));
    // 32 * 1024 * 1024 = 33 554 432, shown with spaces between groups of three digits.
    EXPECT_TRUE(done->FullText().endsWith("/ 33 554 432")) << done->FullText().toStdString();
    EXPECT_EQ(done->text(), done->FullText());
    QDir().mkpath(BREVANT_SCREENSHOT_DIR);
    EXPECT_TRUE(window->grab().save(BREVANT_SCREENSHOT_DIR "/user-info-smallest.png"));
    close(target.Fd);
}

TEST_F(OperatorWindowTest, ScreenshotOfABusySessionTable) {
    dir.Write("home/big.bin", std::string(32 * 1024 * 1024, 'b'));
    dir.Write("home/small.txt", "small");
    Open();
    window->resize(820, 560);
    std::vector<std::unique_ptr<FtpTestClient>> clients;
    std::vector<TStalledTarget> targets;
    // Of four clients, indexes 0 and 2 start a download and 1 and 3 stay idle, so the table mixes
    // busy and idle rows.
    for (int i = 0; i < 4; ++i) {
        clients.push_back(LoggedIn());
        if (i % 2 == 1) continue;
        targets.push_back(StalledTarget());
        clients.back()->Command(targets.back().PortCommand);
        clients.back()->Command("RETR big.bin");
    }
    ASSERT_TRUE(WaitFor([&] { return Rows() == 4; }));
    window->Pages()->setCurrentIndex(1);
    ClickRow(2);
    // The downloads run for 1200 ms before the grab, so the busy rows have values to show.
    QTest::qWait(1200);
    QDir().mkpath(BREVANT_SCREENSHOT_DIR);
    EXPECT_TRUE(window->grab().save(BREVANT_SCREENSHOT_DIR "/session-table-busy.png"));
    // The targets' descriptors are closed by hand.
    for (const auto& t : targets)
        close(t.Fd);
}

TEST_F(OperatorWindowTest, TheLogOnEntryStartsTheProgramOnItsOwnFolder) {
    const std::string xdg = dir.File("xdg");
    // The autostart entry is written under XDG_CONFIG_HOME. The old value is kept so it can be
    // restored after the check.
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = before ? before : "";
    setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    Open(); // with the "hide" switch
    WhenShown<ui::TFrmSetupFTP>([](ui::TFrmSetupFTP& d) {
        EXPECT_EQ(d.Start()->text(), "Start Brevant FTP Server when I log in");
        d.Port()->setText("2121"); // the test's "any free port" is no port to save
        // The click lands 6 px from the left edge, on the check mark, rather than at the widget's
        // centre.
        QTest::mouseClick(d.Start(), Qt::LeftButton, {}, QPoint(6, d.Start()->height() / 2));
        QTest::mouseClick(d.SaveButton(), Qt::LeftButton);
        QTest::mouseClick(d.CloseButton(), Qt::LeftButton);
    });
    // Opens the setup dialog modally; WhenShown was armed above, so it drives the dialog while
    // trigger() waits.
    window->FtpAction()->trigger();
    // Restored before the assertion, so a failed check cannot leave the variable pointing into the
    // temporary folder.
    if (before)
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    const std::string entry = dir.Read("xdg/autostart/brevant-ftp-server.desktop");
    // The launch line must end with the quoted arguments "--dir", the data folder and "-hide".
    EXPECT_NE(entry.find("\" \"--dir\" \"" + dir.Path() + "\" \"-hide\"\n"), std::string::npos)
        << entry;
}

TEST_F(OperatorWindowTest, PlacementRoundTripsWhetherShownOrInTheTray) {
    // Run once with the tray icon on and once with it off, so placement is saved whether the
    // window is shown or in the tray.
    for (const char* setup : {"TrayIcon=1\n", "TrayIcon=0\n"}) {
        SCOPED_TRACE(setup);
        Open(setup, "[Window]\nTop=0\nLeft=40\nWidth=600\nHeight=450\nMinim=0\n");
        QTest::qWait(50);
        // The window is shut down and destroyed before the runtime, matching the fixture's
        // teardown order.
        window->ShutDown(false);
        window.reset();
        runtime->Shutdown();
        // A fresh TSettings reads config.ini back from disk.
        core::TSettings settings(dir.Path());
        const core::TWindowPlacement saved = settings.ReadWindowPlacement({});
        // Every saved field must equal what the [Window] section held at start.
        EXPECT_EQ(saved, (core::TWindowPlacement{0, 40, 600, 450, 0}));
    }
}

} // namespace
