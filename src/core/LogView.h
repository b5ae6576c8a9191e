// The log view's content, toolkit-free: the rendered lines, newest last, at
// most kMaxLines of them. A window and the console sink observe it at once,
// each through its own subscriptions.
#pragma once

#include "common/Observers.h"
#include "core/LogRenderer.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

namespace core {

struct TLogLine {
    std::vector<TLogRun> Runs;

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
