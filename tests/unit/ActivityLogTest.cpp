/*
 * Checks how TActivityLog turns each entry into coloured runs shown in its view, copies entries to
 * a per-day file when switched on, echoes commands with the password masked, and escapes control
 * bytes and markup found in data. Entries are built by adding text made with Markup() builders;
 * the view then feeds subscribers such as TLogConsoleSink and a window callback. The fixture's
 * clock is a plain field that each test may move. Failures to write the file reach the test only
 * through the OnReport callback, which it collects in a vector.
 */
#include "core/ActivityLog.h"
#include "TempDir.h"
#include "core/LocalTime.h"
#include "core/LogConsoleSink.h"
#include "net/EventLoop.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <unistd.h>

using namespace core;

namespace {

// A pipe whose write end the console sink writes to, read by the test.
struct ConsolePipe {
    // pipe2 with O_CLOEXEC keeps both ends from leaking into child processes; a failure is only an
    // expectation, so the test carries on with fds left unset.
    ConsolePipe() {
        int fds[2];
        EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
        read = fds[0];
        write = fds[1];
    }
    ~ConsolePipe() {
        close(read);
        close(write);
    }
    // Everything written so far.
    std::string Drain() const {
        // Reads without blocking although the descriptor is blocking: poll with a zero timeout
        // asks whether data is ready, and the loop stops as soon as none is, so an empty pipe
        // returns "" at once.
        std::string out;
        char buf[65536];
        for (;;) {
            pollfd p{read, POLLIN, 0};
            if (poll(&p, 1, 0) <= 0) break;
            const ssize_t n = ::read(read, buf, sizeof buf);
            // A zero or negative read ends the drain rather than retrying, so an error simply
            // yields what was gathered so far.
            if (n <= 0) break;
            out.append(buf, static_cast<size_t>(n));
        }
        return out;
    }
    int read = -1;
    int write = -1;
};

// A log over a temporary folder with a clock the test sets and a distinct
// colour per tag, so each run's colour tells which tag drew it.
class ActivityLogTest : public ::testing::Test {
  protected:
    ActivityLogTest() {
        // Gives tag i the grey 0x11*(i+1), so tag 0 is 0x111111, tag 1 is 0x222222 and so on. No
        // two tags share a colour, and the file markup later shows which tag coloured a run.
        for (size_t i = 0; i < kTagCount; ++i) {
            const auto v = static_cast<uint8_t>(0x11 * (i + 1));
            colors[static_cast<TLogTag>(i)] = TColor{v, v, v};
        }
        log.SetTagColors(colors);
        // Collects every report so tests can count how often a failure was announced.
        log.OnReport = [this](const std::string& m) { reports.push_back(m); };
    }

    // Returns the colour the fixture assigned, in the optional form the runs store.
    std::optional<TColor> Tag(TLogTag tag) const { return colors[tag]; }
    // Text() joins the last line's runs without colours; it assumes the view holds at least one
    // line.
    std::string LastLine() const { return log.View().Lines().back().Text(); }

    TempDir dir;
    // The clock lambda reads this field on every call, so assigning to now between entries moves
    // the log's time.
    TDateTime now{2024, 5, 1, 14, 5, 9};
    TTagColors colors;
    std::vector<std::string> reports;
    // Declared after now and colors so the lambda's captured state is initialised before the log
    // is built.
    TActivityLog log{dir.Path(), [this] { return now; }};
};

TEST_F(ActivityLogTest, FramesEachEntryWithTimeAndOptionalDateInTheirColours) {
    log.AddEntry("Server Started");
    // With the default switches there is no date, only the time between separator runs.
    const std::vector<TLogRun> withoutDate = {{"[", Tag(TLogTag::SepTag)},
                                              {"14:05:09", Tag(TLogTag::DateTag)},
                                              {"] - ", Tag(TLogTag::SepTag)},
                                              {"Server Started", Tag(TLogTag::TextTag)}};
    EXPECT_EQ(log.View().Lines().back().Runs, withoutDate);

    // Turning the second switch on adds the date to each entry's prefix, as the expected runs
    // below show.
    log.SetSwitches(TLogSwitches{false, true, false});
    // Misc() wraps "2121" so that it becomes its own run in MiscTag's colour, while the text
    // around it keeps TextTag.
    log.AddEntry("FTP Port: " + log.Markup().Misc("2121"));
    const std::vector<TLogRun> withDate = {
        {"[", Tag(TLogTag::SepTag)},    {"2024-05-01", Tag(TLogTag::DateTag)},
        {" - ", Tag(TLogTag::SepTag)},  {"14:05:09", Tag(TLogTag::DateTag)},
        {"] - ", Tag(TLogTag::SepTag)}, {"FTP Port: ", Tag(TLogTag::TextTag)},
        {"2121", Tag(TLogTag::MiscTag)}};
    EXPECT_EQ(log.View().Lines().back().Runs, withDate);
    EXPECT_EQ(LastLine(), "[2024-05-01 - 14:05:09] - FTP Port: 2121");
}

TEST_F(ActivityLogTest, LogSwitchAppendsEntriesWithMarkupToTheDaysFile) {
    // With the default switches nothing is written, so the day's file must not even be created.
    log.AddEntry("not saved");
    EXPECT_FALSE(std::filesystem::exists(dir.File("log-2024-05-01.log")));

    log.SetSwitches(TLogSwitches{true, true, false});
    const std::string entry = "Port " + log.Markup().Misc("21");
    log.AddEntry("Server Started");
    log.AddEntry(entry);
    // The file keeps the colour markup: #888888 is MiscTag's grey from the constructor (0x11 times
    // 8), wrapped in braces around the value.
    EXPECT_EQ(dir.Read("log-2024-05-01.log"),
              "[14:05:09] - Server Started\n[14:05:09] - Port #888888{21}\n");

    // The date is taken per entry: after midnight the next day's file starts.
    now = TDateTime{2024, 5, 1, 23, 59, 59};
    // Each entry reads the clock itself, so the file is chosen per entry: 23:59:59 goes to the 1st
    // and 00:00:01 to the 2nd.
    log.AddEntry("late");
    now = TDateTime{2024, 5, 2, 0, 0, 1};
    log.AddEntry("early");
    EXPECT_EQ(dir.Read("log-2024-05-02.log"), "[00:00:01] - early\n");
    EXPECT_NE(dir.Read("log-2024-05-01.log").find("[23:59:59] - late\n"), std::string::npos);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ActivityLogTest, UnwritableLogFileIsReportedOncePerFailureStreakAndEntriesStillShow) {
    const std::string folder = dir.File("logs");
    // The "logs" folder does not exist yet, so every write to the day's file fails until the test
    // creates it.
    TActivityLog fileLog(folder, [this] { return now; });
    fileLog.OnReport = [this](const std::string& m) { reports.push_back(m); };
    fileLog.SetSwitches(TLogSwitches{true, false, false});

    fileLog.AddEntry("one");
    fileLog.AddEntry("two");
    // Two failed writes in a row yield one report, since the streak has not been broken by a
    // success.
    ASSERT_EQ(reports.size(), 1u);
    // rfind with position 0 only matches at the start, so this checks the report begins with the
    // path and allows any detail after it.
    EXPECT_EQ(reports[0].rfind("Unable to write to " + folder + "/log-2024-05-01.log", 0), 0u)
        << reports[0];
    EXPECT_EQ(fileLog.View().LineCount(), 2u);

    // Creating the folder makes the next write succeed, which ends the failure streak without a
    // new report.
    std::filesystem::create_directory(folder);
    fileLog.AddEntry("three");
    EXPECT_EQ(reports.size(), 1u);
    std::filesystem::remove_all(folder);
    // Removing the folder makes writes fail again, and as a new streak this is reported a second
    // time.
    fileLog.AddEntry("four");
    EXPECT_EQ(reports.size(), 2u) << "a new failure after a success is reported again";
    EXPECT_EQ(fileLog.View().Lines().back().Text(), "[14:05:09] - four");
}

TEST_F(ActivityLogTest, FullViewDropsItsOldestLine) {
    int dropped = 0;
    auto subscription = log.View().FirstLineDeleted.Add([&] { ++dropped; });
    // The startup lines add three lines (the startup test below counts them), so 997 entries bring
    // the view to exactly 1000.
    log.WriteStartupLines(TLanguage(dir.Path()));
    for (int i = 0; i < 997; ++i)
        log.AddEntry("e" + std::to_string(i));
    ASSERT_EQ(log.View().LineCount(), 1000u);
    EXPECT_EQ(dropped, 0);

    // The 1001st line evicts the oldest one and fires FirstLineDeleted once. The first startup
    // line goes, and the second becomes the front.
    log.AddEntry("newest");
    EXPECT_EQ(log.View().LineCount(), 1000u);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(log.View().Lines().front().Text(), "Written by the Brevant FTP Server developers.");
    EXPECT_EQ(LastLine(), "[14:05:09] - newest");
}

TEST_F(ActivityLogTest, ClearEmptiesTheViewAndLeavesTheFile) {
    log.SetSwitches(TLogSwitches{true, false, false});
    log.AddEntry("kept in the file");
    // Clear() only empties the in-memory view; what was already appended to the file stays.
    log.Clear();
    EXPECT_EQ(log.View().LineCount(), 0u);
    EXPECT_EQ(dir.Read("log-2024-05-01.log"), "[14:05:09] - kept in the file\n");
}

TEST_F(ActivityLogTest, StartupLinesArePlainAndWrittenOnce) {
    // The language file overrides sVersion, and %s is filled with the version, so the first line
    // comes from the file. The second startup line falls back to its built-in default.
    dir.Write("english.lng", "[LANGFILE]\nsVersion=Version %s here\n");
    log.SetSwitches(TLogSwitches{true, true, false});
    TLanguage language(dir.Path());
    log.WriteStartupLines(language);
    // The second call adds nothing: the view stays at three lines.
    log.WriteStartupLines(language);

    ASSERT_EQ(log.View().LineCount(), 3u);
    // The startup lines carry no colour and no time prefix: a single run whose colour is empty.
    EXPECT_EQ(log.View().Lines()[0].Runs, (std::vector<TLogRun>{{"Version 0.99.6 here", {}}}));
    EXPECT_EQ(log.View().Lines()[1].Text(), lang::sVersion2.Default);
    EXPECT_EQ(log.View().Lines()[2].Text(), "");
    // The Log switch is on, yet no file exists, so startup lines are kept out of the day's file.
    EXPECT_FALSE(std::filesystem::exists(dir.File("log-2024-05-01.log")));
}

TEST_F(ActivityLogTest, CommandEchoShowsLabelsInMiscColourOnlyWhenSwitchedOn) {
    // The third switch is off by default, so command echo adds nothing to the view.
    log.CommandEcho(3, "CWD", "pub", "");
    EXPECT_EQ(log.View().LineCount(), 0u);

    log.SetSwitches(TLogSwitches{false, false, true});
    log.CommandEcho(3, "CWD", "pub", "");
    EXPECT_EQ(LastLine(), "[14:05:09] - [3] KEYWORD: CWD -- PARAMS: pub -- ANSWER: ");
    const auto& runs = log.View().Lines().back().Runs;
    // Skips the first three runs, "[", the time and "] - ", to compare only the echoed command.
    const std::vector<TLogRun> entry(runs.begin() + 3, runs.end());
    EXPECT_EQ(entry, (std::vector<TLogRun>{{"[", Tag(TLogTag::SepTag)},
                                           {"3", Tag(TLogTag::IDTag)},
                                           {"] ", Tag(TLogTag::SepTag)},
                                           {"KEYWORD: ", Tag(TLogTag::MiscTag)},
                                           {"CWD", Tag(TLogTag::TextTag)},
                                           {" -- PARAMS: ", Tag(TLogTag::MiscTag)},
                                           {"pub", Tag(TLogTag::TextTag)},
                                           {" -- ANSWER: ", Tag(TLogTag::MiscTag)}}));
}

TEST_F(ActivityLogTest, CommandEchoNeverShowsOrSavesThePassword) {
    log.SetSwitches(TLogSwitches{true, false, true});
    // The keyword is matched without regard to case: "pass" is masked as well as "PASS".
    log.CommandEcho(7, "PASS", "secret", "");
    log.CommandEcho(7, "pass", "secret2", "");
    log.CommandEcho(7, "PASS", "", "");
    EXPECT_EQ(log.View().Lines()[0].Text(),
              "[14:05:09] - [7] KEYWORD: PASS -- PARAMS: *** -- ANSWER: ");
    // An empty password is shown as empty, not as ***.
    EXPECT_EQ(log.View().Lines()[2].Text(),
              "[14:05:09] - [7] KEYWORD: PASS -- PARAMS:  -- ANSWER: ");
    const std::string file = dir.Read("log-2024-05-01.log");
    EXPECT_EQ(file.find("secret"), std::string::npos) << file;
    for (const auto& line : log.View().Lines())
        EXPECT_EQ(line.Text().find("secret"), std::string::npos) << line.Text();

    // Only the PASS keyword triggers masking; a parameter that merely contains "secret" is shown
    // in full.
    log.CommandEcho(7, "USER", "secretary", "");
    EXPECT_NE(LastLine().find("PARAMS: secretary"), std::string::npos) << "only PASS is masked";
}

TEST_F(ActivityLogTest, MarkupInDataChangesOnlyItsOwnEntry) {
    const TLogMarkup& m = log.Markup();
    // The user name holds the brace and hash characters used by the markup. If they were not
    // escaped, they would leak colour changes into later text or later entries.
    log.AddEntry(m.ClientPrefix(1) + "User " + m.User("a}b#c") + " from " + m.IP("10.0.0.1"));
    log.AddEntry(m.ClientPrefix(2) + "User " + m.User("bob") + " Connected");

    // A fresh log with the same colours serves as a reference: the second entry's runs must equal
    // what a log that never saw the first entry produces.
    TActivityLog fresh(dir.Path(), [this] { return now; });
    fresh.SetTagColors(colors);
    fresh.AddEntry(m.ClientPrefix(2) + "User " + m.User("bob") + " Connected");
    EXPECT_EQ(log.View().Lines().back().Runs, fresh.View().Lines().back().Runs);
    // User() upper-cases the name, so "bob" shows as BOB.
    EXPECT_EQ(LastLine(), "[14:05:09] - [2] User BOB Connected");
}

TEST_F(ActivityLogTest, DataShowsLiterallyAndNeverForgesALine) {
    net::EventLoop loop;
    ConsolePipe pipe;
    TLogConsoleSink sink(log.View(), loop, pipe.write);
    log.SetSwitches(TLogSwitches{true, false, true});
    const TLogMarkup& m = log.Markup();
    // The name mixes a carriage return, markup characters and an escape sequence. Each must be
    // shown literally rather than acted on.
    const std::string name = "ev\ril}#FF0000{x\x1B[2J";
    log.AddEntry(m.ClientPrefix(1) + "User " + m.User(name) + " in " + m.File("/a/#00FF00{b}"));
    log.CommandEcho(1, "USER", name, "");
    // Text added without a builder is still escaped: the CR and LF become \x0D and \x0A, so the
    // entry stays on one line.
    log.AddEntry("raw\r\nbytes"); // a control byte that skipped the builders

    const auto& lines = log.View().Lines();
    EXPECT_EQ(lines[0].Text(),
              "[14:05:09] - [1] User EV\\x0DIL}#FF0000{X\\x1B[2J in /a/#00FF00{b}");
    // The user name keeps its colour: nothing in it opened or closed a group.
    const TLogRun user{"EV\\x0DIL}#FF0000{X\\x1B[2J", Tag(TLogTag::ClientTag)};
    EXPECT_NE(std::find(lines[0].Runs.begin(), lines[0].Runs.end(), user), lines[0].Runs.end());
    // The command echo keeps the parameter's case, unlike User(), but escapes the same bytes.
    EXPECT_EQ(lines[1].Text(),
              "[14:05:09] - [1] KEYWORD: USER -- PARAMS: ev\\x0Dil}#FF0000{x\\x1B[2J -- ANSWER: ");
    EXPECT_EQ(lines[2].Text(), "[14:05:09] - raw\\x0D\\x0Abytes");
    // One console line and one file line per entry.
    const std::string console = pipe.Drain();
    // Three entries give exactly three newlines on the console, since no CR or LF from the data
    // gets through raw.
    EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 3);
    EXPECT_EQ(console.find('\r'), std::string::npos);
    std::ifstream file(dir.File("log-2024-05-01.log"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // In the file, markup characters from data carry a backslash, so they cannot be read back as a
    // colour group.
    EXPECT_EQ(text.find("}#FF0000{"), std::string::npos) << "markup in data is escaped";
    EXPECT_NE(text.find("\\}\\#FF0000\\{"), std::string::npos);
}

TEST_F(ActivityLogTest, ConsoleSinkAndAWindowFollowTheLogAtOnce) {
    net::EventLoop loop;
    ConsolePipe pipe;
    std::vector<std::string> window;
    // The subscription handle must stay alive for the callback to keep firing; the window gets the
    // plain text of each line.
    auto windowSubscription =
        log.View().LineAdded.Add([&](const TLogLine& line) { window.push_back(line.Text()); });
    {
        // The sink is scoped so the test can check that its destruction stops console output while
        // the view goes on.
        TLogConsoleSink sink(log.View(), loop, pipe.write);
        log.AddEntry(log.Markup().ClientPrefix(4) + "File " + log.Markup().File("/srv/a.txt"));
        // The sink writes without waiting for the loop to run; the line is in the pipe as soon as
        // AddEntry returns.
        EXPECT_EQ(pipe.Drain(), "[14:05:09] - [4] File /srv/a.txt\n");
    }
    log.AddEntry("after the sink is gone");
    EXPECT_EQ(pipe.Drain(), "");
    EXPECT_EQ(window, (std::vector<std::string>{"[14:05:09] - [4] File /srv/a.txt",
                                                "[14:05:09] - after the sink is gone"}));
}

TEST_F(ActivityLogTest, AStuckConsoleNeverStopsTheLogAndSaysWhatItDropped) {
    net::EventLoop loop;
    ConsolePipe pipe;
    TLogConsoleSink sink(log.View(), loop, pipe.write);
    // Nobody reads: far more than the pipe and the sink's buffer hold. Each
    // AddEntry returns (the test would hang otherwise).
    const std::string filler(200, 'x');
    // 20,000 lines of about 220 bytes are far more than a pipe buffer holds. Once the pipe fills,
    // later lines must be dropped instead of blocking AddEntry.
    const int total = 20'000;
    for (int i = 0; i < total; ++i)
        log.AddEntry("line " + std::to_string(i) + " " + filler);
    EXPECT_EQ(log.View().Lines().back().Text(),
              "[14:05:09] - line " + std::to_string(total - 1) + " " + filler);
    // The reader catches up: the waiting lines, then the notice of the gap,
    // then what comes after it.
    std::string console;
    // Drains the pipe and runs the loop so the sink can flush what it buffered. It stops once the
    // drop notice has arrived or after 200 rounds of 10 ms.
    for (int round = 0; round < 200 && console.find("dropped") == std::string::npos; ++round) {
        console += pipe.Drain();
        loop.Dispatch(10);
    }
    // Added after the gap to check that normal output resumes behind the notice.
    log.AddEntry("after the gap");
    loop.Dispatch(10);
    console += pipe.Drain();
    const size_t notice = console.find(" log lines dropped\n");
    ASSERT_NE(notice, std::string::npos);
    // The count sits between the time prefix "] - " and " log lines dropped", so searching
    // backwards from the notice finds its start.
    const size_t start = console.rfind("] - ", notice) + 4;
    const long dropped = std::stol(console.substr(start, notice - start));
    // Subtracts the notice line and the "after the gap" line, leaving only entries that reached
    // the console; with the dropped count they must add up to every entry.
    const long written = std::count(console.begin(), console.end(), '\n') - 2;
    EXPECT_EQ(written + dropped, total);
    EXPECT_GT(dropped, 0);
    EXPECT_TRUE(console.ends_with("dropped\n[14:05:09] - after the gap\n"))
        << console.substr(console.size() - 80);
    // The final entry came after the buffer filled, so it must be among the dropped, not delivered
    // late out of order.
    EXPECT_EQ(console.find("line " + std::to_string(total - 1) + " "), std::string::npos)
        << "lines after the buffer filled are dropped, not reordered";
}

TEST_F(ActivityLogTest, UnicodeControlsAndBrokenUtf8AreEscapedReadableNamesAreNot) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"caf\xC3\xA9", "CAF\xC3\xA9"}, // valid UTF-8 as it is
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}, // CJK
        {"a\x9B"
         "2Jb",
         "A\\x9B2JB"}, // a lone C1 byte
        {"a\xC2\x9B"
         "2J",
         "A\\xC2\\x9B2J"}, // U+009B
        {"a\xE2\x80\xA8"
         "b",
         "A\\xE2\\x80\\xA8B"},                 // line separator
        {"a\xE2\x80\xA9", "A\\xE2\\x80\\xA9"}, // paragraph separator
        {"txt.\xE2\x80\xAE"
         "exe",
         "TXT.\\xE2\\x80\\xAEEXE"}, // right-to-left override
        {"\xE2\x81\xA6"
         "x\xE2\x81\xA9",
         "\\xE2\\x81\\xA6X\\xE2\\x81\\xA9"},      // isolates
        {"\xC0\xAF", "\\xC0\\xAF"},               // overlong slash
        {"\xE9t\xE9", "\\xE9T\\xE9"},             // Latin-1, not UTF-8
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, // an emoji stays
    };
    // Each name goes through User(), so readable characters are upper-cased where ASCII. Only the
    // escaped bytes keep their \xNN form, each byte written in upper-case hex.
    for (const auto& c : cases) {
        log.AddEntry("User " + log.Markup().User(c.name));
        EXPECT_EQ(LastLine(), std::string("[14:05:09] - User ") + c.shown) << c.name;
    }
}

} // namespace

// Each field is padded to its fixed width with zeros but never cut: year 999 becomes 0999, while
// year 10000 keeps all five digits.
TEST(LocalTime, DatesAndTimesAreZeroPaddedAsPrintfWouldWriteThem) {
    const struct {
        TDateTime When;
        const char* Date;
        const char* Time;
    } cases[] = {
        {{2024, 5, 1, 14, 5, 9}, "2024-05-01", "14:05:09"},
        {{1999, 12, 31, 23, 59, 59}, "1999-12-31", "23:59:59"},
        {{2000, 1, 1, 0, 0, 0}, "2000-01-01", "00:00:00"},
        {{999, 1, 2, 3, 4, 5}, "0999-01-02", "03:04:05"},
        {{10000, 10, 10, 10, 10, 10}, "10000-10-10", "10:10:10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDate(c.When), c.Date);
        EXPECT_EQ(FormatTime(c.When), c.Time);
    }
}

namespace {

TEST_F(ActivityLogTest, PlainLogFileWritesTheVisibleTextAndTheScreenKeepsItsColours) {
    // Starts from default switches and sets only the two needed, so the others keep their
    // defaults.
    TLogSwitches switches;
    switches.Log = true;
    switches.PlainLogFile = true;
    log.SetSwitches(switches);
    log.AddEntry("Port " + log.Markup().Misc("21") + " for " + log.Markup().User("a#b{c}"));
    // With PlainLogFile the file gets only the visible text: no colour groups, and no backslashes
    // before markup characters from data.
    EXPECT_EQ(dir.Read("log-2024-05-01.log"), "[14:05:09] - Port 21 for A#B{C}\n");
    // The screen is unaffected by PlainLogFile: the last run still has the client colour given by
    // User().
    EXPECT_EQ(log.View().Lines().back().Runs.back().Color, Tag(TLogTag::ClientTag));
}

TEST_F(ActivityLogTest, LinesRememberTheirKindAndSession) {
    log.AddEntry("Server Started");
    // A plain AddEntry counts as a server line with session 0.
    EXPECT_EQ(log.View().Lines().back().Kind, TLogKind::Server);
    EXPECT_EQ(log.View().Lines().back().Source.Session, 0);
    // AddClientEntry prefixes the session number in brackets and stores the user and address on
    // the line for later filtering.
    log.AddClientEntry(TLogSource{7, "bob", "192.0.2.7"}, "Download", TLogKind::Transfer);
    const TLogLine& line = log.View().Lines().back();
    EXPECT_EQ(line.Text(), "[14:05:09] - [7] Download");
    EXPECT_EQ(line.Kind, TLogKind::Transfer);
    EXPECT_EQ(line.Source.User, "bob");
    EXPECT_EQ(line.Source.Address, "192.0.2.7");
    log.SetSwitches(TLogSwitches{false, false, true});
    log.CommandEcho(TLogSource{7, "bob", "192.0.2.7"}, "NOOP", "", "");
    EXPECT_EQ(log.View().Lines().back().Kind, TLogKind::Command);
}

} // namespace
