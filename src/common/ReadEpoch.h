// The span within which a file, once read, counts as read. The event loop
// opens one for each callback it runs and closes it afterwards; a write made
// through a reader that shares it opens a new one at once. Everything a
// callback reads then comes from one look at each file, as if the callback
// ran in an instant, and the next callback looks again. Outside any span
// (Now() is 0) every read goes to the file.
#pragma once

#include <cstdint>

namespace common {

class TReadEpoch {
  public:
    uint64_t Now() const { return now_; }
    void Begin() { now_ = ++last_; }
    void End() { now_ = 0; }
    // A file changed: what was read before is read again.
    void Changed() {
        if (now_ != 0) now_ = ++last_;
    }

    // Opens a span for one callback and closes it, exceptions included. A
    // nested one leaves the outer callback outside any span: it reads afresh.
    class TScope {
      public:
        explicit TScope(TReadEpoch& epoch) : epoch_(epoch) { epoch_.Begin(); }
        ~TScope() { epoch_.End(); }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

      private:
        TReadEpoch& epoch_;
    };

  private:
    uint64_t now_ = 0;
    uint64_t last_ = 0;
};

} // namespace common
