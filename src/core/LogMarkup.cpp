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

namespace {

// Length of the valid UTF-8 sequence at `at` and its code point; 0 when the
// bytes there are no valid sequence (a stray continuation byte, an overlong
// form, a surrogate, a cut sequence).
size_t Utf8Sequence(const std::string& text, size_t at, uint32_t& point) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length;
    uint32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

// Code points that move a terminal's cursor, start a line in a text view or
// reorder the text around them: C1 controls, the line and paragraph
// separators and the bidirectional marks, embeddings, overrides and isolates.
bool IsUnicodeControl(uint32_t point) {
    return (point >= 0x80 && point <= 0x9F) || point == 0x061C || point == 0x200E ||
           point == 0x200F || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

void AppendEscaped(std::string& out, const std::string& text, size_t at, size_t length) {
    for (size_t i = at; i < at + length; ++i) {
        out += "\\x";
        common::AppendHexByte(out, static_cast<unsigned char>(text[i]));
    }
}

} // namespace

std::string TLogMarkup::ShowControlBytes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (common::IsControlByte(text[i]))
                AppendEscaped(out, text, i, 1);
            else
                out += text[i];
            ++i;
            continue;
        }
        // SECURITY: only well-formed UTF-8 of printable characters reaches a
        // terminal or the window as it is; a stray byte or a control code
        // point shows as its bytes, like the bytes below 0x20.
        uint32_t point = 0;
        const size_t length = Utf8Sequence(text, i, point);
        if (length == 0)
            AppendEscaped(out, text, i, 1);
        else if (IsUnicodeControl(point))
            AppendEscaped(out, text, i, length);
        else
            out.append(text, i, length);
        i += length == 0 ? 1 : length;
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
