// The main window on a real host and a loopback port, started as the
// program starts it, with the operator's questions answered by the test.
#pragma once

#include "FtpTestClient.h"
#include "TempDir.h"
#include "access/AccountStore.h"
#include "access/PasswordDigest.h"
#include "server/ServerRuntime.h"
#include "ui/LoopNotifier.h"
#include "ui/MainWindow.h"
#include "ui/UserInfoPage.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest() : accounts(access_control::UsersIniPath(dir.Path())) {
        std::filesystem::create_directory(dir.File("home"));
        accounts.WriteString("bob", "Password", access_control::PasswordDigest("secret"));
        accounts.WriteString("bob", "HomePath", dir.File("home"));
        accounts.WriteString("bob", "Dir0", dir.File("home") + "/|DU_EMRY_S__|");
    }
    ~MainWindowTest() override {
        if (window) {
            window->ShutDown(false);
            window.reset();
        }
        if (runtime) runtime->Shutdown();
    }

    // The window's start-up on a config.ini with these [Setup] lines and
    // extra sections.
    // defaultReport: keep the window's own message boxes.
    void Open(const std::string& setup = "", const std::string& sections = "",
              bool defaultReport = false) {
        dir.Write("config.ini", "[Setup]\nPort=0\n" + setup + sections);
        runtime = std::make_unique<server::TServerRuntime>(
            dir.Path(), dir.Path(), loop, [this](const std::string& m) { reports.push_back(m); });
        notifier = std::make_unique<ui::TLoopNotifier>(loop);
        window = std::make_unique<ui::TfrmMain>(*runtime, /*hide=*/true);
        if (!defaultReport) window->Report = [this](const std::string& m) { reports.push_back(m); };
        window->UserInfo()->Confirm = [this](const QString& question) {
            questions.push_back(question.toStdString());
            return answer;
        };
        window->Confirm = [this](const QString& question) {
            questions.push_back(question.toStdString());
            return answer;
        };
        window->StartUp();
        QTest::qWait(50);
        port = runtime->Host().Server().ListeningPort();
    }

    std::unique_ptr<FtpTestClient> LoggedIn() {
        auto c = std::make_unique<FtpTestClient>(loop, port);
        std::string line;
        do
            line = c->ReadLine();
        while (line.rfind("220-", 0) == 0);
        c->Command("USER bob");
        EXPECT_EQ(c->Command("PASS secret"), "230 User bob logged in.");
        return c;
    }

    // Waits (running both loops) until `done` holds.
    bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
        return QTest::qWaitFor(done, ms);
    }

    std::vector<std::string> LogLines() const {
        std::vector<std::string> out;
        for (const auto& line : runtime->Log().View().Lines())
            out.push_back(line.Text());
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : LogLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Selects row `row` of the user list with a click, as the operator does.
    void ClickRow(int row) {
        window->Pages()->setCurrentWidget(window->UserInfo());
        QTableView* box = window->UserInfo()->UserBox();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(20); // laid out
        const QRect rect = box->visualRect(box->model()->index(row, 0));
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, rect.center());
        ASSERT_EQ(window->UserInfo()->SelectedRow(), row);
    }

    TempDir dir;
    access_control::TAccountStore accounts;
    net::EventLoop loop;
    std::unique_ptr<server::TServerRuntime> runtime;
    std::unique_ptr<ui::TLoopNotifier> notifier;
    std::unique_ptr<ui::TfrmMain> window;
    std::vector<std::string> reports;
    std::vector<std::string> questions;
    bool answer = true;
    int port = 0;
};

// Drives the modal dialog of type TDialog once it is shown.
template <typename TDialog> void WhenShown(const std::function<void(TDialog&)>& drive) {
    QTimer::singleShot(50, [drive] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        drive(*dialog);
    });
}

} // namespace
