// The day's log file "log-yyyy-mm-dd.log" in the log folder (the
// configuration folder unless --log-dir names another). Each entry opens the
// file, appends one line and closes it, so other programs may read it
// between entries, an entry after midnight starts the next day's file, and a
// file moved away by log rotation is never written to again.
#pragma once

#include "core/LocalTime.h"
#include "core/Report.h"

#include <string>

namespace core {

class TDailyLogFile {
  public:
    explicit TDailyLogFile(std::string logDir) : logDir_(std::move(logDir)) {}

    std::string PathFor(const TDateTime& when) const;

    // Appends "[hh:mm:ss] - " + entry. A failure is reported through
    // `report` only when the previous append succeeded, so a folder that
    // stays unwritable gives one message, not one per entry; the next
    // failure after a success is reported again.
    bool Append(const TDateTime& when, const std::string& entry, const TReportFunction& report);

    bool Failing() const { return failing_; }
    // Re-opens the file (SIGHUP, after log rotation): the next entry opens
    // it afresh, and a failure is reported again even while failing.
    void Reopen() { failing_ = false; }

  private:
    std::string logDir_;
    bool failing_ = false;
};

} // namespace core
