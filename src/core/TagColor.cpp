/*
 * Maps each log tag to its [Color] key and its default colour, and converts colours to and from
 * "#RRGGBB". TTagColors starts by parsing each tag's default text, so the defaults must stay
 * parseable.
 */
#include "core/TagColor.h"

#include "common/TextUtil.h"

namespace core {

namespace {

constexpr std::array<const char*, kTagCount> kTagNames = {
    "SepTag",  "TextTag", "IDTag",   "ClientTag", "IPTag",
    "DateTag", "TimeTag", "MiscTag", "FileTag",   "BackTag",
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

const char* TagName(TLogTag tag) {
    // Assumes a valid enumerator; kTagNames is in enum order.
    return kTagNames[static_cast<size_t>(tag)];
}

const char* TagDefault(TLogTag tag) {
    return tag == TLogTag::BackTag ? "#FFFFFF" : "#000000";
}

std::optional<TColor> ParseTagColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<uint8_t, 3> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        int high = HexDigit(text[1 + 2 * i]);
        int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        // For example, "#1A2B3C" gives '1','A' → 1*16+10 = 26, then 43, then 60.
        parts[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return TColor{parts[0], parts[1], parts[2]};
}

std::string TagColorText(const TColor& color) {
    // Built by hand: every log entry holds several of these.
    std::string text = "#";
    for (const uint8_t part : {color.Red, color.Green, color.Blue})
        common::AppendHexByte(text, part);
    return text;
}

TTagColors::TTagColors() {
    for (size_t i = 0; i < kTagCount; ++i)
        colors_[i] = *ParseTagColor(TagDefault(static_cast<TLogTag>(i)));
}

} // namespace core
