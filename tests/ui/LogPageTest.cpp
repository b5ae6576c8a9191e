// The log page: lines in batches, search, filters by session, user,
// address and kind, copy, save, and the view that stops following the
// newest line while the operator reads further up.
#include "ui/LogPage.h"
#include "WindowFixture.h"
#include "ui/LogViewWidget.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <fstream>
#include <sstream>

namespace {

class LogPageTest : public MainWindowTest {
  protected:
    ui::TLogPage* Page() { return window->LogPage(); }
    ui::TLogViewWidget* View() { return window->LogView(); }
    QStringList Shown() { return View()->ViewText().split('\n', Qt::SkipEmptyParts); }
    void Only(int field, const QString& value, int kind = 0) {
        Page()->KindChoice()->setCurrentIndex(kind);
        Page()->FieldChoice()->setCurrentIndex(field);
        Page()->ValueField()->setText(value);
    }
    std::unique_ptr<FtpTestClient> Login(const std::string& user, const std::string& password) {
        auto c = std::make_unique<FtpTestClient>(loop, port);
        c->ReadLine();
        c->Command("USER " + user);
        c->Command("PASS " + password);
        return c;
    }
};

TEST_F(LogPageTest, SearchAndFiltersShowWhatTheOperatorAsks) {
    accounts.WriteString("alice", "Password", access_control::PasswordDigest("pw"));
    accounts.WriteString("alice", "HomePath", dir.File("home"));
    Open("ShowCommand=1\n");
    auto bob = Login("bob", "secret");    // session 1
    auto alice = Login("alice", "pw");    // session 2
    auto guess = Login("alice", "wrong"); // session 3, refused
    bob->Command("NOOP");
    alice->Command("NOOP");
    ASSERT_TRUE(WaitFor([&] { return Logged("Authentification Fail"); }));
    const int all = static_cast<int>(Shown().size());

    Only(1, "2"); // Session
    QStringList lines = Shown();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains("] - [2] ")) << line.toStdString();
    EXPECT_TRUE(lines.join('\n').contains("KEYWORD: NOOP"));

    Only(2, "ALICE"); // User, any letter case
    lines = Shown();
    EXPECT_TRUE(lines.join('\n').contains("User ALICE Connected"));
    EXPECT_TRUE(lines.join('\n').contains("Authentification Fail: User ALICE"));
    EXPECT_FALSE(lines.join('\n').contains("BOB"));

    Only(3, "127.0.0."); // Address, by its beginning
    lines = Shown();
    EXPECT_FALSE(lines.join('\n').contains("Server Started")) << "not about a session";
    EXPECT_TRUE(lines.join('\n').contains("[1] "));

    Only(0, "", 5); // Refusals only
    lines = Shown();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("Authentification Fail: User ALICE IP: 127.0.0.1"));
    Only(0, "", 3); // Commands only
    for (const QString& line : Shown())
        EXPECT_TRUE(line.contains("KEYWORD: ")) << line.toStdString();

    Only(4, "connected", 0); // Text
    QDir().mkpath(BREVANT_SCREENSHOT_DIR);
    window->resize(760, 460);
    EXPECT_TRUE(window->grab().save(BREVANT_SCREENSHOT_DIR "/log-filtered.png"));
    Only(0, "");
    EXPECT_EQ(static_cast<int>(Shown().size()), all) << "no filter: every line again";

    // Find: the next occurrence, letter case ignored, round the end.
    Page()->FindField()->setText("connected");
    QTest::mouseClick(Page()->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(View()->textCursor().selectedText(), "Connected");
    const int first = View()->textCursor().position();
    const int count =
        static_cast<int>(View()->toPlainText().count("connected", Qt::CaseInsensitive));
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(Page()->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(View()->textCursor().position(), first) << "went round to the first again";
    QTest::mouseClick(Page()->FindPreviousButton(), Qt::LeftButton);
    EXPECT_NE(View()->textCursor().position(), first) << "backwards round the start";
    QTest::mouseClick(Page()->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(View()->textCursor().position(), first);
    EXPECT_FALSE(View()->Find("no such text", false));

    // Copy: the whole line the selection touches.
    Page()->CopyLines();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith("] - [1] User BOB Connected (control in clear text, data in "
                                "clear text)"))
        << copied.toStdString();
    EXPECT_FALSE(copied.contains('\n'));

    // Save: the lines shown, as text.
    const std::string saved = dir.File("view.txt");
    Only(1, "1");
    Page()->PickSaveFile = [&](const QString& suggested) -> std::optional<QString> {
        EXPECT_TRUE(suggested.startsWith("log-view-"));
        return QString::fromStdString(saved);
    };
    QTest::mouseClick(Page()->SaveButton(), Qt::LeftButton);
    std::stringstream content;
    content << std::ifstream(saved).rdbuf();
    EXPECT_EQ(QString::fromStdString(content.str()), View()->ViewText() + "\n");
    EXPECT_TRUE(content.str().find("[1] ") != std::string::npos);
    // A folder that cannot take the file: said, nothing half written.
    std::vector<std::string> warned;
    Page()->Warn = [&](const QString& m) { warned.push_back(m.toStdString()); };
    Page()->PickSaveFile = [&](const QString&) -> std::optional<QString> {
        return QString::fromStdString(dir.File("missing/view.txt"));
    };
    Page()->SaveView();
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0], "Unable to write to " + dir.File("missing/view.txt"));
}

TEST_F(LogPageTest, ScrolledUpTheViewStaysWhereTheOperatorReads) {
    Open();
    auto& log = runtime->Log();
    window->resize(600, 420);
    for (int i = 0; i < 300; ++i)
        log.AddEntry("early " + std::to_string(i));
    View()->Flush();
    EXPECT_TRUE(View()->FollowsNewest());
    QScrollBar* bar = View()->verticalScrollBar();
    bar->setValue(250);
    for (int i = 0; i < 20; ++i)
        log.AddEntry("later " + std::to_string(i));
    View()->Flush();
    EXPECT_EQ(bar->value(), 250) << "reading stays put";
    EXPECT_FALSE(View()->FollowsNewest());
    // Past the 1000 lines the oldest leave the top; the lines in sight stay.
    const QString atTop = View()->document()->findBlockByNumber(bar->value()).text();
    for (int i = 0; i < 800; ++i)
        log.AddEntry("flood " + std::to_string(i));
    View()->Flush();
    EXPECT_EQ(View()->document()->findBlockByNumber(bar->value()).text(), atTop);
    // Back at the bottom, it follows again.
    bar->setValue(bar->maximum());
    log.AddEntry("newest");
    View()->Flush();
    EXPECT_TRUE(View()->FollowsNewest());
    EXPECT_TRUE(View()->document()->lastBlock().text().endsWith("newest"));
}

TEST_F(LogPageTest, AHiddenLogPageTakesLinesOnlyWhenShownAgain) {
    Open();
    auto& log = runtime->Log();
    window->Pages()->setCurrentIndex(1);
    const int before = View()->document()->blockCount();
    for (int i = 0; i < 50; ++i)
        log.AddEntry("while hidden " + std::to_string(i));
    QTest::qWait(2 * ui::TLogViewWidget::kBatchMs);
    EXPECT_EQ(View()->document()->blockCount(), before) << "nothing drawn while hidden";
    window->Pages()->setCurrentIndex(0);
    EXPECT_TRUE(View()->document()->lastBlock().text().endsWith("while hidden 49"));
    EXPECT_EQ(View()->document()->blockCount(), before + 50);
}

} // namespace
