/*
 * Keeps a bounded line list, firing FirstLineDeleted before LineAdded, so observers drop their
 * oldest row first.
 */
#include "core/LogView.h"

namespace core {

void TLogView::AddLine(TLogLine line) {
    if (lines_.size() >= kMaxLines) {
        lines_.pop_front();
        FirstLineDeleted.Notify();
    }
    lines_.push_back(std::move(line));
    LineAdded.Notify(lines_.back());
}

void TLogView::Clear() {
    lines_.clear();
    Cleared.Notify();
}

} // namespace core
