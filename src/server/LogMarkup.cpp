/*
 * Builds the colour-markup pieces of log entries: every helper hands its text to Group, which puts
 * the tag's current colour before it and braces around it. A SetColors call therefore changes only
 * pieces built after it.
 */
#include "server/LogMarkup.h"

#include "common/TextUtil.h"

namespace server {

std::string TLogMarkup::Group(TLogTag tag, const std::string& text) const {
    return TagColorText(colors_[tag]) + "{" + text + "}";
}

std::string TLogMarkup::ClientPrefix(int64_t sessionId) const {
    return Group(TLogTag::SepTag, "[") +
           Group(TLogTag::IDTag, common::Format("%lld", static_cast<long long>(sessionId))) +
           Group(TLogTag::SepTag, "] ");
}

std::string TLogMarkup::User(const std::string& userName) const {
    return Group(TLogTag::ClientTag, common::UpperCase(userName));
}

std::string TLogMarkup::IP(const std::string& peerAddr) const {
    return Group(TLogTag::IPTag, peerAddr);
}

std::string TLogMarkup::File(const std::string& path) const {
    return Group(TLogTag::FileTag, path);
}

std::string TLogMarkup::Misc(const std::string& text) const {
    return Group(TLogTag::MiscTag, text);
}

std::string TLogMarkup::Duration(const std::string& text) const {
    return Group(TLogTag::TimeTag, text);
}

} // namespace server
