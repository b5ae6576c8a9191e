/*
 * Checks how log markup becomes coloured runs. A group is a '#' with six hex digits followed by
 * text in braces. Each piece of text becomes a run carrying its group's colour, and anything
 * outside groups is dropped. The cases also pin odd inputs, such as nesting, a '}' or '#' sitting
 * in data, truncated or unclosed groups, and backslash escapes. Escape is checked by wrapping data
 * in a group and reading it back, and RenderGroup must agree with RenderMarkup on a group built
 * from the same text.
 */
#include "core/LogRenderer.h"
#include "core/LogMarkup.h"

#include <gtest/gtest.h>

using namespace core;

// Readable failure messages for run lists.
namespace server {
// googletest looks for a PrintTo overload beside the printed type; this one shows a run as its
// quoted text and its colour, or "default" when the run has none.
void PrintTo(const TLogRun& run, std::ostream* os) {
    *os << '"' << run.Text << "\" in " << (run.Color ? TagColorText(*run.Color) : "default");
}
} // namespace server

namespace {

const TColor R{255, 0, 0};
const TColor G{0, 255, 0};
const TColor B{0, 0, 255};
// An empty colour, the one expected for " now" in the '#' case below.
const std::optional<TColor> Default;

TEST(LogRenderer, TurnsMarkupIntoColouredRuns) {
    struct Case {
        const char* name;
        const char* markup;
        std::vector<TLogRun> runs;
    };
    // In the '}' case, "a}" closes the inner group and "b}" closes the outer one, so " IP " falls
    // outside any group; the blue group follows, and the last '}' has no group to close and adds
    // nothing.
    const Case cases[] = {
        {"plain group", "#FF0000{abc}", {{"abc", R}}},
        {"lower-case digits", "#00ff00{x}", {{"x", G}}},
        {"groups side by side", "#FF0000{a}#00FF00{b}", {{"a", R}, {"b", G}}},
        {"text outside groups is not shown", "x#FF0000{a}y", {{"a", R}}},
        {"nested group",
         "#FF0000{a#00FF00{b}c#0000FF{d}e}",
         {{"a", R}, {"b", G}, {"c", R}, {"d", B}, {"e", R}}},
        {"one nesting level: a third level ends the second's colour",
         "#FF0000{a#00FF00{b#0000FF{c}d}e}",
         {{"a", R}, {"b", R}, {"c", B}, {"d", R}, {"e", R}}},
        {"'}' in data closes the inner group early",
         "#FF0000{User #00FF00{a}b} IP #0000FF{1.2.3.4}}",
         {{"User ", R}, {"a", G}, {"b", R}, {"1.2.3.4", B}}},
        {"'#' in data takes seven characters as a colour",
         "#FF0000{Start #00FF00{x#1.txt}! now}}",
         {{"Start ", R}, {"x", R}, {" now", Default}}},
        {"truncated '#12' ends the entry", "#FF0000{a}#12", {{"a", R}}},
        {"truncated '#' inside a group drops its text", "#FF0000{ab#12}", {}},
        {"unclosed group shows nothing", "#FF0000{abc", {}},
        {"bare hash and brace need seven characters", "#FF0000{", {}},
        {"empty markup", "", {}},
        {"escaped markup characters are text", "#FF0000{a\\}\\#00FF00\\{b}", {{"a}#00FF00{b", R}}},
        {"escaped backslash, then a real group end",
         "#FF0000{x\\\\}#00FF00{y}",
         {{"x\\", R}, {"y", G}}},
        {"other backslashes are themselves", "#FF0000{C:\\x0D\\n}", {{"C:\\x0D\\n", R}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderMarkup(c.markup), c.runs) << c.name << ": " << c.markup;
}

TEST(LogMarkup, EscapedDataRendersAsItWasWritten) {
    const std::string samples[] = {"}#FF0000{", "a\\b", "#", "{x}", "\\}", "plain", ""};
    for (const std::string& data : samples)
        EXPECT_EQ(VisibleText(RenderMarkup("#FF0000{" + TLogMarkup::Escape(data) + "}")), data)
            << data;
    // Control characters are written as a backslash, 'x' and two upper-case hex digits, so the
    // escaped text holds none of them raw.
    EXPECT_EQ(TLogMarkup::Escape("a\rb\x1B\x7F"), "a\\x0Db\\x1B\\x7F");
}

// An entry's runs are read without building its group's text: the same
// runs as that text gives, for every odd entry the text may hold.
TEST(LogRenderer, GroupRendersAsItsMarkupWould) {
    const std::string entries[] = {"plain",
                                   "",
                                   "a#00FF00{b}c",
                                   "#00FF00{b#0000FF{c}d}e",
                                   "x}y#00FF00{z}",
                                   "ends in a backslash\\",
                                   "escaped \\} and \\#",
                                   "short #12",
                                   "exactly six #123456",
                                   "seven #1234567",
                                   "#zzzzzz{bad colour}",
                                   "{}}}#",
                                   "#00FF00{unclosed"};
    // Same colour as the "#123456{" wrapper below, so both sides are compared under one colour.
    const TColor text{0x12, 0x34, 0x56};
    for (const std::string& entry : entries) {
        // The run already in the list must stay first, because RenderGroup appends to the runs it
        // is given.
        std::vector<TLogRun> runs{{"frame", R}};
        RenderGroup(text, entry, runs);
        std::vector<TLogRun> expected{{"frame", R}};
        for (auto& run : RenderMarkup("#123456{" + entry + "}"))
            expected.push_back(run);
        EXPECT_EQ(runs, expected) << entry;
    }
}

TEST(LogRenderer, VisibleTextJoinsTheRuns) {
    EXPECT_EQ(VisibleText(RenderMarkup("#000000{[}#112233{3}#000000{] }")), "[3] ");
}

} // namespace
