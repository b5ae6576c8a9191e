/*
 * Checks that PasswordDigest renders MD5 as 32 capital hex digits over exactly the bytes it is
 * given. It also checks that VerifyPassword accepts a login only when the stored Password equals
 * that digest character for character. A fixture writes one accounts file whose sections cover a
 * correct digest, the empty password, a lowercase digest, a clear-text value, a missing key and an
 * anonymous login. Each test reads that file through one TAccountStore.
 */
#include "access/PasswordDigest.h"
#include "TempDir.h"
#include "access/AccountKeys.h"
#include "access/AccountStore.h"

#include <gtest/gtest.h>

using access_control::PasswordDigest;
using access_control::TAccountStore;
using access_control::VerifyPassword;

namespace {

// Each expected value is the usual MD5 result for its text, written in capitals, so a lowercase
// rendering would fail every case.
TEST(PasswordDigest, MatchesTheMd5TestSuiteInCapitals) {
    const struct {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "D495655882F9D46F63A4F23FEACB0C09"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "90DAD17FCFF9DC007EECF3757E79146E"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasswordDigest(c.text), c.digest) << c.text;
}

TEST(PasswordDigest, DigestsTheBytesAsTheyStand) {
    // No trimming, no case folding, and bytes after a zero still count.
    EXPECT_NE(PasswordDigest(" abc"), PasswordDigest("abc"));
    EXPECT_NE(PasswordDigest("ABC"), PasswordDigest("abc"));
    // The view carries length 3, so the zero byte and the b after it are digested too; read as a C
    // string, the text would stop at the zero.
    EXPECT_NE(PasswordDigest(std::string_view("a\0b", 3)), PasswordDigest("a"));
}

class VerifyPasswordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write("users.ini", "[Alice]\n"
                               "Password=90DAD17FCFF9DC007EECF3757E79146E\n"
                               "[Empty]\n"
                               "Password=D495655882F9D46F63A4F23FEACB0C09\n"
                               "[Lower]\n"
                               "Password=9098b617171e5464c43a69093fed6963\n"
                               "[Clear]\n"
                               "Password=abc\n"
                               "[NoPassword]\n"
                               "HomePath=/srv\n"
                               "[Anonymous]\n"
                               "Password=90DAD17FCFF9DC007EECF3757E79146E\n");
    }
    // Declared before store, so dir already exists when store's initialiser asks it for the file
    // path. Members are initialised before SetUp runs, so store takes the path before the file is
    // written.
    TempDir dir;
    TAccountStore store{dir.File("users.ini")};
};

TEST_F(VerifyPasswordTest, AcceptsOnlyTheExactDigest) {
    // The section is [Alice] yet the lowercase login is found, so login lookup ignores letter case
    // while the password comparison does not.
    EXPECT_TRUE(VerifyPassword(store, "alice", "abc"));
    EXPECT_FALSE(VerifyPassword(store, "Alice", "ABC"));
    EXPECT_FALSE(VerifyPassword(store, "Alice", ""));
    EXPECT_FALSE(VerifyPassword(store, "Alice", "abc "));
}

TEST_F(VerifyPasswordTest, EmptyPasswordVerifiesAgainstItsDigest) {
    EXPECT_TRUE(VerifyPassword(store, "Empty", ""));
    EXPECT_FALSE(VerifyPassword(store, "Empty", " "));
}

TEST_F(VerifyPasswordTest, StoredValuesThatAreNoDigestNeverMatch) {
    EXPECT_FALSE(VerifyPassword(store, "Lower", "abc"));
    EXPECT_FALSE(VerifyPassword(store, "Clear", "abc"));
    // A missing Password reads empty, which not even the empty password matches.
    EXPECT_FALSE(VerifyPassword(store, "NoPassword", ""));
    // Nobody has no section at all and still fails, even for the empty password.
    EXPECT_FALSE(VerifyPassword(store, "Nobody", ""));
    EXPECT_FALSE(access_control::DigestMatches("", ""));
}

TEST_F(VerifyPasswordTest, AnonymousAcceptsAnyPasswordInAnyLetterCase) {
    // The Anonymous section holds the same digest as Alice, yet these logins pass with other
    // passwords, so the stored digest does not decide for them.
    for (const char* login : {"anonymous", "ANONYMOUS", "AnOnYmOuS"}) {
        EXPECT_TRUE(access_control::IsAnonymousLogin(login));
        EXPECT_TRUE(VerifyPassword(store, login, "guest@example.org")) << login;
        EXPECT_TRUE(VerifyPassword(store, login, "")) << login;
    }
    // Only that exact word counts, in any case; a longer name or another guest-like name is an
    // ordinary login.
    EXPECT_FALSE(access_control::IsAnonymousLogin("anonymous1"));
    EXPECT_FALSE(access_control::IsAnonymousLogin("ftp"));
}

} // namespace
