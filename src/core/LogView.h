// The log view's content, toolkit-free: the rendered lines, newest last, at
// most kMaxLines of them. A window or the console sink observes it through
// the On events its owner assigns.
#pragma once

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

    std::function<void()> OnFirstLineDeleted;
    std::function<void(const TLogLine&)> OnLineAdded;
    std::function<void()> OnCleared;

  private:
    std::deque<TLogLine> lines_;
};

} // namespace core
