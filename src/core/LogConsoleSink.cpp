#include "core/LogConsoleSink.h"

namespace core {

TLogConsoleSink::TLogConsoleSink(TLogView& view, std::ostream& out)
    : out_(out), subscription_(view.LineAdded.Add(
                     [this](const TLogLine& line) { out_ << line.Text() << std::endl; })) {}

} // namespace core
