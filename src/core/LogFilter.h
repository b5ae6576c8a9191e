// Which log lines the operator wants to see: one kind of entry, and one
// session, user, address or piece of text. Toolkit-free, so the rule is
// tested without a window.
#pragma once

#include "core/LogView.h"

#include <optional>
#include <string>

namespace core {

struct TLogFilter {
    enum TField {
        lfAll,     // every line
        lfSession, // the session number, exactly
        lfUser,    // the user name, letter case ignored
        lfAddress, // the address, or its beginning ("192.0.2.")
        lfText,    // the visible text holds the value, letter case ignored
    };

    std::optional<TLogKind> Kind; // nothing: every kind
    TField Field = lfAll;
    std::string Value; // an empty value matches every line

    bool ShowsEverything() const { return !Kind && (Field == lfAll || Value.empty()); }
    bool Matches(const TLogLine& line) const;

    friend bool operator==(const TLogFilter&, const TLogFilter&) = default;
};

} // namespace core
