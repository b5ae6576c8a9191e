/*
 * Builds multi-line reply text and loads message files. For example, code "220", first "Hi" and
 * lines {"a","b"} give "220-Hi\r\n220-a\r\n220 b".
 */
#include "core/MessageReply.h"

#include "common/FileSystem.h"
#include "common/NativePath.h"

namespace core {

std::string ComposeMessageReply(const std::string& code, const std::string& first,
                                const std::vector<std::string>& lines) {
    std::string reply = code + (lines.empty() ? " " : "-") + first;
    for (size_t i = 0; i < lines.size(); ++i)
        reply += "\r\n" + code + (i + 1 < lines.size() ? "-" : " ") + lines[i];
    return reply;
}

bool ReadMessageFile(const std::string& name, std::vector<std::string>& lines) {
    lines.clear();
    if (name.empty()) return false;
    return common::ReadTextLines(common::LocalToNative(name), lines);
}

} // namespace core
