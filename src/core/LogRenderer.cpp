#include "core/LogRenderer.h"

#include <string_view>

namespace core {

namespace {

bool IsEscaped(char c) {
    return c == '#' || c == '{' || c == '}' || c == '\\';
}

// The text of a run with its escaping backslashes taken out.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && IsEscaped(text[i + 1])) ++i;
        out += text[i];
    }
    return out;
}

} // namespace

std::vector<TLogRun> RenderMarkup(const std::string& markup) {
    std::vector<TLogRun> runs;
    const std::string_view text(markup);
    std::string_view current; // "#RRGGBB" of the innermost open group, or empty
    std::string_view outer;   // colour of the outer group once a group nests in it
    bool inGroup = false;
    bool nested = false;
    size_t pending = 0; // start of the text not yet output

    auto output = [&](size_t end, std::string_view color) {
        if (end > pending)
            runs.push_back({Unescape(text.substr(pending, end - pending)), ParseTagColor(color)});
    };

    size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\\' && i + 1 < markup.size() && IsEscaped(markup[i + 1])) {
            i += 2; // an escaped character is text
        } else if (c == '#') {
            // "#" + six digits + "{" must follow in full.
            if (markup.size() - i - 1 < 7) break;
            if (inGroup) {
                if (outer.empty()) outer = current;
                output(i, outer);
                nested = true;
            } else {
                inGroup = true; // text outside groups is dropped
            }
            current = text.substr(i, 7);
            i += 8; // past the six digits and the "{" after them
            pending = i;
        } else if (c == '}') {
            output(i, current.empty() ? outer : current);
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
    return runs;
}

std::string VisibleText(const std::vector<TLogRun>& runs) {
    std::string text;
    for (const auto& run : runs)
        text += run.Text;
    return text;
}

} // namespace core
