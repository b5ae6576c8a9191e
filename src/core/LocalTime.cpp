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
    return common::Format("%04d-%02d-%02d", t.Year, t.Month, t.Day);
}

std::string FormatTime(const TDateTime& t) {
    return common::Format("%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
}

} // namespace core
