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

TEST_F(IpAccessFileTest, BanFillsTheFirstFreeNumberAndRefusesAtOnce) {
    lists.AddBan("10.0.0.5");
    EXPECT_EQ(dir.Read("config.ini"), "[IP Deny]\nIP0=10.0.0.5\n");
    EXPECT_FALSE(lists.IsAdmitted("10.0.0.5"));

    dir.Write("config.ini", "[IP Deny]\nIP0=172.16.*\nIP1=\nIP2=192.168.*\n");
    lists.AddBan("10.0.0.5");
    EXPECT_EQ(lists.DenyList(), (List{"172.16.*", "10.0.0.5", "192.168.*"}));
    EXPECT_FALSE(lists.IsAdmitted("10.0.0.5"));
}

TEST_F(IpAccessFileTest, LiftingABanTakesOnlyThatExactEntryAndKeepsTheListWhole) {
    dir.Write("config.ini", "[IP Deny]\nIP0=10.0.0.5\nIP1=10.0.0.55\nIP2=10.0.0.5\nIP3=192.*\n"
                            "[IP Allow]\nIP0=1.1.1.1\n");
    EXPECT_TRUE(lists.RemoveBan("10.0.0.5"));
    EXPECT_EQ(lists.DenyList(), (List{"10.0.0.5", "10.0.0.55", "192.*"})) << "the last one goes";
    EXPECT_FALSE(lists.RemoveBan("10.0.0.9"));
    EXPECT_TRUE(lists.RemoveBan("192.*"));
    EXPECT_EQ(dir.Read("config.ini"),
              "[IP Deny]\nIP0=10.0.0.5\nIP1=10.0.0.55\n[IP Allow]\nIP0=1.1.1.1\n");
}

TEST_F(IpAccessFileTest, WriteRenumbersWithoutGapsAndKeepsOtherSections) {
    dir.Write("config.ini",
              "[IP Deny]\nIP0=1.*\nIP1=2.*\nIP2=3.*\n[Setup]\nPort=21\n[IP Allow]\nIP0=1.1.1.1\n");
    lists.Write({"", "10.*", " ", "192.168.*"}, {});
    EXPECT_EQ(dir.Read("config.ini"), "[Setup]\nPort=21\n[IP Deny]\nIP0=10.*\nIP1=192.168.*\n");
    EXPECT_EQ(lists.AllowList(), List{});
}

TEST(IpAccessList, UnwritableConfigRaisesWithItsPath) {
    TempDir dir;
    dir.Write("config", "not a folder");
    TIpAccessList lists(dir.File("config") + "/config.ini");
    EXPECT_TRUE(lists.IsAdmitted("10.0.0.1"));
    try {
        lists.AddBan("10.0.0.1");
        FAIL() << "the ban cannot be written";
    } catch (const common::EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + lists.FileName());
    }
}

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
