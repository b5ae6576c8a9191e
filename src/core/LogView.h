// The log view's content, toolkit-free: the rendered lines, newest last, at
// most kMaxLines of them. A window and the console sink observe it at once,
// each through its own subscriptions.
#pragma once

#include "common/Observers.h"
#include "core/LogRenderer.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace core {

// What an entry is about, so the operator can show one kind alone.
enum class TLogKind { Server, Session, Command, Transfer, Refusal, Operator };

// The session an entry is about, as it stood when the entry was made
// (Session 0: none).
struct TLogSource {
    int32_t Session = 0;
    std::string User;
    std::string Address;
};

struct TLogLine {
    std::vector<TLogRun> Runs;
    TLogKind Kind = TLogKind::Server;
    TLogSource Source;

    std::string Text() const { return VisibleText(Runs); }
};

class TLogView {
  public:
    static constexpr size_t kMaxLines = 1000;

    // Appends a line; a full view first drops its oldest line.
    void AddLine(TLogLine line);
    void Clear();

    const std::deque<TLogLine>& Lines() const { return lines_; }
    size_t LineCount() const { return lines_.size(); }

    common::TObservers<> FirstLineDeleted;
    common::TObservers<const TLogLine&> LineAdded;
    common::TObservers<> Cleared;

  private:
    std::deque<TLogLine> lines_;
};

} // namespace core
