// A host on a temporary configuration folder, listening on a free loopback
// port, with helpers to write accounts and read the activity log.
#pragma once

#include "FtpTestClient.h"
#include "StalledTarget.h"
#include "TempDir.h"
#include "access/AccountStore.h"
#include "access/PasswordDigest.h"
#include "common/NativePath.h"
#include "common/TextUtil.h"
#include "core/ActivityLog.h"
#include "core/Language.h"
#include "server/Host.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class HostFixture : public ::testing::Test {
  protected:
    HostFixture()
        : language(dir.Path()),
          log(dir.Path(), [] { return core::TDateTime{2024, 5, 1, 12, 0, 0}; }),
          accounts(access_control::UsersIniPath(dir.Path())) {
        std::filesystem::create_directory(Home());
        dir.Write("config.ini", "[Setup]\nPort=0\n");
    }
    ~HostFixture() override {
        if (host) host->StopServer();
        PumpFor(loop, 5);
    }

    std::string Home() const { return dir.File("home"); }

    // An account with a password, an existing home directory and every
    // right in and below it.
    void AddAccount(const std::string& login, const std::string& password = "secret") {
        accounts.WriteString(login, "Password", access_control::PasswordDigest(password));
        accounts.WriteString(login, "HomePath", Home());
        accounts.WriteString(login, "Dir0", Home() + "/|DU_EMRY_S__|");
    }

    void Start() {
        host = std::make_unique<server::THost>(dir.Path(), log, language, loop);
        host->Server().Addr = "127.0.0.1";
        host->OnClientCountChanged = [this] { ++countNotices; };
        host->OnReport = [this](const std::string& m) { reports.push_back(m); };
        host->StartServer();
        host->ComposeBanner();
        port = host->Server().ListeningPort();
        ASSERT_NE(port, 0);
    }

    // Connects and reads the banner's last line.
    std::unique_ptr<FtpTestClient> Connect() {
        auto c = std::make_unique<FtpTestClient>(loop, port);
        std::string line;
        do
            line = c->ReadLine();
        while (line.rfind("220-", 0) == 0);
        EXPECT_EQ(line.rfind("220 ", 0), 0u) << line;
        return c;
    }

    // USER and PASS; returns the reply to PASS (its last line).
    static std::string Login(FtpTestClient& c, const std::string& user,
                             const std::string& password) {
        c.Command("USER " + user);
        return c.Command("PASS " + password);
    }

    std::unique_ptr<FtpTestClient> LoggedIn(const std::string& user,
                                            const std::string& password = "secret") {
        auto c = Connect();
        EXPECT_EQ(Login(*c, user, password), "230 User " + user + " logged in.");
        return c;
    }

    // The log entries' visible texts without the time frame.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& line : log.View().Lines()) {
            std::string text = line.Text();
            const size_t frame = text.find("] - ");
            out.push_back(frame == std::string::npos ? text : text.substr(frame + 4));
        }
        return out;
    }
    std::vector<std::string> EntriesSince(size_t first) const {
        auto all = Entries();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
    }
    size_t EntryCount() const { return log.View().LineCount(); }

    // Lets the loop run the posted removals of closed sessions.
    void Settle() { PumpFor(loop, 30); }

    // First, so it outlives the host and its sessions.
    net::EventLoop loop;
    TempDir dir;
    core::TLanguage language;
    core::TActivityLog log;
    access_control::TAccountStore accounts;
    std::unique_ptr<server::THost> host;
    int port = 0;
    int countNotices = 0;
    std::vector<std::string> reports;
};
