/*
 * Splits INI text into numbered lines and classifies each by the first character of its trimmed
 * form. ScanIni cuts the text at line ends and counts lines, while ScanLine decides kind, name and
 * value, so reported line numbers match the file.
 */
#include "app/IniScan.h"

#include "common/IniFile.h"
#include "common/TextUtil.h"

namespace app {

namespace {

TIniLine ScanLine(int number, const std::string& text) {
    TIniLine line;
    line.Number = number;
    const std::string t = common::Trim(text);
    if (t.empty()) return line;
    if (t[0] == ';') {
        line.Kind = TIniLine::Comment;
        return line;
    }
    line.Kind = TIniLine::Malformed;
    if (t[0] == '[') {
        const size_t close = t.find(']');
        if (close == std::string::npos) return line;
        line.Kind = TIniLine::Section;
        line.Name = common::Trim(t.substr(1, close - 1));
        return line;
    }
    const size_t eq = t.find('=');
    // A line with no '=' or with an empty key, such as "=x", stays Malformed.
    if (eq == std::string::npos || common::Trim(t.substr(0, eq)).empty()) return line;
    line.Kind = TIniLine::Entry;
    line.Name = common::Trim(t.substr(0, eq));
    std::string value = common::Trim(t.substr(eq + 1));
    // Quotes are dropped only when both ends carry the same one: 'a' becomes a, while 'a" is kept
    // whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    line.Cut = value.size() > common::TIniFile::kMaxValue;
    line.Value = std::move(value);
    return line;
}

} // namespace

std::vector<TIniLine> ScanIni(const std::string& content) {
    std::vector<TIniLine> lines;
    size_t start = 0;
    int number = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string text = content.substr(start, end - start);
        // A trailing CR is removed so CRLF files scan like LF ones; text ending in a newline adds
        // no extra blank line, since the loop stops at the end of the text.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back(ScanLine(++number, text));
        start = end + 1;
    }
    return lines;
}

} // namespace app
