/*
 * End-to-end tests of the FTP control engine. Each fixture starts a TFtpServer on a free loopback
 * port, accepts bob/secret and roots the session at a temporary directory. Tests talk to it
 * through FtpTestClient. Server and client share one event loop on one thread, so every client
 * read pumps that loop until the reply arrives. Tests install server hooks to observe, answer or
 * rewrite commands and replies, and they compare whole reply lines, wording included.
 */
#include "ftp/FtpServer.h"
#include "FtpTestClient.h"
#include "TempDir.h"
#include "common/FileSystem.h"

#include <gtest/gtest.h>
#include <random>

using namespace ftp;

namespace {

class FtpServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Addr = "127.0.0.1";
        // Port "0" lets the system pick a free port, which ListeningPort reports once Start has
        // bound it.
        server.Port = "0";
        server.OnAuthenticate = [this](TFtpServer&, TFtpCtrlSocket& client, TFtpString user,
                                       TFtpString pass, bool& ok) {
            ok = user == "bob" && pass == "secret";
            // The home is set whatever ok becomes. The trailing backslash matches the directory
            // values of the path rules, which always end in one.
            client.HomeDir = common::LocalToNative(home.Path()) + "\\";
        };
        server.Start();
        port = server.ListeningPort();
    }
    void TearDown() override {
        // Pumps the loop briefly after disconnecting, so actions posted by the closes run while
        // server and loop still exist.
        server.DisconnectAll();
        PumpFor(loop, 5);
    }
    std::unique_ptr<FtpTestClient> Connect() {
        auto c = std::make_unique<FtpTestClient>(loop, port);
        EXPECT_EQ(c->ReadLine(), "220 Fennic FTP Server ready.");
        return c;
    }
    std::unique_ptr<FtpTestClient> Login() {
        auto c = Connect();
        EXPECT_EQ(c->Command("USER bob"), "331 Password required for bob.");
        EXPECT_EQ(c->Command("PASS secret"), "230 User bob logged in.");
        return c;
    }
    std::string HomeShown() { return "/" + common::LocalToNative(home.Path()).substr(0); }

    // Declared before server, so it is built first and destroyed last; server holds a reference to
    // it.
    net::EventLoop loop;
    TempDir home;
    TFtpServer server{loop};
    int port = 0;
};

TEST_F(FtpServerTest, KeywordsAreParsedAsTheyArrive) {
    std::vector<std::pair<std::string, std::string>> seen;
    server.OnClientCommand = [&](TFtpServer&, TFtpCtrlSocket&, TFtpString& k, TFtpString& p,
                                 TFtpString&) {
        // The hook sees every line, unknown keywords included, so each case expects exactly one
        // entry.
        seen.push_back({k, p});
    };
    auto c = Connect();
    // The rows show the keyword is uppercased and leading blanks and tabs are skipped. One space
    // after the keyword is dropped, but trailing spaces stay in the parameters. The keyword ends
    // at the first non-letter, so a line starting with a slash has an empty keyword. A doubled
    // 0xFF byte arrives as one, while a 0xFF and the byte after it are removed, even inside the
    // keyword. The last row sends CR CR LF: the parameter keeps one CR, and the reply leaves out
    // the echo.
    struct Case {
        std::string line, keyword, params, reply;
    } cases[] = {
        {"user  bob ", "USER", "bob ", "331 Password required for bob."},
        {"  \tNOOP", "NOOP", "", "200 NOOP Command okay."},
        {"STRU/x y", "STRU", "/x y", "200 Ok. STRU parameter '/x y' ignored."},
        {"frob it", "FROB", "it", "500 'FROB': command not understood."},
        {"/etc/passwd", "", "/etc/passwd", "500 '/etc/passwd': command not understood."},
        {"  /x", "", "/x", "500 '/x': command not understood."},
        {std::string("STRU a\xff\xff"
                     "b"),
         "STRU",
         "a\xff"
         "b",
         "200 Ok. STRU parameter 'a\xff"
         "b' ignored."},
        {std::string("ST\xff\xf4RU x"), "STRU", "x", "200 Ok. STRU parameter 'x' ignored."},
        {"\r", "", "\r", "500 Syntax error, command unrecognized."}, // control bytes never echoed
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.line);
        seen.clear();
        EXPECT_EQ(c->Command(tc.line), tc.reply);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, tc.keyword);
        EXPECT_EQ(seen[0].second, tc.params);
    }
}

TEST_F(FtpServerTest, AbortRescueTakesOnlyAStrayByteBeforeABOR) {
    std::vector<std::string> keywords;
    server.OnClientCommand = [&](TFtpServer&, TFtpCtrlSocket&, TFtpString& k, TFtpString&,
                                 TFtpString& answer) {
        keywords.push_back(k);
        // A fixed answer gives every line a reply, so Command never waits out its timeout.
        answer = "200 seen";
    };
    auto c = Connect();
    // Only a lone non-letter byte directly before ABOR is dropped. ABOR later in the line, or
    // after a letter, stays part of what was written.
    c->Command(std::string("\xf2"
                           "ABOR"));
    c->Command("RETR MY_ABOR_FILE");
    c->Command("xABOR");
    EXPECT_EQ(keywords, (std::vector<std::string>{"ABOR", "RETR", "XABOR"}));
}

TEST_F(FtpServerTest, LinesAreAssembledAcrossAndWithinReceives) {
    auto c = Connect();
    // Both lines arrive in one receive and are answered in order.
    c->SendRaw("NOOP\r\nSTRU F\r\n");
    EXPECT_EQ(c->ReadLine(), "200 NOOP Command okay.");
    EXPECT_EQ(c->ReadLine(), "200 Ok. STRU parameter 'F' ignored.");
    c->SendRaw("NO");
    // A partial line gets no reply, so nothing is pending after the pause.
    PumpFor(loop, 30);
    EXPECT_EQ(c->Pending(), "");
    c->SendRaw("OP\n"); // a bare LF ends a line too
    EXPECT_EQ(c->ReadLine(), "200 NOOP Command okay.");
}

TEST_F(FtpServerTest, OverlongLineIsRefusedAndClosed) {
    auto c = Connect();
    // No line end ever comes, so length alone triggers the refusal; the session is then closed and
    // leaves the server's count.
    c->SendRaw(std::string(kMaxCommandLine + 100, 'A'));
    EXPECT_EQ(c->ReadLine(), "500 Command too long");
    EXPECT_TRUE(c->WaitClosed());
    PumpUntil(loop, [&] { return server.ClientCount() == 0; });
    EXPECT_EQ(server.ClientCount(), 0);
}

TEST_F(FtpServerTest, HostCommandHookCanAnswerOrRedirect) {
    server.OnClientCommand = [](TFtpServer&, TFtpCtrlSocket&, TFtpString& k, TFtpString&,
                                TFtpString& answer) {
        // Setting answer makes the server send it instead of running its own handler. Changing k
        // runs another command's handler. OnAnswerToClient then sees each reply once and may
        // rewrite it, so two commands give two replies.
        if (k == "SITE") answer = "200 host answered";
        if (k == "HELLO") k = "NOOP";
    };
    std::vector<std::string> replies;
    server.OnAnswerToClient = [&](TFtpServer&, TFtpCtrlSocket&, TFtpString& a) {
        replies.push_back(a);
        if (a.rfind("200 NOOP", 0) == 0) a = "200 rewritten";
    };
    auto c = Connect();
    EXPECT_EQ(c->Command("SITE x"), "200 host answered");
    EXPECT_EQ(c->Command("HELLO"), "200 rewritten");
    EXPECT_EQ(replies.size(), 2u);
}

TEST_F(FtpServerTest, HostExceptionsBecome501) {
    server.OnClientCommand = [](TFtpServer&, TFtpCtrlSocket&, TFtpString&, TFtpString&,
                                TFtpString&) { throw std::runtime_error("no usable entry"); };
    auto c = Connect();
    // An exception thrown from the hook becomes a 501 reply carrying its what() text.
    EXPECT_EQ(c->Command("NOOP"), "501 no usable entry");
}

TEST_F(FtpServerTest, LoginGateGuardsEveryGuardedCommand) {
    auto c = Connect();
    // Before login, each listed command gets 530, while NOOP, STRU and MDTM are not gated. MDTM is
    // only checked not to start with 530.
    for (const char* cmd : {"PORT 1,2,3,4,5,6",
                            "STOR a",
                            "RETR a",
                            "CWD a",
                            "XPWD",
                            "PWD",
                            "LIST",
                            "NLST",
                            "TYPE I",
                            "SYST",
                            "DELE a",
                            "SIZE a",
                            "REST 1",
                            "RNFR a",
                            "RNTO b",
                            "MKD a",
                            "RMD a",
                            "PASV",
                            "CDUP",
                            "APPE a",
                            "XMKD a",
                            "XRMD a",
                            "MODE S",
                            "STOU",
                            "XCWD a",
                            "XCUP",
                            "ALLO 10",
                            "STAT"})
        EXPECT_EQ(c->Command(cmd), "530 Please login with USER and PASS.") << cmd;
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay.");
    EXPECT_EQ(c->Command("STRU F"), "200 Ok. STRU parameter 'F' ignored.");
    EXPECT_NE(c->Command("MDTM x").rfind("530", 0), 0u);
    EXPECT_EQ(c->Command("PASS x"), "503 Login with USER first.");
    EXPECT_EQ(c->Command("USER  bob  "), "331 Password required for bob.");
    EXPECT_EQ(c->Command("PASS wrong"), "530 Login incorrect.");
    // PASS needs a preceding USER. A wrong password clears that USER, so the right password
    // afterwards still gets 503.
    EXPECT_EQ(c->Command("PASS secret"), "503 Login with USER first.");
    // QUIT answers before the connection closes.
    EXPECT_EQ(c->Command("QUIT"), "221 Goodbye!");
    EXPECT_TRUE(c->WaitClosed());
}

TEST_F(FtpServerTest, SessionCommandsAfterLogin) {
    auto c = Login();
    // TYPE accepts its argument in either case, with A N and L 8 as forms, and refuses L 7 and E.
    // MODE compares its whole parameter, so "S " with its kept trailing space counts as another
    // mode.
    const std::pair<const char*, const char*> cases[] = {
        {"SYST", "215 UNIX Type: L8"},
        {"TYPE i", "200 Type set to i."},
        {"TYPE A N", "200 Type set to A N."},
        {"TYPE L 8", "200 Type set to L 8."},
        {"TYPE L 7", "500 'TYPE L 7': command not understood."},
        {"TYPE E", "500 'TYPE E': command not understood."},
        {"MODE S", "200 MODE Ok"},
        {"MODE s", "200 MODE Ok"},
        {"MODE S ", "502 MODE other than S not supported"},
        {"MODE B", "502 MODE other than S not supported"},
        {"MODE", "501 Missing argument for MODE"},
    };
    for (auto& [cmd, reply] : cases)
        EXPECT_EQ(c->Command(cmd), reply) << cmd;
}

TEST_F(FtpServerTest, DirectoryCommandsMoveCreateAndRemove) {
    // Failure replies show the native path with backslashes. PWD, MKD and CWD success replies show
    // it with forward slashes, and CWD's reply adds a trailing slash.
    const std::string root = common::LocalToNative(home.Path()) + "\\";
    const std::string shown = [&] {
        std::string s = root;
        for (auto& ch : s)
            if (ch == '\\') ch = '/';
        return s;
    }();
    auto c = Login();
    EXPECT_EQ(c->Command("PWD"), "257 \"" + shown + "\" is current directory.");
    EXPECT_EQ(c->Command("MKD pub"), "257 \"" + shown + "pub\" directory created.");
    // A repeated MKD of an existing directory and an XMKD on an existing file get different 550
    // texts.
    EXPECT_EQ(c->Command("MKD pub"), "550 '" + root + "pub': can't create directory.");
    home.Write("file.txt", "x");
    EXPECT_EQ(c->Command("XMKD file.txt"),
              "550 '" + root + "file.txt': file or directory already exists.");
    EXPECT_EQ(c->Command("MKD"), "501 Syntax error in parameter.");
    EXPECT_EQ(c->Command("CWD pub"),
              "250 CWD command successful. \"" + shown + "pub/\" is current directory.");
    EXPECT_EQ(c->Command("XPWD"), "257 \"" + shown + "pub/\" is current directory.");
    EXPECT_EQ(c->Command("CDUP"),
              "250 CWD command successful. \"" + shown + "\" is current directory.");
    // Refused CWD arguments leave the directory as it was, as the later PWD shows.
    EXPECT_EQ(c->Command("CWD ../x"),
              "501 CWD failed. Cannot accept relative path using dot notation");
    EXPECT_EQ(c->Command("CWD //srv/share"), "501 CWD failed. Cannot accept UNC path");
    EXPECT_EQ(c->Command("PWD"), "257 \"" + shown + "\" is current directory.");
    EXPECT_EQ(c->Command("RMD pub"), "250 '" + root + "pub': directory removed.");
    EXPECT_EQ(c->Command("RMD pub"), "550 '" + root + "pub': No such Directory.");
    EXPECT_EQ(c->Command("XRMD"), "501 Syntax error in parameter.");
    EXPECT_FALSE(common::DirectoryExists(root + "pub"));
}

TEST_F(FtpServerTest, HostRefusalsRestoreTheDirectory) {
    server.OnChangeDirectory = [](TFtpServer&, TFtpCtrlSocket&, TFtpString dir, bool& allowed) {
        allowed = dir.find("private") == std::string::npos;
    };
    server.OnValidateRmd = [](TFtpServer&, TFtpCtrlSocket& client, TFtpString&, bool& allowed) {
        client.SetDirectory("C:\\");
        allowed = false;
    };
    server.OnMakeDirectory = [](TFtpServer&, TFtpCtrlSocket& client, TFtpString, bool& allowed) {
        client.SetDirectory("C:\\");
        allowed = false;
    };
    auto c = Login();
    std::string before = c->Command("PWD");
    EXPECT_EQ(c->Command("CWD private"), "550 CWD failed. No permission");
    EXPECT_EQ(c->Command("RMD x"), "550 Cannot remove directory.");
    EXPECT_EQ(c->Command("MKD x").rfind("550 ", 0), 0u);
    EXPECT_EQ(c->Command("PWD"), before);
}

TEST_F(FtpServerTest, NamesEndingInADotAreOrdinaryAndCommandsEndWhereTheyStarted) {
    auto c = Login();
    // A name ending in a dot is created and entered like any other.
    EXPECT_EQ(c->Command("MKD dot.").rfind("257 ", 0), 0u);
    home.Write("dot./f.txt", "x");
    EXPECT_EQ(c->Command("CWD dot.").rfind("250 ", 0), 0u);
    const std::string inside = c->Command("PWD");
    EXPECT_NE(inside.find("/dot./\""), std::string::npos) << inside;
    // A check that moves the directory (as a host's does) or a name that
    // resolves elsewhere never leaves the session somewhere else.
    for (const char* command : {"MDTM .", "SIZE .", "MDTM f.txt", "SIZE ..", "CWD ./x"}) {
        // Replies are ignored; only the directory afterwards is checked.
        c->Command(command);
        EXPECT_EQ(c->Command("PWD"), inside) << command;
    }
}

TEST_F(FtpServerTest, PathsPastLinuxLimitsAreRefusedNotActedOn) {
    auto c = Login();
    const std::string longest(255, 'd');
    // 255 bytes is the longest component accepted: MKD and CWD both succeed, and CDUP returns to
    // home.
    EXPECT_EQ(c->Command("MKD " + longest).rfind("257 ", 0), 0u);
    EXPECT_EQ(c->Command("CWD " + longest).rfind("250 ", 0), 0u);
    EXPECT_EQ(c->Command("CDUP").rfind("250 ", 0), 0u);
    const std::string tooLong(256, 'd');
    // The limit message takes the path's place in the MKD refusal, and nothing is created.
    EXPECT_EQ(c->Command("MKD " + tooLong), "550 'File name too long': can't create directory.");
    EXPECT_EQ(c->Command("CWD " + tooLong), "501 CWD failed. File name too long");
    EXPECT_FALSE(common::DirectoryExists(common::LocalToNative(home.Path()) + "\\" + tooLong));
    // A line long enough for a path past 4,096 bytes is read whole, and the
    // path is refused, not cut.
    std::string deep;
    // Adds 256 bytes per step until past 4200, so every component is within the name limit and
    // only the total length triggers the refusal.
    while (deep.size() < 4200)
        deep += longest + "/";
    EXPECT_EQ(c->Command("CWD " + deep), "501 CWD failed. Path too long");
    EXPECT_EQ(c->Command("RETR " + deep + "x"), "501 Cannot RETR. Path too long");
    // The session still answers after both refusals.
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay.");
}

TEST_F(FtpServerTest, MaxClientsRefusesTheExtraClientUntilOneLeaves) {
    // Two sessions are allowed at a time. The third connection gets 421 and is closed, and the
    // disconnect hook fires for it before either admitted client leaves.
    server.MaxClients = 2;
    int disconnects = 0;
    server.OnClientDisconnect = [&](TFtpServer&, TFtpCtrlSocket&, uint16_t) { ++disconnects; };
    auto a = Connect();
    auto b = Connect();
    FtpTestClient third(loop, port);
    EXPECT_EQ(third.ReadLine(), "421 Too many users connected.");
    EXPECT_TRUE(third.WaitClosed());
    ASSERT_TRUE(PumpUntil(loop, [&] { return disconnects == 1; }));
    a->Close();
    // Once the close of a is processed the count is 1, so a new connection is admitted again.
    ASSERT_TRUE(PumpUntil(loop, [&] { return server.ClientCount() == 1; }));
    auto d = Connect();
    EXPECT_EQ(d->Command("NOOP"), "200 NOOP Command okay.");
}

TEST_F(FtpServerTest, SessionNumbersGrowAndPeerAddrSurvivesTheClose) {
    std::vector<int> ids;
    std::vector<std::string> peers;
    // The expected 1, 2, 3 shows that on this server the numbering starts at 1 and grows by one
    // per connection.
    server.OnClientConnect = [&](TFtpServer&, TFtpCtrlSocket& c, uint16_t) { ids.push_back(c.ID); };
    server.OnClientDisconnect = [&](TFtpServer&, TFtpCtrlSocket& c, uint16_t) {
        // Read inside the disconnect hook after the peer closed, and it still gives the loopback
        // address.
        peers.push_back(c.PeerAddr());
    };
    for (int i = 0; i < 3; ++i) {
        auto c = Connect();
        c->Close();
        ASSERT_TRUE(PumpUntil(loop, [&] { return server.ClientCount() == 0; }));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(peers, (std::vector<std::string>(3, "127.0.0.1")));
}

TEST_F(FtpServerTest, ConnectHandlerThatClosesSuppressesTheBanner) {
    int disconnects = 0;
    server.OnClientConnect = [](TFtpServer&, TFtpCtrlSocket& c, uint16_t) {
        // The handler replies and closes on its own. The test then finds nothing after its line,
        // so no banner follows, and the disconnect hook still fires once.
        c.SendStr("421 Access Denied.\r\n");
        c.Close();
    };
    server.OnClientDisconnect = [&](TFtpServer&, TFtpCtrlSocket&, uint16_t) { ++disconnects; };
    FtpTestClient c(loop, port);
    EXPECT_EQ(c.ReadLine(), "421 Access Denied.");
    EXPECT_TRUE(c.WaitClosed());
    EXPECT_EQ(c.Pending(), "");
    ASSERT_TRUE(PumpUntil(loop, [&] { return disconnects == 1; }));
}

TEST_F(FtpServerTest, LatePostedActionForARemovedSessionDoesNothing) {
    auto c = Connect();
    ASSERT_TRUE(PumpUntil(loop, [&] { return server.ClientCount() == 1; }));
    // Raw pointer to the only session, used only for the Post calls made before DisconnectAll
    // removes it.
    TFtpCtrlSocket* session = server.Client(0);
    server.PostCloseData(*session);
    server.PostAbortTransfer(*session);
    server.PostCloseRequest(*session);
    server.DisconnectAll(); // removed before the posted actions run
    EXPECT_EQ(server.ClientCount(), 0);
    // Runs the queued actions for the removed session; the next connection shows the server still
    // works.
    PumpFor(loop, 30);
    auto next = Connect();
    EXPECT_EQ(next->Command("NOOP"), "200 NOOP Command okay.");
}

TEST_F(FtpServerTest, StartTwiceFiresOneOnStartAndStopFiresOnStop) {
    // A separate server on the same loop, also on a system-chosen port, independent of the
    // fixture's server.
    TFtpServer s(loop);
    int starts = 0, stops = 0;
    s.OnStart = [&](TFtpServer&) { ++starts; };
    s.OnStop = [&](TFtpServer&) { ++stops; };
    s.Addr = "127.0.0.1";
    s.Port = "0";
    s.Start();
    // A second Start on a running server does not fire OnStart again.
    s.Start();
    EXPECT_EQ(starts, 1);
    s.Stop();
    EXPECT_EQ(stops, 1);
}

TEST_F(FtpServerTest, QuitRepliesBeforeTheCloseEvenToASlowReader) {
    auto c = Connect();
    // Fill the client's receive side with replies it does not read yet.
    std::string many;
    // Checks that QUIT's reply comes after all 20000 earlier ones and that the close cuts none of
    // them.
    for (int i = 0; i < 20000; ++i)
        many += "NOOP\r\n";
    c->SendRaw(many + "QUIT\r\nNOOP\r\n");
    int noops = 0;
    std::string line;
    while ((line = c->ReadLine()) == "200 NOOP Command okay.")
        ++noops;
    EXPECT_EQ(noops, 20000);
    EXPECT_EQ(line, "221 Goodbye!");
    // The NOOP after QUIT may be answered before the close runs; nothing
    // comes after the close.
    line = c->ReadLine();
    if (line == "200 NOOP Command okay.") line = c->ReadLine();
    EXPECT_EQ(line, "<closed>");
}

TEST_F(FtpServerTest, RandomBytesNeverBreakTheServer) {
    // Fixed seed, so every run sends the same bytes.
    std::mt19937 rng(12345);
    auto c = Login();
    for (int round = 0; round < 200; ++round) {
        std::string junk;
        int len = static_cast<int>(rng() % 400);
        for (int i = 0; i < len; ++i) {
            // Picks 0 to 3 force NUL, 0xFF, CR or LF, so about 4 bytes in 10 are such bytes; the
            // rest take any byte value, and lengths run from 0 to 399.
            int pick = static_cast<int>(rng() % 10);
            junk += pick == 0   ? '\0'
                    : pick == 1 ? '\xff'
                    : pick == 2 ? '\r'
                    : pick == 3 ? '\n'
                                : static_cast<char>(rng() % 256);
        }
        c->SendRaw(junk);
        PumpFor(loop, 1);
    }
    // Long runs of CR and of 0xFF end the barrage. Success is judged by a second login and NOOP
    // working, not by any reply on the first connection.
    c->SendRaw(std::string(5000, '\r'));
    c->SendRaw(std::string(70000, '\xff'));
    PumpFor(loop, 50);
    auto other = Login();
    EXPECT_EQ(other->Command("NOOP"), "200 NOOP Command okay.");
}

TEST(FtpServerTable, IsFullAfterTheStandardCommands) {
    net::EventLoop loop;
    TFtpServer s(loop);
    try {
        // The table already holds the standard commands, so X0, X1 and so on fill what is left
        // until AddCommand throws. The assert stops the loop if the count ever passes
        // kMaxCommands.
        for (int i = 0;; ++i) {
            s.AddCommand("X" + std::to_string(i), nullptr);
            ASSERT_LT(s.CommandCount(), TFtpServer::kMaxCommands + 1) << "accepted too many";
        }
    } catch (const EFtpServerException& e) {
        EXPECT_STREQ(e.what(), "Too many command");
    }
}

} // namespace
