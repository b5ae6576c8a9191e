#include "core/LogConsoleSink.h"

namespace core {

TLogConsoleSink::TLogConsoleSink(TLogView& view, std::ostream& out) : view_(view), out_(out) {
    view_.OnLineAdded = [this](const TLogLine& line) { out_ << line.Text() << std::endl; };
}

TLogConsoleSink::~TLogConsoleSink() {
    view_.OnLineAdded = nullptr;
}

} // namespace core
