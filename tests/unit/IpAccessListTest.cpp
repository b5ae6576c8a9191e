/*
 * Tests the IP access rules and TIpAccessList, which keeps them in an INI configuration file. A
 * pattern loses its first asterisk and must then occur somewhere in the address. A deny match
 * refuses unless an allow pattern also matches, and an entry that is only * stops its list. A ban
 * refuses exactly one address until its expiry, whatever the allow list says. Lists come from
 * numbered IP keys up to the first gap, bans are address=expiry keys under [IP Ban], and
 * WithChangesSince merges an edited list with changes made to the file meanwhile.
 */
#include "access/IpAccessList.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using access_control::IsAdmitted;
using access_control::TIpAccessList;
using List = std::vector<std::string>;

namespace {

TEST(IpAccessList, PatternsMatchAnywhereInTheAddress) {
    const struct {
        const char* pattern;
        const char* address;
        bool matches;
    } cases[] = {
        {"192.168.*", "192.168.2.1", true},
        {"192.168.*", "10.192.168.1", true},
        {"192.168.1.*", "192.168.1.200", true},
        {"192.168.1.*", "192.168.10.1", false},
        {"10.0.0.1", "10.0.0.1", true},
        {"10.0.0.1", "10.0.0.12", true},
        {"10.0.0.1", "110.0.0.1", true},
        {"10.0.0.1", "10.0.0.2", false},
        // Only the first asterisk goes; a second one is matched as text.
        {"*10.*", "10.1.1.1", false},
        {"*.5", "10.1.1.5", true},
        {"1*0*", "10.0.0.1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(access_control::PatternMatches(c.pattern, c.address), c.matches)
            << c.pattern << " / " << c.address;
}

// An allow match only lifts a deny match and never refuses by itself.
TEST(IpAccessList, AllowOverridesDenyNeverTheReverse) {
    const List deny{"192.168.*"};
    const List allow{"192.168.1.7"};
    const struct {
        const char* address;
        bool admitted;
    } cases[] = {
        {"192.168.1.7", true},
        {"192.168.2.1", false},
        {"10.0.0.1", true},
        {"192.168.1.70", true}, // contains the allowed text
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAdmitted(c.address, deny, allow), c.admitted) << c.address;

    // The allow list alone restricts nothing.
    EXPECT_TRUE(IsAdmitted("10.0.0.1", {}, {"192.168.1.7"}));
    EXPECT_TRUE(IsAdmitted("10.0.0.1", {}, {}));
    // Every deny pattern is tried; a later match refuses too.
    EXPECT_FALSE(IsAdmitted("10.0.0.1", {"172.16.", "10.0."}, {}));
}

TEST(IpAccessList, AsteriskAloneEndsItsPass) {
    EXPECT_TRUE(IsAdmitted("10.0.0.1", {"*"}, {}));
    EXPECT_TRUE(IsAdmitted("10.0.0.1", {"*", "10.0.0.1"}, {}));
    EXPECT_FALSE(IsAdmitted("10.0.0.1", {"10.0.0.1", "*"}, {}));
    EXPECT_FALSE(IsAdmitted("10.0.0.1", {"10.*"}, {"*", "10.0.0.1"}));
    EXPECT_FALSE(IsAdmitted("10.0.0.1", {"10.*"}, {""}));
}

// Each test gets a fresh folder and a list object on a config.ini that need not exist yet.
class IpAccessFileTest : public ::testing::Test {
  protected:
    TempDir dir;
    TIpAccessList lists{dir.File("config.ini")};
};

TEST_F(IpAccessFileTest, ListsStopAtTheFirstGap) {
    dir.Write("config.ini", "[Setup]\nPort=21\n"
                            "[ip deny]\nIP0=10.0.0.*\nIP2=192.168.*\n"
                            "[IP Allow]\nip0=10.0.0.7\nIP1=*\nIP2=10.0.0.8\n");
    EXPECT_EQ(lists.DenyList(), (List{"10.0.0.*"}));
    EXPECT_EQ(lists.AllowList(), (List{"10.0.0.7", "*", "10.0.0.8"}));
    EXPECT_TRUE(lists.IsAdmitted("192.168.1.1"));
    EXPECT_FALSE(lists.IsAdmitted("10.0.0.1"));
    EXPECT_TRUE(lists.IsAdmitted("10.0.0.7"));
    EXPECT_FALSE(lists.IsAdmitted("10.0.0.8")); // behind the "*" of the allow list
}

TEST_F(IpAccessFileTest, MissingFileOrSectionsAdmitEveryone) {
    EXPECT_TRUE(lists.IsAdmitted("10.0.0.1"));
    dir.Write("config.ini", "[Setup]\nPort=21\n");
    EXPECT_TRUE(lists.IsAdmitted("10.0.0.1"));
    EXPECT_TRUE(lists.DenyList().empty());
}

// The third argument to Add is the cap, and 0 keeps all three bans. An expiry of 0 never ends.
TEST_F(IpAccessFileTest, ABanRefusesExactlyItsOneAddressUntilItExpires) {
    dir.Write("config.ini", "[IP Allow]\nIP0=127.0.0.\n");
    const int64_t now = 1'700'000'000;
    lists.Bans().Add("127.0.0.2", now + 60, 0);
    lists.Bans().Add("2001:db8::1", 0, 0);
    lists.Bans().Add("::ffff:10.0.0.9", now - 1, 0); // already over
    const struct {
        const char* address;
        int64_t at;
        bool admitted;
    } cases[] = {
        {"127.0.0.2", now, false}, // no allow pattern lifts a ban
        {"127.0.0.20", now, true},
        {"127.0.0.200", now, true},
        {"127.0.0.2", now + 60, true}, // expired
        {"2001:db8::1", now + 999'999, false},
        {"2001:db8::10", now, true},
        {"10.0.0.9", now, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lists.IsAdmitted(c.address, c.at), c.admitted) << c.address << " at " << c.at;
    EXPECT_EQ(dir.Read("config.ini"),
              "[IP Allow]\nIP0=127.0.0.\n[IP Ban]\n127.0.0.2=" + std::to_string(now + 60) +
                  "\n2001:db8::1=0\n10.0.0.9=" + std::to_string(now - 1) + "\n");
    EXPECT_TRUE(lists.DenyList().empty()) << "the operator's patterns stay apart";
}

// With a cap of 3, adding a known address moves it to the end with its new expiry, and a fourth
// address drops the oldest. LiftExpired(400) removes and returns, in list order, the bans whose
// expiry is 400 or less. Remove reports whether the address was there, and an address that cannot
// be parsed throws.
TEST_F(IpAccessFileTest, BansKeepTheirOrderTheCapDropsTheOldestAndExpiredOnesAreLifted) {
    using access_control::TIpBan;
    const auto& bans = lists.Bans();
    bans.Add("10.0.0.1", 100, 3);
    bans.Add("10.0.0.2", 0, 3);
    bans.Add("10.0.0.3", 300, 3);
    bans.Add("10.0.0.1", 400, 3); // renewed: now the newest
    bans.Add("10.0.0.4", 500, 3); // one too many: 10.0.0.2 goes
    EXPECT_EQ(bans.List(),
              (std::vector<TIpBan>{{"10.0.0.3", 300}, {"10.0.0.1", 400}, {"10.0.0.4", 500}}));
    EXPECT_EQ(bans.LiftExpired(400), (List{"10.0.0.3", "10.0.0.1"}));
    EXPECT_EQ(bans.List(), (std::vector<TIpBan>{{"10.0.0.4", 500}}));
    EXPECT_TRUE(bans.LiftExpired(400).empty());
    EXPECT_TRUE(bans.Remove("10.0.0.4"));
    EXPECT_FALSE(bans.Remove("10.0.0.4"));
    EXPECT_THROW(bans.Add("10.0.0.x", 0, 0), std::invalid_argument);
    // Lines written by hand that are no ban are skipped, not obeyed.
    dir.Write("config.ini", "[IP Ban]\n10.0.0.7=soon\nnot-an-address=0\n10.0.0.8=-5\n"
                            "10.0.0.9=0\n");
    EXPECT_EQ(bans.List(), (std::vector<TIpBan>{{"10.0.0.9", 0}}));
}

TEST_F(IpAccessFileTest, LongListsAreReadWholeAndStillMatchByTheirTexts) {
    std::string config = "[IP Deny]\n";
    for (int i = 0; i < 10'000; ++i)
        config += "IP" + std::to_string(i) + "=10." + std::to_string(i / 250) + "." +
                  std::to_string(i % 250) + ".\n";
    config += "[IP Ban]\n";
    for (int i = 0; i < 10'000; ++i)
        config += "172.16." + std::to_string(i / 250) + "." + std::to_string(i % 250) + "=0\n";
    dir.Write("config.ini", config);
    EXPECT_EQ(lists.DenyList().size(), 10'000u);
    EXPECT_FALSE(lists.IsAdmitted("10.39.249.1"));
    EXPECT_TRUE(lists.IsAdmitted("10.40.0.1"));
    EXPECT_FALSE(lists.IsAdmitted("172.16.39.249"));
    EXPECT_TRUE(lists.IsAdmitted("172.16.40.1"));
}

// Write drops empty and blank entries and numbers the rest from IP0. It rewrites the deny section
// after the others, and with an empty allow list the [IP Allow] section disappears.
TEST_F(IpAccessFileTest, WriteRenumbersWithoutGapsAndKeepsOtherSections) {
    dir.Write("config.ini",
              "[IP Deny]\nIP0=1.*\nIP1=2.*\nIP2=3.*\n[Setup]\nPort=21\n[IP Allow]\nIP0=1.1.1.1\n");
    lists.Write({"", "10.*", " ", "192.168.*"}, {});
    EXPECT_EQ(dir.Read("config.ini"), "[Setup]\nPort=21\n[IP Deny]\nIP0=10.*\nIP1=192.168.*\n");
    EXPECT_EQ(lists.AllowList(), List{});
}

// The name config belongs to a plain file, so config/config.ini can never be created. Reads still
// admit everyone, but adding a ban throws with FileName() in the message.
TEST(IpAccessList, UnwritableConfigRaisesWithItsPath) {
    TempDir dir;
    dir.Write("config", "not a folder");
    TIpAccessList lists(dir.File("config") + "/config.ini");
    EXPECT_TRUE(lists.IsAdmitted("10.0.0.1"));
    try {
        lists.Bans().Add("10.0.0.1", 0, 0);
        FAIL() << "the ban cannot be written";
    } catch (const common::EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + lists.FileName());
    }
}

// In these cases the result is the edited list followed by the entries added to the file since
// loading that the edited list lacks. An entry the user deleted stays deleted, and one added on
// both sides appears once.
TEST(IpAccessList, EditsKeepWhatChangedInTheFileMeanwhile) {
    struct Case {
        List edited, loaded, now, expected;
    };
    const Case cases[] = {
        {{"1.*", "2.*"}, {"1.*"}, {"1.*"}, {"1.*", "2.*"}},            // nothing else changed
        {{"1.*"}, {"1.*"}, {"1.*", "9.9.9.9"}, {"1.*", "9.9.9.9"}},    // a ban meanwhile
        {{"1.*", "3.*"}, {"1.*", "9.9.9.9"}, {"1.*"}, {"1.*", "3.*"}}, // a lifted ban
        {{"9.9.9.9"}, {"1.*"}, {"1.*", "9.9.9.9"}, {"9.9.9.9"}},       // the same, once
        {{}, {"1.*"}, {"1.*", "8.8.8.8"}, {"8.8.8.8"}},                // all deleted
    };
    for (const auto& c : cases)
        EXPECT_EQ(access_control::WithChangesSince(c.edited, c.loaded, c.now), c.expected);
}

} // namespace
