#include "core/MessageReply.h"

#include "common/FileSystem.h"
#include "common/NativePath.h"

namespace core {

namespace {

void Cut(std::string& text, size_t limit) {
    if (text.size() > limit) text.resize(limit);
}

} // namespace

std::string ComposeMessageReply(const std::string& code, const std::string& first,
                                const std::vector<std::string>& lines, size_t limit) {
    std::string reply = code + (lines.empty() ? " " : "-");
    Cut(reply, limit);
    reply += first;
    Cut(reply, limit);
    for (size_t i = 0; i < lines.size(); ++i) {
        reply += "\r\n" + code + (i + 1 < lines.size() ? "-" : " ");
        Cut(reply, limit);
        reply += lines[i];
        Cut(reply, limit);
    }
    return reply;
}

bool ReadMessageFile(const std::string& name, std::vector<std::string>& lines) {
    lines.clear();
    if (name.empty()) return false;
    return common::ReadTextLines(common::LocalToNative(name), lines);
}

} // namespace core
