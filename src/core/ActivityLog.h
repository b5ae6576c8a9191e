// The activity log: the one place every log entry goes. It frames each entry
// with the time (and, when switched on, the date), renders it into the view
// and, with the Log switch on, appends it to the day's log file.
#pragma once

#include "core/DailyLogFile.h"
#include "core/Language.h"
#include "core/LocalTime.h"
#include "core/LogMarkup.h"
#include "core/LogSwitches.h"
#include "core/LogView.h"
#include "core/Report.h"

#include <cstdint>
#include <string>
#include <vector>

namespace core {

class TActivityLog {
  public:
    // logDir: where the daily log files go. clock: the local date and
    // time each entry is stamped with.
    explicit TActivityLog(std::string logDir, TClockFunction clock = LocalNow);

    // Messages for the operator (a log file that cannot be written).
    TReportFunction OnReport;

    TLogView& View() { return view_; }
    const TLogView& View() const { return view_; }

    const TLogSwitches& Switches() const { return switches_; }
    void SetSwitches(const TLogSwitches& switches) { switches_ = switches; }

    // Builders for entries in the current tag colours.
    const TLogMarkup& Markup() const { return markup_; }
    void SetTagColors(const TTagColors& colors) { markup_.SetColors(colors); }

    // Adds one entry in colour markup. A log file that cannot be written is
    // reported once per run of failures; the entry still reaches the view.
    void AddEntry(const std::string& entry, TLogKind kind = TLogKind::Server);
    // An entry about one client session: its prefix ("[id] ") and the markup.
    void AddClientEntry(int32_t id, const std::string& entry);
    // The same, remembering the session's user and address with the line
    // so the view can show one session, user or address alone.
    void AddClientEntry(TLogSource source, const std::string& entry,
                        TLogKind kind = TLogKind::Session);

    // The echo of a client command when ShowCommand is on: "[id] KEYWORD: k
    // -- PARAMS: p -- ANSWER: a" with the labels in MiscTag. The parameter of
    // PASS is shown as "***" so no password reaches the screen or the file.
    void CommandEcho(const TLogSource& source, const std::string& keyword,
                     const std::string& params, const std::string& answer);
    void CommandEcho(int64_t sessionId, const std::string& keyword, const std::string& params,
                     const std::string& answer) {
        CommandEcho(TLogSource{static_cast<int32_t>(sessionId), {}, {}}, keyword, params, answer);
    }

    // The version line, the credit line and an empty line, as plain lines
    // without time or frame and not written to the file; only the first
    // call of a run writes them.
    void WriteStartupLines(const TLanguage& language);

    // Re-opens the daily log file (after log rotation, on SIGHUP).
    void ReopenFile() { file_.Reopen(); }

    // Empties the view; the log file stays as it is.
    void Clear() { view_.Clear(); }

  private:
    // Appends "[" time "] - " (with the date when AddDate is on) as the
    // runs that open every entry's line.
    void AppendFrame(const TDateTime& when, std::vector<TLogRun>& runs) const;
    void Add(std::string markup, TLogKind kind, TLogSource source);
    void AddPlainLine(const std::string& text);

    TClockFunction clock_;
    TDailyLogFile file_;
    TLogView view_;
    TLogMarkup markup_;
    TLogSwitches switches_;
    bool startupLinesWritten_ = false;
};

} // namespace core
