#include "core/LogMarkup.h"

#include "common/TextUtil.h"

namespace core {

std::string TLogMarkup::Escape(const std::string& data) {
    std::string out;
    out.reserve(data.size());
    for (char c : data) {
        if (c == '#' || c == '{' || c == '}' || c == '\\') out += '\\';
        out += c;
    }
    return ShowControlBytes(out);
}

std::string TLogMarkup::ShowControlBytes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (common::IsControlByte(c)) {
            out += "\\x";
            common::AppendHexByte(out, static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out;
}

std::string TLogMarkup::Group(TLogTag tag, const std::string& markup) const {
    std::string group = TagColorText(colors_[tag]);
    group.reserve(group.size() + markup.size() + 2);
    group += '{';
    group += markup;
    group += '}';
    return group;
}

std::string TLogMarkup::ClientPrefix(int64_t sessionId) const {
    return Group(TLogTag::SepTag, "[") + Group(TLogTag::IDTag, std::to_string(sessionId)) +
           Group(TLogTag::SepTag, "] ");
}

std::string TLogMarkup::User(const std::string& userName) const {
    return Group(TLogTag::ClientTag, Escape(common::UpperCase(userName)));
}

std::string TLogMarkup::IP(const std::string& peerAddr) const {
    return Group(TLogTag::IPTag, Escape(peerAddr));
}

std::string TLogMarkup::File(const std::string& path) const {
    return Group(TLogTag::FileTag, Escape(path));
}

std::string TLogMarkup::Misc(const std::string& text) const {
    return Group(TLogTag::MiscTag, Escape(text));
}

std::string TLogMarkup::Duration(const std::string& text) const {
    return Group(TLogTag::TimeTag, Escape(text));
}

} // namespace core
