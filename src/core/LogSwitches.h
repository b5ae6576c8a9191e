// The three switches of the activity log, refreshed from the settings.
#pragma once

namespace core {

struct TLogSwitches {
    bool Log = false;          // also append every entry to the day's log file
    bool AddDate = false;      // show the date before the time on screen
    bool ShowCommand = false;  // echo every client command into the log
    bool PlainLogFile = false; // the log file without colour markup

    friend bool operator==(const TLogSwitches&, const TLogSwitches&) = default;
};

} // namespace core
