#include "HostFixture.h"

namespace {

class AdmissionTest : public HostFixture {
  protected:
    // Writes the whole config with Port=0, so the host listens on a free port, followed by the two
    // list sections.
    void Lists(const std::string& deny, const std::string& allow) {
        dir.Write("config.ini", "[Setup]\nPort=0\n[IP Deny]\n" + deny + "[IP Allow]\n" + allow);
    }
};

TEST_F(AdmissionTest, DenyAndAllowListsDecideForTheLoopbackClient) {
    struct Case {
        const char* deny;
        const char* allow;
        bool admitted;
    } cases[] = {
        {"", "", true},
        {"IP0=127.0.0.*\n", "", false},
        {"IP0=127.0.0.*\n", "IP0=127.0.0.1\n", true},
        {"IP0=10.0.0.1\n", "", true},
        {"IP0=27.0.0.1\n", "", false},         // the text occurs inside the address
        {"IP0=*\nIP1=127\n", "", true},        // "*" alone ends the deny pass
        {"IP0=10.1.1.1\nIP2=127\n", "", true}, // IP1 missing: IP2 is not read
        {"", "IP0=10.0.0.1\n", true},          // the allow list alone restricts nothing
        {"IP0=127\n", "IP0=10.0.0.1\n", false},
    };
    Start();
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.deny) + "|" + tc.allow);
        Lists(tc.deny, tc.allow); // read afresh for every connection
        // Marks the log position so only entries caused by this connection are compared.
        const size_t before = EntryCount();
        FtpTestClient c(loop, port);
        if (tc.admitted) {
            EXPECT_EQ(c.ReadLine(), "220 Brevant FTP Server 0.99.6 ready...");
            ASSERT_EQ(EntriesSince(before).size(), 1u);
            EXPECT_NE(EntriesSince(before)[0].find("] Connect to 127.0.0.1. Get Username."),
                      std::string::npos);
        } else {
            EXPECT_EQ(c.ReadLine(), "421 Access Denied.");
            EXPECT_TRUE(c.WaitClosed());
            // Pending() being empty shows the server sent nothing after the refusal before
            // closing.
            EXPECT_EQ(c.Pending(), ""); // no banner after the refusal
            // The operator sees who was turned away.
            ASSERT_EQ(EntriesSince(before).size(), 1u);
            EXPECT_NE(
                EntriesSince(before)[0].find("] Connection refused by the IP lists: 127.0.0.1"),
                std::string::npos);
        }
    }
    // Lets the host finish with closed connections, so the client count reflects only what is
    // still open.
    Settle();
    EXPECT_EQ(host->ClientCount(), 0);
}

TEST_F(AdmissionTest, ServerWideLimitAppliesAfterTheAdmissionLoggedTheClient) {
    dir.Write("config.ini", "[Setup]\nPort=0\nMaxUser=1\n");
    Start();
    // The first client fills the single slot allowed by MaxUser=1.
    auto first = Connect();
    const size_t before = EntryCount();
    FtpTestClient second(loop, port);
    EXPECT_EQ(second.ReadLine(), "421 Too many users connected.");
    // The admission entry is logged before the limit is checked, so the refused client gets both
    // lines, numbered [2].
    EXPECT_EQ(EntriesSince(before),
              (std::vector<std::string>{"[2] Connect to 127.0.0.1. Get Username.",
                                        "[2] Connection refused, too many users: 127.0.0.1"}));
}

} // namespace
