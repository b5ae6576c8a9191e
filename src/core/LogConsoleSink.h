// Headless output of the activity log: every line added to the view is
// printed to a stream as its visible text and flushed at once.
#pragma once

#include "core/LogView.h"

#include <ostream>

namespace core {

// Observes the view's added lines while it lives; borrows the view and the
// stream, both of which must outlive it.
class TLogConsoleSink {
  public:
    TLogConsoleSink(TLogView& view, std::ostream& out);
    TLogConsoleSink(const TLogConsoleSink&) = delete;
    TLogConsoleSink& operator=(const TLogConsoleSink&) = delete;

  private:
    std::ostream& out_;
    common::TSubscription subscription_;
};

} // namespace core
