/*
 * Exercises TIniFile through files in a temporary folder that each test writes by hand and then
 * reads back byte for byte. Reads match section and key names in any case, strip outer blanks and
 * one enclosing pair of quotes, and look at the file afresh on each call unless a TReadEpoch scope
 * lets a parse be shared. Writes touch only the affected lines, keep the file's line endings and
 * append new keys and sections. A name or value that would break the file, or a folder that cannot
 * take the write, raises EIniFileException and leaves the old file as it was. Batch stores all of
 * its edits at once, or none of them.
 */
#include "common/IniFile.h"
#include "TempDir.h"
#include "Unprivileged.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using common::EIniFileException;
using common::TIniFile;

namespace {

// CRLF sample holding a leading comment, blanks around a key and its quoted value, single quotes,
// backslashes and a pipe in a value, blank lines between sections and a last section with no keys.
// Several tests compare the file with it byte for byte to show that nothing else was touched.
const char* kHandWritten = "; settings written by hand\r\n"
                           "[Setup]\r\n"
                           "Port=21\r\n"
                           "  WelcomeMsg = \"  Hello there \"  \r\n"
                           "\r\n"
                           "; users\r\n"
                           "[Bob]\r\n"
                           "PassWord='ABC'\r\n"
                           "Dir0=C:\\FTP\\|DUS\r\n"
                           "\r\n"
                           "[Empty]\r\n";

// The double-quoted value keeps the blanks inside its quotes but loses those outside them, along
// with the quotes. ReadSections and ReadSection give names as spelled in the file and in file
// order, and a section with no keys still exists.
TEST(IniFile, ReadsWithoutRegardToCaseAndDropsBlanksAndQuotes) {
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    TIniFile ini(dir.File("a.ini"));
    EXPECT_EQ(ini.ReadString("setup", "PORT", "x"), "21");
    EXPECT_EQ(ini.ReadString("SETUP", "welcomemsg", "x"), "  Hello there ");
    EXPECT_EQ(ini.ReadString("bob", "password", "x"), "ABC");
    EXPECT_EQ(ini.ReadString("Bob", "dir0", "x"), "C:\\FTP\\|DUS");
    EXPECT_EQ(ini.ReadString("Bob", "missing", "def"), "def");
    EXPECT_EQ(ini.ReadString("Nobody", "Port", "def"), "def");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Setup", "Bob", "Empty"}));
    EXPECT_EQ(ini.ReadSection("BOB"), (std::vector<std::string>{"PassWord", "Dir0"}));
    EXPECT_TRUE(ini.SectionExists("empty"));
    EXPECT_TRUE(ini.ValueExists("Setup", "port"));
    EXPECT_FALSE(ini.ValueExists("Setup", "none"));
}

// Only the value changes: the comment, the CRLF endings, the key's own spelling Port and every
// other line stay as they were.
TEST(IniFile, WritingOneKeyChangesOnlyThatLine) {
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    TIniFile ini(dir.File("a.ini"));
    ini.WriteString("SETUP", "port", "2121");
    std::string expected = kHandWritten;
    // Seven is the length of Port=21, so exactly that text becomes Port=2121.
    expected.replace(expected.find("Port=21"), 7, "Port=2121");
    EXPECT_EQ(dir.Read("a.ini"), expected);
}

// The new key lands after the section's last key, before the blank line that precedes [Empty], and
// it takes the file's CRLF endings. The new section is appended after [Empty].
TEST(IniFile, NewKeysAndSectionsAreAppended) {
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    TIniFile ini(dir.File("a.ini"));
    ini.WriteString("bob", "Home", "/srv");
    ini.WriteInteger("New", "Count", -5);
    std::string content = dir.Read("a.ini");
    EXPECT_NE(content.find("Dir0=C:\\FTP\\|DUS\r\nHome=/srv\r\n\r\n[Empty]"), std::string::npos)
        << content;
    EXPECT_NE(content.find("[Empty]\r\n[New]\r\nCount=-5\r\n"), std::string::npos) << content;
    EXPECT_EQ(ini.ReadInteger("new", "count", 0), -5);
}

// ReadInteger falls back to the default for text that is not a number, for an empty value and for
// Big, which it does not accept, while ReadInt64 returns Big. ReadBool reads 0 as false and 7 as
// true, and WriteBool stores 1 and 0.
TEST(IniFile, IntegersBooleansAndDefaults) {
    TempDir dir;
    dir.Write("a.ini", "[S]\nA=12\nB=abc\nC=\nD=0\nE=7\nBig=3221225472\n");
    TIniFile ini(dir.File("a.ini"));
    EXPECT_EQ(ini.ReadInteger("S", "A", 1), 12);
    EXPECT_EQ(ini.ReadInteger("S", "B", 1), 1);
    EXPECT_EQ(ini.ReadInteger("S", "C", 1), 1);
    EXPECT_EQ(ini.ReadInteger("S", "Missing", 9), 9);
    EXPECT_EQ(ini.ReadInteger("S", "Big", 4), 4);
    EXPECT_EQ(ini.ReadInt64("S", "Big", 4), 3221225472LL);
    EXPECT_FALSE(ini.ReadBool("S", "D", true));
    EXPECT_TRUE(ini.ReadBool("S", "E", false));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
    ini.WriteBool("S", "D", true);
    ini.WriteBool("S", "E", false);
    EXPECT_EQ(ini.ReadString("S", "D", ""), "1");
    EXPECT_EQ(ini.ReadString("S", "E", ""), "0");
    // LF files stay LF.
    EXPECT_EQ(dir.Read("a.ini").find('\r'), std::string::npos);
}

// The 5000-character value is cut to 2047 on reading. A write of kMaxValue characters is stored,
// while one more character throws and leaves the stored value unchanged, so no value is written
// that a read would return cut.
TEST(IniFile, LongValuesAreCutAt2047CharactersSoLongerOnesAreNotWritten) {
    TempDir dir;
    dir.Write("a.ini", "[S]\nK=" + std::string(5000, 'x') + "\n");
    TIniFile ini(dir.File("a.ini"));
    EXPECT_EQ(ini.ReadString("S", "K", "").size(), 2047u);
    ini.WriteString("S", "K", std::string(TIniFile::kMaxValue, 'y'));
    EXPECT_THROW(ini.WriteString("S", "K", std::string(TIniFile::kMaxValue + 1, 'z')),
                 EIniFileException);
    EXPECT_EQ(ini.ReadString("S", "K", ""), std::string(TIniFile::kMaxValue, 'y'));
}

// A missing file reads as empty. The first write creates it with LF endings, holding only the
// section header and the key.
TEST(IniFile, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    TempDir dir;
    TIniFile ini(dir.File("none.ini"));
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_EQ(ini.ReadString("A", "B", "d"), "d");
    ini.WriteString("A", "B", "c");
    EXPECT_EQ(dir.Read("none.ini"), "[A]\nB=c\n");
}

// Erasing Bob removes its header, its keys and the blank line after them, but not the "; users"
// comment above the header. DeleteKey removes only the Port line, and both calls match names in
// any case.
TEST(IniFile, EraseSectionAndDeleteKey) {
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    TIniFile ini(dir.File("a.ini"));
    ini.EraseSection("BOB");
    ini.DeleteKey("setup", "PORT");
    EXPECT_EQ(dir.Read("a.ini"), "; settings written by hand\r\n"
                                 "[Setup]\r\n"
                                 "  WelcomeMsg = \"  Hello there \"  \r\n"
                                 "\r\n"
                                 "; users\r\n"
                                 "[Empty]\r\n");
    EXPECT_FALSE(ini.SectionExists("Bob"));
}

TEST(IniFile, NameListsStopAtTheListBuffer) {
    TempDir dir;
    std::string content;
    // Numbering from 1000 gives every name four digits, so all 2000 names are the same length.
    for (int i = 0; i < 2000; ++i)
        content += "[Section" + std::to_string(1000 + i) + "]\n";
    dir.Write("a.ini", content);
    // Each name takes 12 bytes with its separator; 16384 bytes hold 1365.
    EXPECT_EQ(TIniFile(dir.File("a.ini")).ReadSections().size(), 1365u);
}

TEST(IniFile, WriteIntoReadOnlyFolderRaisesAndKeepsTheOldFile) {
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    chmod(dir.Path().c_str(), 0555);
    chmod(dir.File("a.ini").c_str(), 0644);
    const std::string path = dir.File("a.ini");
    // The lambda's return code names the first step that went wrong, and 0 means every step
    // behaved as expected.
    int rc = RunAsUnprivileged([&] {
        TIniFile ini(path);
        if (ini.ReadString("Setup", "Port", "") != "21") return 1;
        try {
            ini.WriteString("Setup", "Port", "1");
            return 2;
        } catch (const EIniFileException& e) {
            // The message carries the full path passed to the constructor.
            if (std::string(e.what()) != "Unable to write to " + path) return 3;
        }
        try {
            // EraseSection is refused the same way as WriteString.
            ini.EraseSection("Setup");
            return 4;
        } catch (const EIniFileException&) {
        }
        return 0;
    });
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(rc, 0);
    // Neither refused edit changed the file.
    EXPECT_EQ(dir.Read("a.ini"), kHandWritten);
}

// Each case would be misread once written: a ] or a line break in a section name, an = in a key, a
// line break in a value that would forge a second key, an empty name, an embedded NUL, or a key
// starting with ; or with blanks and a [. Every case throws, and the file stays the same.
TEST(IniFile, NamesAndValuesThatWouldBreakTheFileAreRefused) {
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    TIniFile ini(dir.File("a.ini"));
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"x]zz", "K", "v"},
        {"A\r\n[B", "K", "v"},
        {"A", "K=1", "v"},
        {"A", "K", "v\nDir9=C:\\"},
        {"A", "", "v"},
        {"", "K", "v"},
        {"A", std::string("K\0X", 3), "v"},
        {"A", ";K", "v"},  // would be read as a comment
        {"A", " [K", "v"}, // would be read as a broken section header
    };
    for (const auto& [section, key, value] : cases) {
        EXPECT_THROW(ini.WriteString(section, key, value), EIniFileException) << section << key;
    }
    EXPECT_EQ(dir.Read("a.ini"), kHandWritten);
}

// Names are trimmed on writing the way the reader trims them, so the leading \x16 and the blanks
// are dropped and the stored key is Key. The padded and the plain spellings then reach the same
// entry, and the later plain write replaces it rather than adding a second key.
TEST(IniFile, NamesWithSurroundingBlanksAreFoundAsTheReaderSeesThem) {
    TempDir dir;
    TIniFile ini(dir.File("a.ini"));
    ini.WriteString(" Sec\t", "\x16Key ", "v");
    EXPECT_EQ(ini.ReadString("Sec", "Key", "missing"), "v");
    EXPECT_EQ(ini.ReadString(" Sec\t", "\x16Key ", "missing"), "v");
    ini.WriteString("Sec", "Key", "w");
    EXPECT_EQ(ini.ReadSection("Sec"), std::vector<std::string>{"Key"}) << "one key, not two";
}

// Two objects on one path, with no link between them: the reader must notice the writer's changes,
// and outside changes, on its own.
TEST(IniFile, EveryReadSeesTheFileAsItIsNowWhoeverChangedIt) {
    TempDir dir;
    TIniFile reader(dir.File("a.ini"));
    TIniFile writer(dir.File("a.ini"));
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "none");
    writer.WriteString("S", "K", "one");
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "one");
    // An old file (its parse kept), then changes of every kind.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10);
    std::filesystem::last_write_time(dir.File("a.ini"), old);
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "one");
    // The second read of the aged file goes through the kept parse and must give the same answer.
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "one");
    writer.WriteString("S", "K", "two"); // replaced whole
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "two");
    dir.Write("a.ini", "[S]\nK=three, longer\n"); // rewritten in place
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "three, longer");
    // The new text is the same size as the one before it, so the size alone cannot show that the
    // file changed.
    dir.Write("a.ini", "[S]\nK=four!, longer\n"); // in place, the same size
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "four!, longer");
    std::filesystem::remove(dir.File("a.ini"));
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "none");
    // Unlike a folder or a pipe, a removed file still counts as Readable.
    EXPECT_TRUE(reader.Readable()) << "a missing file reads as empty";
}

// Inside a TScope, the objects sharing one TReadEpoch look at the file once, and an outside change
// waits for the next scope. A write through any object of the epoch is seen by all of them at
// once, also when it comes from a Batch.
TEST(IniFile, WithinOneReadEpochTheFileIsLookedAtOnceAndOwnWritesAreSeen) {
    TempDir dir;
    dir.Write("a.ini", "[S]\nK=one\n");
    common::TReadEpoch epoch;
    TIniFile reader(dir.File("a.ini"), &epoch);
    TIniFile writer(dir.File("a.ini"), &epoch);
    // Outside any span every read looks at the file.
    dir.Write("a.ini", "[S]\nK=two\n");
    EXPECT_EQ(reader.ReadString("S", "K", "none"), "two");
    {
        common::TReadEpoch::TScope scope(epoch);
        EXPECT_EQ(reader.ReadString("S", "K", "none"), "two");
        // A change from outside within the span is seen by the next span.
        dir.Write("a.ini", "[S]\nK=three\n");
        EXPECT_EQ(reader.ReadString("S", "K", "none"), "two");
        // A write through a reader of the same epoch is seen at once, by all.
        writer.WriteString("S", "K", "four");
        EXPECT_EQ(reader.ReadString("S", "K", "none"), "four");
        EXPECT_EQ(writer.ReadString("S", "K", "none"), "four");
        // The batch stores its edit when the callback returns, and the other object of the epoch
        // sees it inside the same scope.
        writer.Batch([&] { writer.WriteString("S", "K", "five"); });
        EXPECT_EQ(reader.ReadString("S", "K", "none"), "five");
    }
    dir.Write("a.ini", "[S]\nK=six\n");
    {
        common::TReadEpoch::TScope scope(epoch);
        EXPECT_EQ(reader.ReadString("S", "K", "none"), "six");
        std::filesystem::remove(dir.File("a.ini"));
    }
    {
        common::TReadEpoch::TScope scope(epoch);
        // The removal made inside the previous scope shows here, and the missing file reads as
        // empty.
        EXPECT_EQ(reader.ReadString("S", "K", "none"), "none");
    }
}

TEST(IniFile, AnythingButAPlainFileReadsAsEmptyAndIsNeverWritten) {
    TempDir dir;
    // A folder and a named pipe, each with an .ini name.
    std::filesystem::create_directory(dir.File("folder.ini"));
    ASSERT_EQ(mkfifo(dir.File("pipe.ini").c_str(), 0600), 0);
    for (const char* name : {"folder.ini", "pipe.ini"}) {
        SCOPED_TRACE(name);
        TIniFile ini(dir.File(name));
        // A pipe would hold the open until someone writes into it.
        EXPECT_EQ(ini.ReadString("S", "K", "def"), "def");
        // Readable is false for anything that is not a plain file.
        EXPECT_FALSE(ini.Readable());
        EXPECT_THROW(ini.WriteString("S", "K", "v"), EIniFileException);
    }
    // Neither the read nor the refused write replaced the pipe or the folder with a plain file.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("pipe.ini")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.ini")));
}

TEST(IniFile, FailedWriteIntoUnwritableFolderKeepsTheOldFile) {
    // A folder replaced by a file name makes the temporary file impossible,
    // even for root.
    TempDir dir;
    dir.Write("a.ini", kHandWritten);
    TIniFile ini(dir.File("a.ini/x.ini"));
    EXPECT_THROW(ini.WriteString("Setup", "Port", "1"), EIniFileException);
    // The plain file standing where the folder should be is left alone.
    EXPECT_EQ(dir.Read("a.ini"), kHandWritten);
}

// Three thousand sections lie between two names that differ only in case. This checks that lookups
// stay right in a large file and after edits made inside a Batch.
TEST(IniFile, SectionsAreFoundAmongThousandsAndAfterEveryKindOfEdit) {
    TempDir dir;
    std::string text = "[Twice]\nK=first\n";
    for (int i = 0; i < 3000; ++i)
        text += "[user" + std::to_string(i) + "]\nK=" + std::to_string(i) + "\n";
    text += "[TWICE]\nK=second\n";
    dir.Write("a.ini", text);
    TIniFile ini(dir.File("a.ini"));
    EXPECT_EQ(ini.ReadString("USER2999", "K", ""), "2999");
    EXPECT_EQ(ini.ReadString(" twice ", "K", ""), "first") << "the first of equal names";
    ini.Batch([&] {
        ini.WriteString("New", "K", "made");
        EXPECT_EQ(ini.ReadString("new", "K", ""), "made");
        // Only the first of the two equal names is erased, so the later TWICE section now answers
        // for Twice.
        ini.EraseSection("twice");
        EXPECT_EQ(ini.ReadString("Twice", "K", ""), "second");
        // Erasing a section in the middle must not disturb the lookup of the section after it.
        ini.EraseSection("user5");
        EXPECT_EQ(ini.ReadString("user5", "K", "gone"), "gone");
        EXPECT_EQ(ini.ReadString("user6", "K", ""), "6");
    });
    EXPECT_EQ(ini.ReadString("New", "K", ""), "made");
    EXPECT_EQ(ini.ReadString("user6", "K", ""), "6");
    EXPECT_EQ(ini.ReadString("Twice", "K", ""), "second");
}

TEST(IniFile, AFileThatExistsButCannotBeReadIsNeverOverwritten) {
    // A write-only file in a folder its owner may write: the write would
    // succeed, and replace every section with the one key written.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to hand the files to another user";
    TempDir dir;
    std::filesystem::create_directories(dir.File("conf"));
    dir.Write("conf/a.ini", "[IP Deny]\nIP0=10.0.0.1\n");
    // 0711 lets other users pass through the outer folder without listing it.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0711), 0);
    ASSERT_EQ(chown(dir.File("conf").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(dir.File("conf/a.ini").c_str(), 65534, 65534), 0);
    // The file becomes write-only (0200) for its new owner, who can also write to the folder that
    // holds it.
    ASSERT_EQ(chmod(dir.File("conf/a.ini").c_str(), 0200), 0);
    const std::string path = dir.File("conf/a.ini");
    EXPECT_EQ(RunAsUnprivileged([&] {
                  TIniFile ini(path);
                  // The file exists but cannot be read, so Readable is false.
                  if (ini.Readable()) return 1;
                  try {
                      ini.WriteString("Setup", "Port", "21");
                      return 2;
                  } catch (const EIniFileException&) {
                  }
                  try {
                      // A write through Batch is refused as well.
                      ini.Batch([&] { ini.WriteString("Setup", "Port", "21"); });
                      return 3;
                  } catch (const EIniFileException&) {
                  }
                  return 0;
              }),
              0);
    // The deny list written before is still there.
    EXPECT_EQ(dir.Read("conf/a.ini"), "[IP Deny]\nIP0=10.0.0.1\n");
}

} // namespace

// Batch holds its edits until the callback returns. A throw anywhere inside drops them all,
// including the erase that came before the bad value.
TEST(IniFile, BatchStoresAllItsEditsOnceOrNone) {
    TempDir dir;
    dir.Write("a.ini", "[IP Deny]\nIP0=10.0.0.1\nIP1=10.0.0.2\n");
    TIniFile ini(dir.File("a.ini"));
    // A failure part-way (a value that would break the file) keeps the
    // file as it was, though the section was erased before it.
    EXPECT_THROW(ini.Batch([&] {
        ini.EraseSection("IP Deny");
        ini.WriteString("IP Deny", "IP0", "10.0.0.9");
        EXPECT_EQ(ini.ReadString("IP Deny", "IP1", ""), "") << "reads see the batch";
        ini.WriteString("IP Deny", "IP1", "bad\nvalue");
    }),
                 EIniFileException);
    EXPECT_EQ(dir.Read("a.ini"), "[IP Deny]\nIP0=10.0.0.1\nIP1=10.0.0.2\n");
    // A batch that completes stores everything.
    ini.Batch([&] {
        ini.EraseSection("IP Deny");
        ini.WriteString("IP Deny", "IP0", "10.0.0.9");
        ini.WriteString("IP Allow", "IP0", "10.0.0.*");
    });
    // The erased section comes back holding only the key written after the erase, and the new
    // section follows it.
    EXPECT_EQ(dir.Read("a.ini"), "[IP Deny]\nIP0=10.0.0.9\n[IP Allow]\nIP0=10.0.0.*\n");
}
