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
    return ShowControlBytes(std::move(out));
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

// One character of the text: how many bytes it takes, and whether it shows
// as it is (false: as its bytes).
struct TCharAt {
    size_t Length;
    bool Readable;
};

TCharAt CharAt(const std::string& text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return {1, !common::IsControlByte(text[at])};
    // SECURITY: only well-formed UTF-8 of printable characters reaches a
    // terminal or the window as it is; a stray byte or a control code
    // point shows as its bytes, like the bytes below 0x20.
    uint32_t point = 0;
    const size_t length = Utf8Sequence(text, at, point);
    if (length == 0) return {1, false};
    return {length, !IsUnicodeControl(point)};
}

} // namespace

std::string TLogMarkup::ShowControlBytes(std::string text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            ++i; // printable ASCII, the usual byte
            continue;
        }
        const TCharAt ch = CharAt(text, i);
        if (!ch.Readable) break;
        i += ch.Length;
    }
    if (i == text.size()) return text; // the usual entry: nothing to show as bytes
    std::string out(text, 0, i);
    out.reserve(text.size() + 8);
    while (i < text.size()) {
        const TCharAt ch = CharAt(text, i);
        if (ch.Readable)
            out.append(text, i, ch.Length);
        else
            AppendEscaped(out, text, i, ch.Length);
        i += ch.Length;
    }
    return out;
}

std::string TLogMarkup::Group(TLogTag tag, std::string_view markup) const {
    std::string group;
    group.reserve(markup.size() + 9);
    AppendGroup(group, tag, markup);
    return group;
}

void TLogMarkup::AppendGroup(std::string& out, TLogTag tag, std::string_view markup) const {
    const TColor& color = colors_[tag];
    out += '#';
    for (const uint8_t part : {color.Red, color.Green, color.Blue})
        common::AppendHexByte(out, part);
    out += '{';
    out += markup;
    out += '}';
}

std::string TLogMarkup::ClientPrefix(int64_t sessionId) const {
    std::string prefix;
    prefix.reserve(40);
    AppendGroup(prefix, TLogTag::SepTag, "[");
    AppendGroup(prefix, TLogTag::IDTag, std::to_string(sessionId));
    AppendGroup(prefix, TLogTag::SepTag, "] ");
    return prefix;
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
