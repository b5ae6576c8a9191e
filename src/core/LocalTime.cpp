#include "core/LocalTime.h"

#include "common/TextUtil.h"

#include <ctime>

namespace core {

TDateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string FormatDate(const TDateTime& t) {
    // Every log entry is stamped: built by hand, not through printf.
    std::string out;
    common::AppendNumber(out, t.Year, 4, true);
    out += '-';
    common::AppendNumber(out, t.Month, 2, true);
    out += '-';
    common::AppendNumber(out, t.Day, 2, true);
    return out;
}

std::string FormatTime(const TDateTime& t) {
    std::string out;
    common::AppendNumber(out, t.Hour, 2, true);
    out += ':';
    common::AppendNumber(out, t.Minute, 2, true);
    out += ':';
    common::AppendNumber(out, t.Second, 2, true);
    return out;
}

} // namespace core
