/*
 * Tests TSettings, which reads and writes config.ini in a given folder, along with its helpers for
 * tag colours and window placement. The cases fix how each read treats a missing file, a missing
 * key, a present empty value and a value it cannot use. Most reads fall back to a default, some
 * report through a callback, and the server-start read throws EConvertError. Writes must read back
 * equal, and section and key names match in any letter case.
 */
#include "core/Settings.h"
#include "TempDir.h"
#include "core/Convert.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(Settings, MissingFileReadsEveryDefaultAndCreatesNothing) {
    TempDir dir;
    TSettings settings(dir.Path());

    // A missing file reads equal to a default-built TSetupValues, whose MaxUser is the text 0, not
    // empty.
    EXPECT_EQ(settings.ReadSetup(), TSetupValues{});
    EXPECT_EQ(settings.ReadSetup().MaxUser, "0");
    EXPECT_EQ(settings.LangFile(), "english.lng");
    EXPECT_EQ(settings.EnterMessage(), "");
    EXPECT_FALSE(settings.DisableExitMessage());

    TServerStartSettings start;
    settings.ReadServerStart(start);
    EXPECT_EQ(start.Port, "");
    EXPECT_EQ(start.MaxClients, 0);
    // With no file, the start settings carry the default banner text but an empty Port.
    EXPECT_EQ(start.Banner, "220 Brevant FTP Server 0.99.6 ready...");
    EXPECT_EQ(start.Switches, TLogSwitches{});

    const TWindowPlacement atCreation{10, 20, 640, 480, 0};
    // When nothing is stored, the placement passed in comes back unchanged.
    EXPECT_EQ(settings.ReadWindowPlacement(atCreation), atCreation);
    EXPECT_EQ(settings.ReadLogFont(TLogFont{}), (TLogFont{"MS Sans Serif", 1, 8, 0}));

    int reports = 0;
    // Defaults are not reported; with no file, the callback never runs.
    TTagColors colors = settings.ReadTagColors([&](const std::string&) { ++reports; });
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(colors[TLogTag::TextTag], (TColor{0, 0, 0}));
    EXPECT_EQ(colors[TLogTag::BackTag], (TColor{255, 255, 255}));

    // Reading never creates the file.
    EXPECT_FALSE(std::filesystem::exists(dir.File("config.ini")));
}

TEST(Settings, LangFileInCapitalsIsTheKeyTheDialogWrites) {
    TempDir dir;
    // A section and key written in capitals are found by the mixed-case names the reader uses.
    dir.Write("config.ini", "[SETUP]\nLANGFILE=german.lng\n");
    TSettings settings(dir.Path());
    EXPECT_EQ(settings.LangFile(), "german.lng");
    EXPECT_EQ(settings.ReadSetup().LangFile, "german.lng");

    TSetupValues values = settings.ReadSetup();
    values.LangFile = "french.lng";
    // WriteSetup updates the existing LANGFILE key inside [SETUP] and adds no [Setup] section
    // beside it, and the old value is gone from the file.
    settings.WriteSetup(values);
    EXPECT_EQ(settings.LangFile(), "french.lng");
    const std::string text = dir.Read("config.ini");
    EXPECT_NE(text.find("LANGFILE=french.lng"), std::string::npos) << text;
    EXPECT_EQ(text.find("german"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Setup]"), std::string::npos) << "no second section: " << text;
}

TEST(Settings, PresentEmptyValueReadsEmptyNotTheDefault) {
    TempDir dir;
    // Keys present with nothing after = read as empty strings, not as the defaults english.lng and
    // 0.
    dir.Write("config.ini", "[Setup]\nLangFile=\nMaxUser=\n");
    TSettings settings(dir.Path());
    EXPECT_EQ(settings.LangFile(), "");
    EXPECT_EQ(settings.ReadSetup().MaxUser, "");
}

TEST(Settings, SetupValuesRoundTripWithBooleansAsOneAndZero) {
    TempDir dir;
    TSettings settings(dir.Path());
    TSetupValues values;
    values.Port = "2121";
    values.MaxUser = "5";
    values.LangFile = "mine.lng";
    values.TrayIcon = true;
    values.Log = true;
    values.ShowCommand = true;
    values.EnterMessage = "/srv/welcome.txt";
    values.ExitMessage = "/srv/bye.txt";
    values.Encryption = 1;
    // Booleans are written as 1 or 0, false ones such as AddDate included, and every field reads
    // back equal.
    settings.WriteSetup(values);

    EXPECT_EQ(settings.ReadSetup(), values);
    const std::string text = dir.Read("config.ini");
    EXPECT_NE(text.find("TrayIcon=1"), std::string::npos) << text;
    EXPECT_NE(text.find("AddDate=0"), std::string::npos) << text;
}

TEST(Settings, ServerStartReadConvertsMaxUserStrictlyAndStopsThere) {
    struct Case {
        const char* line; // the MaxUser line, or empty for none
        int maxClients;
        const char* error; // expected message, or nullptr when the read succeeds
    };
    // Spaces around the number are allowed, but empty text, a word and 3000000000, which is past
    // the int range, all throw.
    const Case cases[] = {
        {"", 0, nullptr},
        {"MaxUser=12", 12, nullptr},
        {"MaxUser= 7 ", 7, nullptr},
        {"MaxUser=", 0, "'' is not a valid integer value"},
        {"MaxUser=ten", 0, "'ten' is not a valid integer value"},
        {"MaxUser=3000000000", 0, "'3000000000' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        dir.Write("config.ini",
                  std::string("[Setup]\nPort=2121\nLog=1\nAddDate=1\nShowCommand=1\n") + c.line +
                      "\n");
        TServerStartSettings start;
        if (c.error == nullptr) {
            TSettings(dir.Path()).ReadServerStart(start);
            EXPECT_EQ(start.MaxClients, c.maxClients);
            EXPECT_TRUE(start.Switches.ShowCommand);
            continue;
        }
        // A failing read leaves start partly filled, and the checks below rely on that.
        try {
            TSettings(dir.Path()).ReadServerStart(start);
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& e) {
            // The message names the key and the file to mend.
            EXPECT_EQ(std::string(e.what()),
                      "MaxUser in [Setup] of " + dir.File("config.ini") + ": " + c.error);
        }
        // What comes before MaxUser is taken, what comes after it is not.
        EXPECT_TRUE(start.Switches.Log);
        EXPECT_TRUE(start.Switches.AddDate);
        EXPECT_EQ(start.Port, "2121");
        // Banner stays empty rather than taking the default, since it comes after MaxUser and is
        // never reached.
        EXPECT_EQ(start.Banner, "");
        EXPECT_FALSE(start.Switches.ShowCommand);
    }
}

TEST(Settings, GuardsAndPassiveKeysKeepTheirDefaultsForValuesTheyCannotUse) {
    TempDir dir;
    TSettings settings(dir.Path());
    // A missing file reads the defaults: 120 for LoginTimeOut and 60 for DataTimeOut.
    EXPECT_EQ(settings.ReadGuards(), TGuardSettings{});
    EXPECT_EQ(settings.ReadGuards().LoginTimeOut, 120);
    EXPECT_EQ(settings.ReadGuards().DataTimeOut, 60);
    const std::string huge(100 * 1024, '9');
    // A negative value, a 100 KB value, a non-number and BanMinutes=0 are not used: the two
    // time-outs keep 120 and 60, and both ban fields read 0.
    dir.Write("config.ini", "[Setup]\nLoginTimeOut=-5\nDataTimeOut=" + huge +
                                "\nBanAfterFailures=x3\nBanMinutes=0\n");
    EXPECT_EQ(settings.ReadGuards(), (TGuardSettings{120, 60, 0, 0}));
    // Here DataTimeOut=0 is kept as written, and with BanAfterFailures=5 and no BanMinutes the
    // minutes read 60.
    dir.Write("config.ini", "[Setup]\nLoginTimeOut=30\nDataTimeOut=0\nBanAfterFailures=5\n");
    EXPECT_EQ(settings.ReadGuards(), (TGuardSettings{30, 0, 5, 60}));

    struct Case {
        std::string ports, address;
        TPassiveSettings read;
        int reports;
    } cases[] = {
        {"", "", {}, 0},
        {"50000-50100", "203.0.113.7", {50000, 50100, "203.0.113.7"}, 0},
        {" 6000-6000 ", "", {6000, 6000, ""}, 0},
        {"50100-50000", "", {}, 1},  // reversed
        {"80-90", "", {}, 1},        // privileged ports
        {"50000-70000", "", {}, 1},  // past 65535
        {"50000-50100x", "", {}, 1}, // trailing text
        {"", "::1", {}, 1},          // not IPv4
        {"",
         "10.0.\x01"
         "0.1",
         {},
         1},                 // a control byte inside the value
        {huge, huge, {}, 2}, // 100 KB values
    };
    // Any rejected value is reported once and the passive result falls back to its default, so two
    // bad values give two reports. Ranges must run low to high, avoid the privileged ports and end
    // at 65535 or below, with spaces around them allowed. The address must be IPv4 and hold no
    // control bytes.
    for (const auto& c : cases) {
        // Traces are cut to 20 characters so that the 100 KB values do not flood the output.
        SCOPED_TRACE(c.ports.substr(0, 20) + " " + c.address.substr(0, 20));
        dir.Write("config.ini",
                  "[Setup]\nPassivePorts=" + c.ports + "\nPassiveAddress=" + c.address + "\n");
        int reports = 0;
        EXPECT_EQ(settings.ReadPassive([&](const std::string&) { ++reports; }), c.read);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST(TagColor, ParsesOnlyHashAndSixHexDigits) {
    // Exactly # plus six hex digits, in either case, is accepted, and TagColorText writes the
    // digits back in capitals.
    EXPECT_EQ(ParseTagColor("#FF8000"), (TColor{255, 128, 0}));
    EXPECT_EQ(ParseTagColor("#0a0B0c"), (TColor{10, 11, 12}));
    for (const char* bad :
         {"", "#", "FF8000", "#FF800", "#FF80001", "#GG8000", "#FF 800", "$FF8000"})
        EXPECT_FALSE(ParseTagColor(bad).has_value()) << bad;
    EXPECT_EQ(TagColorText(TColor{255, 10, 0}), "#FF0A00");
}

TEST(Settings, MalformedTagColourFallsBackToItsDefaultAndIsReportedOnce) {
    TempDir dir;
    dir.Write("config.ini", "[Color]\nBackTag=#FF0000\nTextTag=#0000ff\nIPTag=red\n"
                            "FileTag=#12\n");
    TSettings settings(dir.Path());
    std::vector<std::string> reports;
    // IPTag=red and FileTag=#12 each fall back to black and are reported once, in file order, with
    // both the value and the key named.
    TTagColors colors = settings.ReadTagColors([&](const std::string& m) { reports.push_back(m); });

    EXPECT_EQ(colors[TLogTag::BackTag], (TColor{255, 0, 0}));
    EXPECT_EQ(colors[TLogTag::TextTag], (TColor{0, 0, 255}));
    EXPECT_EQ(colors[TLogTag::IPTag], (TColor{0, 0, 0}));
    EXPECT_EQ(colors[TLogTag::FileTag], (TColor{0, 0, 0}));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("'red'"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("IPTag"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("'#12'"), std::string::npos) << reports[1];

    // A malformed background falls back to white, not black.
    dir.Write("config.ini", "[Color]\nBackTag=#FFFFF\n");
    // ReadTagColor accepts nullptr as the callback. The BackTag fallback is white, where the other
    // tags checked fall back to black.
    EXPECT_EQ(settings.ReadTagColor(TLogTag::BackTag, nullptr), (TColor{255, 255, 255}));
}

TEST(Settings, ColourFontAndWindowRoundTrip) {
    TempDir dir;
    TSettings settings(dir.Path());
    settings.WriteTagColor(TLogTag::MiscTag, TColor{0xAB, 0xCD, 0xEF});
    settings.WriteLogFont(
        TLogFont{"DejaVu Sans Mono", 0, 11, TLogFont::fsBold | TLogFont::fsItalic});
    settings.WriteWindowPlacement(TWindowPlacement{1, 2, 300, 400, 1});

    // A written colour is stored as #RRGGBB text, and the lowercase section and key still find it.
    EXPECT_EQ(settings.ReadString("color", "misctag", ""), "#ABCDEF");
    EXPECT_EQ(settings.ReadTagColors(nullptr)[TLogTag::MiscTag], (TColor{0xAB, 0xCD, 0xEF}));
    // Bold and italic read back as the combined style value 3.
    EXPECT_EQ(settings.ReadLogFont(TLogFont{}), (TLogFont{"DejaVu Sans Mono", 0, 11, 3}));
    EXPECT_EQ(settings.ReadWindowPlacement(TWindowPlacement{}),
              (TWindowPlacement{1, 2, 300, 400, 1}));
}

TEST(Settings, WriteIntoMissingFolderRaisesTheWriteError) {
    TempDir dir;
    // The folder is never created, so the first write fails.
    TSettings settings(dir.File("missing"));
    try {
        settings.WriteSetup(TSetupValues{});
        FAIL() << "no write error";
    } catch (const common::EIniFileException& e) {
        // The message names the full config.ini path inside the missing folder.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + dir.File("missing/config.ini"));
    }
}

} // namespace

// Fields are Top, Left, Width, Height and a last value passed through unchanged; 1920 bounds Left
// plus Width and 1080 bounds Top plus Height. Negative positions become 0, and a size below 430 by
// 415 is raised to it. A window past an edge is moved back: Top 900 with Height 450 passes 1080,
// so Top becomes 630, and Left 1500 with Width 600 passes 1920, so Left becomes 1320.
TEST(WindowPlacement, StoredPlacementIsClampedOntoTheScreen) {
    struct Case {
        TWindowPlacement stored, shown;
    } cases[] = {
        {{10, 20, 500, 450, 1}, {10, 20, 500, 450, 1}},
        {{-5, -7, 500, 450, 0}, {0, 0, 500, 450, 0}},
        {{10, 20, 200, 100, 0}, {10, 20, 430, 415, 0}},
        // Beyond the right and bottom edges: moved back so the edges meet.
        {{900, 1500, 600, 450, 0}, {1080 - 450, 1920 - 600, 600, 450, 0}},
    };
    for (const Case& c : cases) {
        const TWindowPlacement got = ClampPlacement(c.stored, 1920, 1080);
        EXPECT_EQ(got, c.shown) << got.Top << "," << got.Left << "," << got.Width << ","
                                << got.Height;
    }
}
