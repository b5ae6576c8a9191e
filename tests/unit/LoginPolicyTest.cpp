/*
 * Drives logins against a started host through HostFixture. Accounts are written into the account
 * store, Start() brings the host up, and each client connects and sends USER and PASS through
 * Login(). The tests then check the reply line, the log entries added since a recorded
 * EntryCount(), the connected-users rows, and the per-account and per-address tallies the limits
 * count against. Some tests change an account after Start() and see the next login obey it. After
 * a client leaves, Settle() runs before rows or tallies are read, so the host has handled the
 * disconnect.
 */
#include "HostFixture.h"

using access_control::PasswordDigest;

namespace {

class LoginPolicyTest : public HostFixture {};

// User names match whatever their case, and anonymous takes any password, even an empty one. An
// account with no Password entry refuses every password, the empty one included. A stored digest
// of the empty password admits only the empty password. A digest stored in lower case no longer
// matches the right password, so digests are compared as written.
TEST_F(LoginPolicyTest, PasswordAndAccountLookupTable) {
    AddAccount("Alice", "secret");
    accounts.WriteString("anonymous", "HomePath", Home());
    accounts.WriteString("anonymous", "Password", PasswordDigest("never"));
    accounts.WriteString("nopass", "HomePath", Home());
    accounts.WriteString("empty", "Password", PasswordDigest(""));
    accounts.WriteString("empty", "HomePath", Home());
    accounts.WriteString("lower", "Password", common::LowerCase(PasswordDigest("secret")));
    accounts.WriteString("lower", "HomePath", Home());
    Start();
    struct Case {
        std::string user, password;
        bool ok;
    } cases[] = {
        {"Alice", "secret", true},  {"alice", "secret", true},     {"ALICE", "secret", true},
        {"alice", "Secret", false}, {"anonymous", "x@y", true},    {"AnOnYmOuS", "", true},
        {"nopass", "", false},      {"nopass", "anything", false}, {"empty", "", true},
        {"empty", "x", false},      {"lower", "secret", false},    {"ghost", "secret", false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.user + "/" + tc.password);
        auto c = Connect();
        // The reply repeats the name as the client typed it, not as the account is stored.
        EXPECT_EQ(Login(*c, tc.user, tc.password),
                  tc.ok ? "230 User " + tc.user + " logged in." : "530 Login incorrect.");
    }
}

TEST_F(LoginPolicyTest, SuccessfulLoginRegistersTheSessionAndLogsIt) {
    AddAccount("Bob");
    // Five billion bytes do not fit in 32 bits, so the session's total must carry the stored value
    // whole.
    accounts.WriteInt64("Bob", "TotalDownload", 5'000'000'000);
    Start();
    auto c = Connect();
    const size_t before = EntryCount();
    const int noticesBefore = countNotices;
    EXPECT_EQ(Login(*c, "bob", "secret"), "230 User bob logged in.");
    const std::string local = Home() + "/";
    // Log lines name the user in upper case, after the session's number in brackets.
    EXPECT_EQ(EntriesSince(before), (std::vector<std::string>{
                                        "[1] User BOB Connected (control in clear text, "
                                        "data in clear text)",
                                        "[1] BOB: Current Directory: " + local,
                                    }));
    EXPECT_EQ(countNotices, noticesBefore + 1);
    ASSERT_EQ(host->Users().Count(), 1u);
    EXPECT_EQ(host->Users().Lines()[0], "1 - BOB - 127.0.0.1");
    ftp::TFtpCtrlSocket* session = host->Monitor().SessionOf(0);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->LoggedIn);
    // The session keeps its home in native form, while the log shows the local form with its
    // trailing slash.
    EXPECT_EQ(session->HomeDir, common::LocalToNative(local));
    EXPECT_EQ(session->TotalDownload, 5'000'000'000);
    EXPECT_EQ(session->TotalUpload, 0);
    EXPECT_EQ(host->AccountTally().Count("BOB"), 1);
    // The address tally's key joins the user name as typed and the address with a hyphen.
    EXPECT_EQ(host->AddressTally().Count("bob-127.0.0.1"), 1);
}

TEST_F(LoginPolicyTest, DisabledAccountGetsOnlyTheEnginesRefusalAndNoLogLine) {
    AddAccount("bob");
    accounts.WriteBool("bob", "UserDisable", true);
    Start();
    auto c = Connect();
    const size_t before = EntryCount();
    EXPECT_EQ(Login(*c, "bob", "secret"), "530 Login incorrect.");
    EXPECT_EQ(EntryCount(), before);
    EXPECT_EQ(c->Command("NOOP"), "200 NOOP Command okay."); // still connected
}

TEST_F(LoginPolicyTest, WrongPasswordLogsTheFailureAndKeepsTheConnection) {
    AddAccount("bob");
    Start();
    auto c = Connect();
    const size_t before = EntryCount();
    EXPECT_EQ(Login(*c, "bob", "wrong"), "530 Login incorrect.");
    EXPECT_EQ(EntriesSince(before),
              std::vector<std::string>{"[1] Authentification Fail: User BOB IP: 127.0.0.1"});
    // The failed attempt did not end the session, so the same connection logs in on its second
    // try.
    EXPECT_EQ(Login(*c, "bob", "secret"), "230 User bob logged in.");
}

TEST_F(LoginPolicyTest, AccountLimitRefusesAtTheLimitAndAdmitsAfterALogout) {
    AddAccount("bob");
    accounts.WriteInteger("bob", "MaxUser", 2);
    Start();
    auto first = LoggedIn("bob");
    auto second = LoggedIn("BOB"); // counted under the same account
    auto third = Connect();
    const size_t before = EntryCount();
    // Two sessions already hold the limit of 2, so the third is refused, closed, and logged under
    // its session number 3.
    EXPECT_EQ(Login(*third, "Bob", "secret"), "530 Too Many Users Connected.");
    EXPECT_TRUE(third->WaitClosed());
    EXPECT_EQ(
        EntriesSince(before),
        std::vector<std::string>{"[3] Too Many User Connected of this Login: BOB IP: 127.0.0.1"});

    EXPECT_EQ(first->Command("QUIT"), "221 Goodbye!");
    EXPECT_TRUE(first->WaitClosed());
    // Lets the host handle the close, so the account's count has dropped back when the fourth
    // client logs in.
    Settle();
    auto fourth = LoggedIn("bob");
}

TEST_F(LoginPolicyTest, LimitsRefuseWhenTheCountIsAboveTheLimitToo) {
    // The operator lowers the limit while more sessions than it allows are on.
    AddAccount("bob");
    Start();
    auto a = LoggedIn("bob");
    auto b = LoggedIn("bob");
    // With two sessions on against a limit of 1, the count is above the limit rather than at it,
    // and the login must still be refused.
    accounts.WriteInteger("bob", "MaxUser", 1);
    auto c = Connect();
    EXPECT_EQ(Login(*c, "bob", "secret"), "530 Too Many Users Connected.");
    accounts.WriteInteger("bob", "MaxUser", 0);
    accounts.WriteInteger("bob", "MaxUserIP", 1);
    auto d = Connect();
    EXPECT_EQ(Login(*d, "bob", "secret"), "530 Too Many Users Connected.");
}

TEST_F(LoginPolicyTest, AddressLimitCountsPerAccountAndAddress) {
    AddAccount("bob");
    AddAccount("carol");
    accounts.WriteInteger("bob", "MaxUserIP", 1);
    Start();
    auto a = LoggedIn("bob");
    auto other = LoggedIn("carol"); // another account from the same address
    auto b = Connect();
    EXPECT_EQ(Login(*b, "bob", "secret"), "530 Too Many Users Connected.");
    EXPECT_TRUE(b->WaitClosed());
}

TEST_F(LoginPolicyTest, MissingHomeDirectoryRefusesAndCloses) {
    AddAccount("bob");
    accounts.WriteString("bob", "HomePath", dir.File("gone"));
    Start();
    struct Case {
        std::string user, password;
    } cases[] = {{"bob", "secret"}, {"Anonymous", "guest"}};
    // Each connection gets the next session number, so the log prefix counts up from [1] across
    // the cases.
    int id = 0;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.user);
        ++id;
        auto c = Connect();
        const size_t before = EntryCount();
        EXPECT_EQ(Login(*c, tc.user, tc.password),
                  "530 Not logged in, cannot find home directory.");
        EXPECT_TRUE(c->WaitClosed());
        const std::string name = common::UpperCase(tc.user);
        const std::string prefix = "[" + std::to_string(id) + "] ";
        // The host logs the connection first and then a failure entry, both naming the user in
        // upper case.
        EXPECT_EQ(
            EntriesSince(before),
            (std::vector<std::string>{prefix + "User " + name + " Connected",
                                      prefix + "Wrong Password: User " + name + " IP: 127.0.0.1"}));
    }
    Settle();
    EXPECT_EQ(host->Users().Count(), 0u);
    // Nothing is left counted for the account once the refused sessions are gone.
    EXPECT_EQ(host->AccountTally().Count("bob"), 0);
}

TEST_F(LoginPolicyTest, WelcomeFileLinesPrecedeTheLoginReply) {
    AddAccount("bob");
    AddAccount("quiet");
    // The line ends are mixed CRLF and LF, and each line must still become its own reply line.
    dir.Write("welcome.txt", "First line\r\nSecond line\nThird line\n");
    dir.Write("empty.txt", "");
    accounts.WriteString("bob", "EnterMessage", dir.File("welcome.txt"));
    accounts.WriteString("quiet", "EnterMessage", dir.File("empty.txt"));
    Start();
    auto c = Connect();
    c->Command("USER bob");
    // Send is used rather than Command, since several reply lines come back and are read one at a
    // time.
    c->Send("PASS secret");
    // Each welcome line goes out as a "230-" continuation before the final 230 reply.
    EXPECT_EQ(c->ReadLine(), "230-First line");
    EXPECT_EQ(c->ReadLine(), "230-Second line");
    EXPECT_EQ(c->ReadLine(), "230-Third line");
    EXPECT_EQ(c->ReadLine(), "230 User bob logged in.");
    auto q = Connect();
    // An empty welcome file adds no continuation lines, so the first reply is the final one.
    EXPECT_EQ(Login(*q, "quiet", "secret"), "230 User quiet logged in.");
}

TEST_F(LoginPolicyTest, SecondLoginMovesTheRowAndItsCountToTheNewName) {
    AddAccount("alice");
    AddAccount("bob");
    accounts.WriteInteger("alice", "MaxUser", 1);
    Start();
    auto c = LoggedIn("alice");
    const size_t before = EntryCount();
    // A second USER and PASS on the same connection switch the session to the new name instead of
    // opening a new row.
    EXPECT_EQ(Login(*c, "bob", "secret"), "230 User bob logged in.");
    EXPECT_EQ(EntriesSince(before)[0], "[1] Change Username for: BOB");
    EXPECT_EQ(host->Users().Lines(), std::vector<std::string>{"1 - BOB - 127.0.0.1"});
    // Counted under the new name now, so bob's limits see this session.
    EXPECT_EQ(host->AccountTally().Count("alice"), 0);
    EXPECT_EQ(host->AccountTally().Count("bob"), 1);
    EXPECT_EQ(host->AddressTally().Count("bob-127.0.0.1"), 1);
    // bob's limit of 1 is now full with this session alone, which shows the session was moved to
    // bob's count.
    accounts.WriteInteger("bob", "MaxUser", 1);
    auto second = Connect();
    EXPECT_EQ(Login(*second, "bob", "secret"), "530 Too Many Users Connected.");

    EXPECT_EQ(c->Command("QUIT"), "221 Goodbye!");
    EXPECT_TRUE(c->WaitClosed());
    Settle();
    // Uncounted under the name it was counted under last.
    EXPECT_EQ(host->AccountTally().Count("alice"), 0);
    EXPECT_EQ(host->AddressTally().Count("alice-127.0.0.1"), 0);
    EXPECT_EQ(host->AccountTally().Count("bob"), 0);
    auto again = LoggedIn("alice");
}

} // namespace
