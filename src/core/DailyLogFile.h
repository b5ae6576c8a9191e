// The day's log file "log-yyyy-mm-dd.log" in the configuration folder. Each
// entry opens the file, appends one line and closes it, so other programs
// may read it between entries and an entry after midnight starts the next
// day's file.
#pragma once

#include "core/LocalTime.h"
#include "core/Report.h"

#include <string>

namespace core {

class TDailyLogFile {
  public:
    explicit TDailyLogFile(std::string configDir) : configDir_(std::move(configDir)) {}

    std::string PathFor(const TDateTime& when) const;

    // Appends "[hh:mm:ss] - " + entry. A failure is reported through
    // `report` only when the previous append succeeded, so a folder that
    // stays unwritable gives one message, not one per entry; the next
    // failure after a success is reported again.
    bool Append(const TDateTime& when, const std::string& entry, const TReportFunction& report);

    bool Failing() const { return failing_; }

  private:
    std::string configDir_;
    bool failing_ = false;
};

} // namespace core
