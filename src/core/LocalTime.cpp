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

namespace {

// Three zero-padded numbers (the later two in two digits) with `separator`
// between them. Every log entry is stamped: built by hand, not through printf.
std::string Stamp(int first, int firstWidth, char separator, int second, int third) {
    std::string out;
    common::AppendNumber(out, first, firstWidth, true);
    out += separator;
    common::AppendNumber(out, second, 2, true);
    out += separator;
    common::AppendNumber(out, third, 2, true);
    return out;
}

} // namespace

std::string FormatDate(const TDateTime& t) {
    return Stamp(t.Year, 4, '-', t.Month, t.Day);
}

std::string FormatTime(const TDateTime& t) {
    return Stamp(t.Hour, 2, ':', t.Minute, t.Second);
}

} // namespace core
