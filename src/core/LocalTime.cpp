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

// Two digits, or more when the number needs them: what "%02d" writes.
void AppendTwoDigits(std::string& out, int n) {
    if (n >= 0 && n < 100) {
        out += static_cast<char>('0' + n / 10);
        out += static_cast<char>('0' + n % 10);
    } else {
        out += common::Format("%02d", n);
    }
}

} // namespace

std::string FormatDate(const TDateTime& t) {
    // Every log entry is stamped: built by hand, not through printf.
    std::string out;
    if (t.Year >= 1000 && t.Year <= 9999) {
        AppendTwoDigits(out, t.Year / 100);
        AppendTwoDigits(out, t.Year % 100);
    } else {
        out = common::Format("%04d", t.Year);
    }
    out += '-';
    AppendTwoDigits(out, t.Month);
    out += '-';
    AppendTwoDigits(out, t.Day);
    return out;
}

std::string FormatTime(const TDateTime& t) {
    std::string out;
    AppendTwoDigits(out, t.Hour);
    out += ':';
    AppendTwoDigits(out, t.Minute);
    out += ':';
    AppendTwoDigits(out, t.Second);
    return out;
}

} // namespace core
