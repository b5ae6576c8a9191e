// Local date and time of day as the activity log shows them, and the
// injectable clock the log takes them from.
#pragma once

#include <functional>
#include <string>

namespace core {

struct TDateTime {
    int Year = 2000;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Returns the current local date and time; tests inject a fixed one.
using TClockFunction = std::function<TDateTime()>;

// The system's local date and time.
TDateTime LocalNow();

// "yyyy-mm-dd"
std::string FormatDate(const TDateTime& t);
// "hh:mm:ss", 24-hour
std::string FormatTime(const TDateTime& t);

} // namespace core
