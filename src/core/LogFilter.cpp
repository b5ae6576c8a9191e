/*
 * Tells whether a log line passes the filter: a set kind must match, then the chosen field is
 * compared with the trimmed value.
 */
#include "core/LogFilter.h"

#include "common/TextUtil.h"

namespace core {

bool TLogFilter::Matches(const TLogLine& line) const {
    if (Kind && line.Kind != *Kind) return false;
    if (Value.empty()) return true;
    const std::string value = common::Trim(Value);
    switch (Field) {
    case lfAll:
        return true;
    case lfSession:
        // Compared as decimal text, so "007" never matches session 7, and a line without a session
        // (0) never matches.
        return line.Source.Session != 0 && std::to_string(line.Source.Session) == value;
    case lfUser:
        return !line.Source.User.empty() && common::SameText(line.Source.User, value);
    case lfAddress:
        return !line.Source.Address.empty() && line.Source.Address.rfind(value, 0) == 0;
    case lfText:
        return common::ContainsIgnoringCase(line.Text(), value);
    }
    return true;
}

} // namespace core
