// Builds log entries in colour markup: "#RRGGBB{text}" groups in the current
// tag colours. Callers compose entries from these parts and never write
// markup by hand; every piece of data goes in escaped.
#pragma once

#include "core/TagColor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class TLogMarkup {
  public:
    TLogMarkup() = default;
    explicit TLogMarkup(const TTagColors& colors) : colors_(colors) {}

    const TTagColors& Colors() const { return colors_; }
    void SetColors(const TTagColors& colors) { colors_ = colors; }

    // `markup` as one group in the tag's current colour. It is taken as
    // markup: callers pass data through Escape (the builders below do).
    std::string Group(TLogTag tag, std::string_view markup) const;
    // The same group appended to `out`.
    void AppendGroup(std::string& out, TLogTag tag, std::string_view markup) const;

    // SECURITY: data as markup that shows it literally. "#", "{", "}" and
    // "\\" get a backslash before them, and control bytes are written as
    // "\xHH", so a user name or path can neither recolour its entry nor
    // start a forged line on screen, on standard output or in the log file.
    static std::string Escape(const std::string& data);
    // Control bytes, bytes that are no valid UTF-8 and Unicode controls (C1,
    // line and paragraph separators, bidirectional overrides) as "\xHH" per
    // byte; readable text, UTF-8 included, as it is.
    // Text that needs none of that comes back as it is, without a copy.
    static std::string ShowControlBytes(std::string text);

    // "[" id "] " with the brackets in SepTag and the number in IDTag.
    std::string ClientPrefix(int64_t sessionId) const;
    // The data builders escape their text. The user name in capitals, in ClientTag.
    std::string User(const std::string& userName) const;
    std::string IP(const std::string& peerAddr) const;   // IPTag
    std::string File(const std::string& path) const;     // FileTag
    std::string Misc(const std::string& text) const;     // MiscTag: port, labels
    std::string Duration(const std::string& text) const; // TimeTag

  private:
    TTagColors colors_;
};

} // namespace core
