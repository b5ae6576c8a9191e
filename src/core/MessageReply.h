// Multi-line replies made from a message file: the banner from the server's
// welcome file and the goodbye from a goodbye file.
#pragma once

#include <string>
#include <vector>

namespace core {

// `code` and `first`, then one line per message line, joined by CR LF: every
// line but the last has "-" after the code, the last a blank. With no
// message lines the result is the single line code + " " + first. Every
// line goes out whole.
std::string ComposeMessageReply(const std::string& code, const std::string& first,
                                const std::vector<std::string>& lines);

// The lines of a message file named by a setting (native or local form);
// false when the name is empty or the file does not exist or cannot be read.
bool ReadMessageFile(const std::string& name, std::vector<std::string>& lines);

} // namespace core
