// The configuration check: each kind of problem reported once with its file
// and line, clean configurations passing, and the key tables it reads
// matching what the settings code writes and what the manual pages list.
#include "app/ConfigCheck.h"

#include "TempDir.h"
#include "access/AccountKeys.h"
#include "core/ConfigKeys.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// Every account written in these tests uses this Password value; the "bad digest" case repeats it
// in lower case and expects it to be rejected, so letter case matters to the check.
const std::string kDigest = "5EF50BDFAEBA5BE9DABDC9804099A663"; // "secret"

// One broken configuration: the file that gets Content, the line its single problem must carry,
// and a fragment its text must hold.
struct TCase {
    const char* Name;
    const char* File; // "config.ini" or "users.ini"; the other one stays clean
    std::string Content;
    // 0 marks a problem of the whole file, as in the "no port" case.
    int Line;
    // Matched as a substring with find, so only the telling part of the message is given.
    const char* Says;
};

// Each test starts from a clean pair: config.ini holding only Port, and users.ini holding one
// account bob whose folders exist, because missing HomePath and Dir folders are reported.
class ConfigCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        home = dir.File("home");
        // Returns false without throwing when the folder already exists, so SetUp can run again
        // for each case.
        std::filesystem::create_directory(home);
        dir.Write("config.ini", "[Setup]\nPort=2121\n");
        dir.Write("users.ini", Account("bob"));
    }
    // A valid account: Password, HomePath, and Dir0 on the home folder with a rights field between
    // bars.
    std::string Account(const std::string& login) const {
        return "[" + login + "]\nPassword=" + kDigest + "\nHomePath=" + home + "\nDir0=" + home +
               "/|DU______S__|\n";
    }
    // `content` with HOME standing for the home folder.
    std::string WithHome(std::string content) const {
        // Every HOME is replaced, so a case may name the folder several times.
        return std::regex_replace(content, std::regex("HOME"), home);
    }

    TempDir dir;
    std::string home;
};

TEST_F(ConfigCheckTest, EachKindOfProblemIsReportedOnceWithItsLine) {
    const std::string user =
        "[bob]\nPassword=" + kDigest + "\nHomePath=HOME\nDir0=HOME/|D_______S__|\n";
    // Each case must yield exactly one problem, which is why most config.ini cases keep a valid
    // Port: without it "has no Port" would be a second problem.
    const std::vector<TCase> cases = {
        {"malformed line", "config.ini", "[Setup]\nPort=21\nthis is no line\n", 3,
         "neither a [section]"},
        {"unknown key", "config.ini", "[Setup]\nPort=21\nPrt=22\n", 3, "unknown key Prt"},
        {"unknown section", "config.ini", "[Setup]\nPort=21\n[Stup]\nX=1\n", 3,
         "unknown section [Stup]"},
        {"repeated section", "config.ini", "[Setup]\nPort=21\n[setup]\nLog=1\n", 3,
         "appears again (first at line 1)"},
        {"repeated key", "config.ini", "[Setup]\nPort=21\nport=22\n", 3,
         "set again (first at line 2)"},
        {"port no number", "config.ini", "[Setup]\nPort=abc\n", 2,
         "Port: \"abc\" is not a whole number"},
        {"port out of range", "config.ini", "[Setup]\nPort=70000\n", 2, "outside 1 to 65535"},
        {"negative time", "config.ini", "[Setup]\nPort=21\nLoginTimeOut=-5\n", 3,
         "LoginTimeOut: -5 is outside 0 to"},
        {"MaxUser no number", "config.ini", "[Setup]\nPort=21\nMaxUser=\n", 3,
         "MaxUser: \"\" is not a whole number"},
        {"Boolean word", "config.ini", "[Setup]\nPort=21\nLog=yes\n", 3,
         "Log: \"yes\" is not 0 or 1"},
        {"passive range", "config.ini", "[Setup]\nPort=21\nPassivePorts=50100-50000\n", 3,
         "is not a range"},
        {"passive address", "config.ini", "[Setup]\nPort=21\nPassiveAddress=ftp.example\n", 3,
         "is not an IPv4 address"},
        {"bind address", "config.ini", "[Setup]\nPort=21\nBindAddress=224.0.0.1\n", 3,
         "BindAddress"},
        {"colour", "config.ini", "[Setup]\nPort=21\n[Color]\nBackTag=red\n", 4,
         "BackTag: \"red\" is not a colour"},
        {"font style", "config.ini", "[Setup]\nPort=21\n[Font]\nStyle=99\n", 4,
         "Style: 99 is outside 0 to 15"},
        {"welcome file", "config.ini", "[Setup]\nPort=21\nEnterMessage=/nonexistent/w.txt\n", 3,
         "no file /nonexistent/w.txt"},
        {"language file", "config.ini", "[Setup]\nPort=21\nLangFile=klingon.lng\n", 3,
         "built-in English texts"},
        {"IP list gap", "config.ini", "[Setup]\nPort=21\n[IP Deny]\nIP0=10.\nIP2=11.\n", 5,
         "IP2 is ignored: the list ends at IP1"},
        {"IP pattern", "config.ini", "[Setup]\nPort=21\n[IP Deny]\nIP0=evil.example\n", 4,
         "no address pattern"},
        {"lone asterisk", "config.ini", "[Setup]\nPort=21\n[IP Deny]\nIP0=*\n", 4,
         "\"*\" alone ends the list"},
        {"key before sections", "config.ini", "Log=1\n[Setup]\nPort=21\n", 1,
         "before any [section]"},
        {"no port", "config.ini", "[Setup]\nLog=1\n", 0, "has no Port"},
        {"missing home", "users.ini",
         "[bob]\nPassword=" + kDigest + "\nHomePath=/nonexistent/bob\n", 3,
         "HomePath: no folder /nonexistent/bob"},
        {"no home", "users.ini", "[bob]\nPassword=" + kDigest + "\n", 1, "has no HomePath"},
        {"bad rights", "users.ini", user + "Dir1=HOME/|DX_|\n", 5, "\"X\" is no right"},
        {"entry folder", "users.ini", user + "Dir1=/nonexistent/|D_________|\n", 5,
         "Dir1: no folder /nonexistent/"},
        {"no rights field", "users.ini", user + "Dir1=HOME/\n", 5, "has no rights field"},
        {"nameless link", "users.ini", user + "Dir1=HOME/|D________V_|\n", 5,
         "virtual link without a name"},
        {"entry gap", "users.ini", user + "Dir2=HOME/|D_________|\n", 5,
         "Dir2 is ignored: the list ends at Dir1"},
        {"bad digest", "users.ini",
         "[bob]\nPassword=5eb65d433a752f20d1da4eb86c784c8a\nHomePath=HOME\n", 2,
         "not a password digest"},
        {"no password", "users.ini", "[carol]\nHomePath=HOME\n", 1, "has no Password"},
        {"repeated account", "users.ini", user + "[BOB]\nHomePath=HOME\n", 5,
         "[BOB] appears again (first at line 1)"},
        {"unusable login", "users.ini", "[a/b]\nPassword=" + kDigest + "\nHomePath=HOME\n", 1,
         "holds the character /"},
        {"time-out no number", "users.ini", user + "Time-Out=ten\n", 5,
         "Time-Out: \"ten\" is not a whole number"},
        {"ratio out of range", "users.ini", user + "UP=300\n", 5, "UP: 300 is outside 0 to 255"},
        {"unknown account key", "users.ini", user + "Pasword=x\n", 5, "unknown key Pasword"},
    };
    for (const auto& c : cases) {
        // Rewrites both clean files, so the only problem can come from c.File.
        SetUp();
        dir.Write(c.File, WithHome(c.Content));
        const auto problems = app::CheckConfiguration(dir.Path());
        // On failure both the first and the last text are printed, so an extra problem shows
        // beside the expected one.
        ASSERT_EQ(problems.size(), 1u)
            << c.Name << ": "
            << (problems.empty() ? "" : problems[0].Text + " / " + problems.back().Text);
        // The reported File is the full path built by dir.File, not the bare name.
        EXPECT_EQ(problems[0].File, dir.File(c.File)) << c.Name;
        EXPECT_EQ(problems[0].Line, c.Line) << c.Name << ": " << problems[0].Text;
        EXPECT_NE(problems[0].Text.find(c.Says), std::string::npos)
            << c.Name << ": " << problems[0].Text;
    }
}

TEST_F(ConfigCheckTest, MissingFilesAreProblemsOfTheWholeFile) {
    std::filesystem::remove(dir.File("users.ini"));
    std::filesystem::remove(dir.File("config.ini"));
    const auto problems = app::CheckConfiguration(dir.Path());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              (app::TConfigProblem{dir.File("config.ini"), 0,
                                   "missing: Port is not set, so the server cannot start"}));
    EXPECT_EQ(problems[1],
              (app::TConfigProblem{dir.File("users.ini"), 0, "missing: no account can log in"}));
    std::ostringstream out;
    // RunCheckConfig returns 1 when problems exist and writes "path: text" lines, then a count.
    EXPECT_EQ(app::RunCheckConfig(dir.Path(), out), 1);
    EXPECT_NE(out.str().find(dir.File("users.ini") + ": missing"), std::string::npos);
    EXPECT_NE(out.str().find("2 problems found."), std::string::npos);
}

// Reads a file of the source tree; one that cannot be opened yields an empty string, which the
// manual-page test asserts against.
std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(BREVANT_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ConfigCheckTest, ThePackagedAndTheExampleConfigurationsAreClean) {
    // The packaged config.ini with its language file and an empty users.ini.
    dir.Write("config.ini", SourceFile("dist/config.ini"));
    dir.Write("english.lng", SourceFile("examples/english.lng"));
    // An empty users.ini passes, unlike a missing one.
    dir.Write("users.ini", "");
    std::ostringstream out;
    EXPECT_EQ(app::RunCheckConfig(dir.Path(), out), 0) << out.str();

    // The example folder, its relative paths made full as make run does.
    const std::string examples = std::string(BREVANT_SOURCE_DIR) + "/examples";
    // Matches HomePath, DirN, EnterMessage and ExitMessage values that start with neither '/' nor
    // ';'; multiline lets ^ and $ match at each line. For example, "HomePath=ftp" becomes
    // "HomePath=" + examples + "/ftp".
    const std::regex relative("^(HomePath|Dir[0-9]+|EnterMessage|ExitMessage)=([^/;\\r\\n].*)$",
                              std::regex::multiline);
    for (const char* name : {"config.ini", "users.ini"})
        dir.Write(name, std::regex_replace(SourceFile(std::string("examples/") + name), relative,
                                           "$1=" + examples + "/$2"));
    dir.Write("english.lng", SourceFile("examples/english.lng"));
    const auto problems = app::CheckConfiguration(dir.Path());
    // The streamed message runs only when the expectation fails, so problems[0] is read only when
    // it exists.
    EXPECT_TRUE(problems.empty()) << problems[0].Line << ": " << problems[0].Text;
}

// Writes every section the settings code produces, through fresh TSettings objects on the same
// folder; only "unknown" problems fail the test, others are allowed.
TEST_F(ConfigCheckTest, EveryKeyTheSettingsDialogWritesIsInTheTable) {
    core::TSettings(dir.Path()).WriteSetup(core::TSetupValues{});
    core::TSettings(dir.Path()).WriteSetup([] {
        core::TSetupValues v;
        v.Port = "2121";
        return v;
    }());
    core::TSettings(dir.Path()).WriteWindowPlacement({10, 10, 500, 500, 0});
    core::TSettings(dir.Path()).WriteLogAppearance(core::TTagColors{}, core::TLogFont{});
    // A key written by the settings code but missing from the check's tables would show up here as
    // an "unknown key" problem.
    for (const auto& p : app::CheckConfiguration(dir.Path()))
        EXPECT_EQ(p.Text.find("unknown"), std::string::npos) << p.Line << ": " << p.Text;
}

TEST(ManualPages, ListEveryKeyOfBothTables) {
    for (const char* page : {"man/brevant-ftpd.8", "man/brevant-ftp-server.1"}) {
        // Man pages spell a hyphen as a backslash and minus; undoing that lets keys such as
        // Time-Out be found.
        const std::string text = std::regex_replace(SourceFile(page), std::regex("\\\\-"), "-");
        // Empty text means the page could not be read, which would otherwise make every find fail
        // for the wrong reason.
        ASSERT_FALSE(text.empty()) << page;
        // Each key name only has to occur somewhere in the page, as a substring.
        for (const auto& key : core::cfg::ConfigKeyTable())
            EXPECT_NE(text.find(key.Name), std::string::npos) << page << " lacks " << key.Name;
        for (const auto& key : access_control::keys::kAccountKeys)
            EXPECT_NE(text.find(key.Name), std::string::npos) << page << " lacks " << key.Name;
    }
}

} // namespace
