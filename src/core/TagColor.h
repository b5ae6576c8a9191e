// The ten tag colours of the activity log and their "#RRGGBB" text form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct TColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    friend bool operator==(const TColor&, const TColor&) = default;
};

// In the order of the [Color] section; the value is the index into TTagColors.
enum class TLogTag {
    SepTag,
    TextTag,
    IDTag,
    ClientTag,
    IPTag,
    DateTag,
    TimeTag,
    MiscTag,
    FileTag,
    BackTag,
};

inline constexpr size_t kTagCount = 10;

// The key of the tag in the [Color] section, e.g. "SepTag".
const char* TagName(TLogTag tag);
// "#000000" for every tag but BackTag, which is "#FFFFFF".
const char* TagDefault(TLogTag tag);

// "#" followed by exactly six hexadecimal digits (either letter case);
// nothing otherwise.
std::optional<TColor> ParseTagColor(std::string_view text);
// "#RRGGBB" in capitals, as the colour dialog writes it.
std::string TagColorText(const TColor& color);

// The current colour of every tag; starts at the defaults.
class TTagColors {
  public:
    TTagColors();

    const TColor& operator[](TLogTag tag) const { return colors_[Index(tag)]; }
    TColor& operator[](TLogTag tag) { return colors_[Index(tag)]; }

    friend bool operator==(const TTagColors&, const TTagColors&) = default;

  private:
    static size_t Index(TLogTag tag) { return static_cast<size_t>(tag); }
    std::array<TColor, kTagCount> colors_;
};

} // namespace core
