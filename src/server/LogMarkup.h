// Builds log entries in colour markup: "#RRGGBB{text}" groups in the current
// tag colours. Callers compose entries from these parts and never write
// markup by hand.
#pragma once

#include "server/TagColor.h"

#include <cstdint>
#include <string>

namespace server {

class TLogMarkup {
  public:
    TLogMarkup() = default;
    explicit TLogMarkup(const TTagColors& colors) : colors_(colors) {}

    const TTagColors& Colors() const { return colors_; }
    void SetColors(const TTagColors& colors) { colors_ = colors; }

    // `text` as one group in the tag's current colour. The text is not
    // escaped: "#", "{" and "}" in it are read as markup.
    std::string Group(TLogTag tag, const std::string& text) const;

    // "[" id "] " with the brackets in SepTag and the number in IDTag.
    std::string ClientPrefix(int64_t sessionId) const;
    // The user name in capitals, in ClientTag.
    std::string User(const std::string& userName) const;
    std::string IP(const std::string& peerAddr) const;   // IPTag
    std::string File(const std::string& path) const;     // FileTag
    std::string Misc(const std::string& text) const;     // MiscTag: port, labels
    std::string Duration(const std::string& text) const; // TimeTag

  private:
    TTagColors colors_;
};

} // namespace server
