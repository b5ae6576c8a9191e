#include "core/LogView.h"

namespace core {

void TLogView::AddLine(TLogLine line) {
    if (lines_.size() >= kMaxLines) {
        lines_.pop_front();
        if (OnFirstLineDeleted) OnFirstLineDeleted();
    }
    lines_.push_back(std::move(line));
    if (OnLineAdded) OnLineAdded(lines_.back());
}

void TLogView::Clear() {
    lines_.clear();
    if (OnCleared) OnCleared();
}

} // namespace core
