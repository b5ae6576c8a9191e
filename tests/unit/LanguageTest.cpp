/*
 * Checks the built-in table of interface texts and TLanguage, which reads each text from the .lng
 * file that LangFile in config.ini's [Setup] section names. When the file lacks a key or cannot be
 * used, TLanguage falls back to the built-in default. The tests also check the shipped english.lng
 * against the table, the listing of language files and FormatText's filling of placeholders.
 */
#include "core/Language.h"
#include "TempDir.h"
#include "common/IniFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace core;

namespace {

// The exact count and the set of names show that the table has 232 distinct keys. The spot checks
// pin default texts with quotes, backslashes and trailing blanks exactly as written.
TEST(LanguageKeys, TableHoldsEveryKeyOnceWithItsExactText) {
    std::set<std::string> names;
    for (const TLangKey& k : AllLanguageKeys())
        names.insert(k.Key);
    EXPECT_EQ(AllLanguageKeys().size(), 232u);
    EXPECT_EQ(names.size(), 232u) << "a key is listed twice";

    EXPECT_STREQ(lang::sIdleTime.Default, "Idle Time: ");
    EXPECT_STREQ(lang::Status.Key, "Status");
    EXPECT_STREQ(lang::sSerStop.Default, "Server Stoped");
    EXPECT_STREQ(lang::sVirtual2.Default, "\"/C:/Directory/\" = \"/\"");
    EXPECT_STREQ(lang::sInvalidCarac.Default, "The Login can't have this character: \\/:|*?\"<>");
}

// A configuration folder with a chosen language file.
class LanguageFile : public ::testing::Test {
  protected:
    // Points config.ini at the named file and writes that file into the same folder.
    void Choose(const std::string& name, const std::string& content) {
        dir.Write("config.ini", "[Setup]\nLangFile=" + name + "\n");
        dir.Write(name, content);
    }
    TempDir dir;
};

// Without a config.ini the name is english.lng, yet with no such file every text is its default.
TEST_F(LanguageFile, NoFileGivesEveryBuiltInText) {
    TLanguage language(dir.Path());
    EXPECT_EQ(language.FileName(), "english.lng");
    for (const TLangKey& k : AllLanguageKeys())
        EXPECT_EQ(language.Text(k), k.Default) << k.Key;
}

TEST_F(LanguageFile, FileHoldingOnlyOneKeyChangesOnlyThatText) {
    Choose("german.lng", "[LANGFILE]\nsSave=Speichern\n");
    TLanguage language(dir.Path());
    for (const TLangKey& k : AllLanguageKeys())
        EXPECT_EQ(language.Text(k), k.Key == std::string("sSave") ? "Speichern" : k.Default)
            << k.Key;
}

// An empty value gives empty text, not the default, and key names match in any case.
TEST_F(LanguageFile, EmptyValueBlanksAndQuotesFollowIniRules) {
    Choose("x.lng", "[langfile]\n"
                    "SCLOSE=\n"
                    "sVirtual2=\"\"/C:/Directory/\" = \"/\"\"\n"
                    "sVirtual=\"/a/\" = \"/\"\n"
                    "sIdleTime=\"Idle: \"\n");
    TLanguage language(dir.Path());
    EXPECT_EQ(language.Text(lang::sClose), "");
    // The default wrapped in one extra pair of quotes is the only way to keep its own quotes.
    EXPECT_EQ(language.Text(lang::sVirtual2), lang::sVirtual2.Default);
    // Only one enclosing pair is dropped, so a single pair loses the text's own quotes.
    EXPECT_EQ(language.Text(lang::sVirtual), "/a/\" = \"/");
    // The quotes keep the trailing blank.
    EXPECT_EQ(language.Text(lang::sIdleTime), "Idle: ");
}

// The file is read at each lookup, but which file to read is fixed until ReloadFileName.
TEST_F(LanguageFile, FileIsReadAfreshButItsNameOnlyOnReload) {
    Choose("a.lng", "[LANGFILE]\nsSave=A\n");
    dir.Write("b.lng", "[LANGFILE]\nsSave=B\n");
    TLanguage language(dir.Path());
    EXPECT_EQ(language.Text(lang::sSave), "A");

    dir.Write("a.lng", "[LANGFILE]\nsSave=A2\n");
    EXPECT_EQ(language.Text(lang::sSave), "A2") << "an edited file shows at the next lookup";

    dir.Write("config.ini", "[SETUP]\nLANGFILE=b.lng\n");
    EXPECT_EQ(language.Text(lang::sSave), "A2") << "the name is kept until the texts reload";
    language.ReloadFileName();
    EXPECT_EQ(language.Text(lang::sSave), "B");
}

// An empty LangFile leaves FileName empty and does not read a file called .lng. A folder and a
// file of junk bytes also give the defaults.
TEST_F(LanguageFile, EmptyOrUnusableNameGivesTheBuiltInTexts) {
    dir.Write("config.ini", "[Setup]\nLangFile=\n");
    dir.Write(".lng", "[LANGFILE]\nsSave=wrong\n");
    TLanguage language(dir.Path());
    EXPECT_EQ(language.FileName(), "");
    EXPECT_EQ(language.Text(lang::sSave), "Save");

    std::filesystem::create_directory(dir.File("folder.lng"));
    dir.Write("config.ini", "[Setup]\nLangFile=folder.lng\n");
    language.ReloadFileName();
    EXPECT_EQ(language.Text(lang::sSave), "Save");

    // The explicit length of 14 writes the embedded NUL and the bytes after it.
    Choose("junk.lng", std::string("\x01\xff[[=\0garbage", 14));
    language.ReloadFileName();
    EXPECT_EQ(language.Text(lang::sSave), "Save");
}

// The example file must hold exactly the table's keys, each with its built-in text.
TEST(LanguageFiles, ShippedEnglishFileHoldsEveryKeyWithItsBuiltInText) {
    const common::TIniFile english(std::string(BREVANT_SOURCE_DIR) + "/examples/english.lng");
    ASSERT_TRUE(english.SectionExists("LANGFILE"));
    EXPECT_EQ(english.ReadSection("LANGFILE").size(), AllLanguageKeys().size());
    for (const TLangKey& k : AllLanguageKeys())
        EXPECT_EQ(english.ReadString("LANGFILE", k.Key, "<missing>"), k.Default) << k.Key;
}

// Only plain files whose names end in .lng, in any case, are listed, hidden ones included. A name
// that is only lng, a trailing .bak or a folder is left out, and a missing folder gives an empty
// list.
TEST(LanguageFiles, ListHoldsPlainLngFilesSortedByName) {
    TempDir dir;
    for (const char* name : {"b.lng", "A.LNG", ".hidden.lng", "notes.txt", "lng", "c.lng.bak"})
        dir.Write(name, "");
    std::filesystem::create_directory(dir.File("folder.lng"));
    EXPECT_EQ(ListLanguageFiles(dir.Path()),
              (std::vector<std::string>{".hidden.lng", "A.LNG", "b.lng"}));
    EXPECT_TRUE(ListLanguageFiles(dir.File("missing")).empty());
}

// Only %s and %S take arguments, in order. A missing argument becomes empty, extra ones are
// ignored, %% gives one %, and %d, %n and a lone trailing % are copied as they stand.
TEST(FormatText, FillsPlaceholdersInOrderWithoutTrustingThePattern) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"%s: Current Directory: %s", {"BOB", "/pub"}, "BOB: Current Directory: /pub"},
        {"%S: Download Fail of %S", {"A", "f"}, "A: Download Fail of f"},
        {"Version %s", {"0.99.6", "extra"}, "Version 0.99.6"},
        {"User %s IP: %s", {"BOB"}, "User BOB IP: "},
        {"Port already in use. Choose another one.",
         {"21"},
         "Port already in use. Choose another one."},
        {"100%% %d %n %", {"x"}, "100% %d %n %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

} // namespace
