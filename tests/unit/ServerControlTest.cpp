/*
 * Drives a whole server host through starting and stopping, listen and configuration failures, the
 * welcome and goodbye texts, virtual directories, command echo and the client count shown to the
 * operator. Each test rewrites config.ini or the accounts before starting or logging in. It then
 * checks what the log records, what OnReport hears, and the exact reply lines a test client reads.
 * TakePort holds a port busy for a test, and Banner reads a full greeting from a new client.
 */
#include "HostFixture.h"
#include "core/LogRenderer.h"

#include <algorithm>
#include <netinet/in.h>

namespace {

class ServerControlTest : public HostFixture {
  protected:
    // A listening socket on a free port, held for the test's length.
    int TakePort() {
        // Binding an all-zero address with port 0 takes any interface and a port the kernel picks,
        // and getsockname then reads back which port it was. The socket stays listening in busy_
        // until the destructor runs, so a server told to use that port cannot listen on it.
        busy_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sin{};
        sin.sin_family = AF_INET;
        bind(busy_, reinterpret_cast<sockaddr*>(&sin), sizeof sin);
        listen(busy_, 1);
        socklen_t len = sizeof sin;
        getsockname(busy_, reinterpret_cast<sockaddr*>(&sin), &len);
        return ntohs(sin.sin_port);
    }
    // busy_ stays -1 unless TakePort ran, so only a socket that was actually opened is closed.
    ~ServerControlTest() override {
        if (busy_ >= 0) close(busy_);
    }
    std::string Banner() {
        FtpTestClient c(loop, port);
        std::string banner, line;
        // A line starting with 220- announces more lines; the first line without the dash, such as
        // 220 Be nice, ends the banner and the loop.
        do {
            line = c.ReadLine();
            banner += line + "\n";
        } while (line.rfind("220-", 0) == 0);
        return banner;
    }

    int busy_ = -1;
};

TEST_F(ServerControlTest, StartLogsThePortInTheMiscColourAndStopLogsTheStop) {
    Start();
    EXPECT_TRUE(host->Listening());
    // The port entry prints the configured port text. Its last run holds the number and carries
    // the same colour as Misc markup renders.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Server Started", "FTP Port: 0"}));
    const auto& runs = log.View().Lines().back().Runs;
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().Text, "0");
    EXPECT_EQ(runs.back().Color, core::RenderMarkup(log.Markup().Misc("x"))[0].Color);
    EXPECT_FALSE(host->InterfaceAddresses().empty());
    host->StopServer();
    EXPECT_EQ(Entries().back(), "Server Stoped");
    EXPECT_FALSE(host->Listening());
}

TEST_F(ServerControlTest, AnyListenFailureLogsTheTwoEntriesAndLeavesTheServerStopped) {
    // Starts a fresh host on `portText`; what the operator hears goes to `heard`.
    auto startOn = [this](const std::string& portText, std::vector<std::string>& heard) {
        // Each attempt rewrites config.ini and builds a new THost, so nothing from the previous
        // attempt carries over. The log is cleared so that Entries shows only this attempt.
        dir.Write("config.ini", "[Setup]\nPort=" + portText + "\n");
        host.reset();
        log.Clear();
        host = std::make_unique<server::THost>(dir.Path(), log, language, loop);
        host->OnReport = [&heard](const std::string& m) { heard.push_back(m); };
        host->StartServer();
        EXPECT_FALSE(host->Listening());
    };
    // A port held by TakePort, an empty value and a name that is no service all fail at listening,
    // and all give the same two log entries.
    const std::string ports[] = {std::to_string(TakePort()), "", "no-such-service"};
    for (const auto& p : ports) {
        SCOPED_TRACE(p);
        std::vector<std::string> heard;
        startOn(p, heard);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"Port already in use. Choose another one.",
                                                       "Server not started."}));
        // The operator also hears why, on one line.
        ASSERT_EQ(heard.size(), 1u);
        // rfind at position 0 tests that the message starts with that text, and find_first_of
        // checks that it holds no line break.
        EXPECT_EQ(heard[0].rfind("The server could not listen on 0.0.0.0 port " + p, 0), 0u);
        EXPECT_EQ(heard[0].find_first_of("\r\n"), std::string::npos);
    }
    // A number that no port has is said to be one.
    for (const std::string p : {"99999", "-1", "123456789012345678901"}) {
        SCOPED_TRACE(p);
        std::vector<std::string> heard;
        startOn(p, heard);
        const std::string said = "Port " + p + " is not a port number (1 to 65535).";
        EXPECT_EQ(Entries(), (std::vector<std::string>{said, "Server not started."}));
        EXPECT_EQ(heard, std::vector<std::string>{said});
    }
}

TEST_F(ServerControlTest, UnreadableClientLimitIsReportedAndNothingStarts) {
    dir.Write("config.ini", "[Setup]\nPort=2199\nLog=1\nAddDate=1\nMaxUser=many\n");
    host = std::make_unique<server::THost>(dir.Path(), log, language, loop);
    host->OnReport = [this](const std::string& m) { reports.push_back(m); };
    host->StartServer();
    EXPECT_FALSE(host->Listening());
    // The conversion error reaches OnReport naming the key, the section and the file, and the log
    // gets no entry for this failed start.
    EXPECT_EQ(reports, std::vector<std::string>{"MaxUser in [Setup] of " + dir.File("config.ini") +
                                                ": 'many' is not a valid integer value"});
    EXPECT_TRUE(Entries().empty());
    // What was read before the bad value applies; nothing after it does.
    EXPECT_TRUE(log.Switches().Log);
    EXPECT_TRUE(log.Switches().AddDate);
    EXPECT_EQ(host->Server().Port, "2199");
}

TEST_F(ServerControlTest, BannerComesFromTheServersWelcomeFile) {
    struct Case {
        const char* content; // nullptr: no file
        const char* banner;
    } cases[] = {
        {nullptr, "220 Brevant FTP Server 0.99.6 ready...\n"},
        {"", "220 Brevant FTP Server 0.99.6 ready...\n"},
        {"Welcome\nBe nice\n",
         "220-Brevant FTP Server 0.99.6 ready...\n220-Welcome\n220 Be nice\n"},
    };
    // The server starts once. For each case ComposeBanner rereads config.ini and the welcome file,
    // and Banner opens a new client to read the greeting it gets.
    Start();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.banner);
        // The first case writes no file and the second an empty one; both give the single-line
        // default.
        if (tc.content) dir.Write("welcome.txt", tc.content);
        dir.Write("config.ini", "[Setup]\nPort=0\nEnterMessage=" + dir.File("welcome.txt") + "\n");
        host->ComposeBanner();
        EXPECT_EQ(Banner(), tc.banner);
    }
    // A start from the menu puts the default banner back.
    host->StartServer();
    // config.ini still names the two-line welcome file here, yet the greeting is the default one.
    EXPECT_EQ(Banner(), "220 Brevant FTP Server 0.99.6 ready...\n");
}

TEST_F(ServerControlTest, GoodbyeComesFromTheAccountsOrTheServersFile) {
    dir.Write("own.txt", "One\nTwo\nThree\n");
    dir.Write("server.txt", "Server bye\n");
    AddAccount("own");
    AddAccount("plain");
    AddAccount("broken");
    // own points to a three-line file, and broken points to a file that is never written.
    accounts.WriteString("own", "ExitMessage", dir.File("own.txt"));
    accounts.WriteString("broken", "ExitMessage", dir.File("missing.txt"));
    Start();
    struct Case {
        std::string user;
        bool serverFile;
        std::vector<std::string> reply;
    } cases[] = {
        {"own", true, {"221-Goodbye!", "221-One", "221-Two", "221 Three"}},
        {"plain", true, {"221-Goodbye!", "221 Server bye"}},
        {"broken", true, {"221 Goodbye!"}}, // the account's file wins, even missing
        {"plain", false, {"221 Goodbye!"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.user);
        // config.ini is rewritten before each login and QUIT, so the last case sees no server
        // ExitMessage at all.
        dir.Write("config.ini", std::string("[Setup]\nPort=0\n") +
                                    (tc.serverFile ? "ExitMessage=" + dir.File("server.txt") : ""));
        auto c = LoggedIn(tc.user);
        c->Send("QUIT");
        std::vector<std::string> reply;
        // Exactly as many lines as expected are read, and WaitClosed then confirms that the
        // connection ends after the final 221 line.
        for (size_t i = 0; i < tc.reply.size(); ++i)
            reply.push_back(c->ReadLine());
        EXPECT_EQ(reply, tc.reply);
        EXPECT_TRUE(c->WaitClosed());
    }
}

TEST_F(ServerControlTest, VirtualDirectoryShowsTheHomeAsRoot) {
    std::filesystem::create_directory(Home() + "/pub");
    AddAccount("virt");
    AddAccount("real");
    accounts.WriteBool("virt", "VirtualDir", true);
    Start();
    auto v = LoggedIn("virt");
    // With VirtualDir the home itself shows as /, and CWD accepts a path relative to it.
    EXPECT_EQ(v->Command("PWD"), "257 \"/\" is current directory.");
    EXPECT_EQ(v->Command("CWD pub"), "250 CWD command successful. \"/pub/\" is current directory.");
    EXPECT_EQ(v->Command("PWD"), "257 \"/pub/\" is current directory.");
    // Without VirtualDir the local path, which CWD takes back as it stands.
    auto r = LoggedIn("real");
    const std::string local = Home() + "/";
    // Without VirtualDir, PWD shows the full local home path, and CWD accepts that absolute path
    // back.
    EXPECT_EQ(r->Command("PWD"), "257 \"" + local + "\" is current directory.");
    EXPECT_EQ(r->Command("CWD " + local + "pub"),
              "250 CWD command successful. \"" + local + "pub/\" is current directory.");
    EXPECT_EQ(r->Command("CWD " + local),
              "250 CWD command successful. \"" + local + "\" is current directory.");
}

TEST_F(ServerControlTest, ShowCommandEchoesClientCommandsIntoTheLog) {
    dir.Write("config.ini", "[Setup]\nPort=0\nShowCommand=1\n");
    Start();
    auto c = Connect();
    // Counting entries before the command isolates the single echo line it adds, with its keyword,
    // parameters and an empty answer field.
    const size_t before = EntryCount();
    c->Command("NOOP");
    ASSERT_EQ(EntriesSince(before).size(), 1u);
    EXPECT_EQ(EntriesSince(before)[0], "[1] KEYWORD: NOOP -- PARAMS:  -- ANSWER: ");
}

} // namespace

namespace {

TEST_F(ServerControlTest, ClientCountShowsInThePanelTheTrayHintAndImage) {
    AddAccount("bob");
    Start();
    auto view = host->ClientCountView();
    EXPECT_EQ(view.Panel, "No Users");
    EXPECT_EQ(view.TrayHint, "Brevant FTP Server Client: 0");
    EXPECT_EQ(view.Tray, server::TTrayImage::Running);
    auto a = LoggedIn("bob");
    // The count includes connections that have not logged in, so one logged-in and one bare
    // connection make 2 Users.
    auto b = Connect(); // counted while not logged in too
    view = host->ClientCountView();
    EXPECT_EQ(view.Panel, "2 Users");
    EXPECT_EQ(view.TrayHint, "Brevant FTP Server Client: 2");
    EXPECT_EQ(view.Tray, server::TTrayImage::RunningWithClients);
    // After StopServer the panel and the tray return to their no-user, stopped state, even though
    // the test still holds a and b.
    host->StopServer();
    view = host->ClientCountView();
    EXPECT_EQ(view.Panel, "No Users");
    EXPECT_EQ(view.Tray, server::TTrayImage::Stopped) << "a stopped server never looks running";
}

} // namespace
