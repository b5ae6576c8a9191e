// An INI file line by line, with line numbers, read by the same rules as
// common::TIniFile: blank lines and ";" comments are skipped, "[name]" opens
// a section, "key=value" is an entry; anything else is ignored by the
// readers, and reported by the configuration check.
#pragma once

#include <string>
#include <vector>

namespace app {

struct TIniLine {
    enum TKind { Blank, Comment, Section, Entry, Malformed };
    int Number = 0; // 1-based
    TKind Kind = Blank;
    std::string Name;  // section or key name, trimmed
    std::string Value; // as a read returns it: trimmed, one pair of quotes dropped
    bool Cut = false;  // the value is longer than a read returns
};

std::vector<TIniLine> ScanIni(const std::string& content);

} // namespace app
