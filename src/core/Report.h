// How toolkit-free code hands a message to the operator: the window shows it
// in a message box, the headless program prints it.
#pragma once

#include <functional>
#include <string>

namespace core {

using TReportFunction = std::function<void(const std::string&)>;

} // namespace core
