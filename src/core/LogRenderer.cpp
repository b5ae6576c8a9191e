#include "core/LogRenderer.h"

#include <algorithm>
#include <string_view>

namespace core {

namespace {

bool IsEscaped(char c) {
    return c == '#' || c == '{' || c == '}' || c == '\\';
}

// The text of a run with its escaping backslashes taken out.
std::string Unescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscaped(text[i + 1])) ++i;
        out += text[i];
    }
    return out;
}

} // namespace

namespace {

// The colour of a group as its "#RRGGBB" named it (nothing when that is no
// colour), or no group at all.
struct TGroupColor {
    bool Open = false;
    std::optional<TColor> Color;
};

// The scan of RenderMarkup over `text`, or, with `group`, over the text
// "#RRGGBB{" text "}" in the group's colour: the opening is the scan's
// starting state and the closing brace stands one past the text's end.
void Scan(std::string_view text, const std::optional<TColor>& group, std::vector<TLogRun>& runs) {
    // Each group gives a run or two (its text before and after one inside it).
    runs.reserve(runs.size() + 2 * static_cast<size_t>(std::count(text.begin(), text.end(), '#')) +
                 1);
    const size_t size = text.size() + (group ? 1 : 0);
    const auto at = [&](size_t i) { return i < text.size() ? text[i] : '}'; };
    TGroupColor current; // the innermost open group, or none
    TGroupColor outer;   // the outer group once a group nests in it
    bool inGroup = group.has_value();
    bool nested = false;
    if (group) current = {true, group};
    size_t pending = 0; // start of the text not yet output

    auto output = [&](size_t end, const TGroupColor& color) {
        if (end > pending)
            runs.push_back({Unescape(text.substr(pending, end - pending)), color.Color});
    };

    size_t i = 0;
    while (i < size) {
        const char c = at(i);
        if (c == '\\' && i + 1 < size && IsEscaped(at(i + 1))) {
            i += 2; // an escaped character is text
        } else if (c == '#') {
            // "#" + six digits + "{" must follow in full.
            if (size - i - 1 < 7) break;
            if (inGroup) {
                if (!outer.Open) outer = current;
                output(i, outer);
                nested = true;
            } else {
                inGroup = true; // text outside groups is dropped
            }
            current = {true, ParseTagColor(text.substr(i, 7))};
            i += 8; // past the six digits and the "{" after them
            pending = i;
        } else if (c == '}') {
            output(i, current.Open ? current : outer);
            if (nested)
                nested = false;
            else
                inGroup = false;
            current = {};
            pending = ++i;
        } else {
            ++i;
        }
    }
}

} // namespace

std::vector<TLogRun> RenderMarkup(std::string_view markup) {
    std::vector<TLogRun> runs;
    Scan(markup, std::nullopt, runs);
    return runs;
}

void RenderGroup(const TColor& color, std::string_view markup, std::vector<TLogRun>& runs) {
    Scan(markup, color, runs);
}

std::string VisibleText(const std::vector<TLogRun>& runs) {
    std::string text;
    for (const auto& run : runs)
        text += run.Text;
    return text;
}

} // namespace core
