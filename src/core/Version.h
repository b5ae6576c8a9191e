// The product's name and version as the server announces them.
#pragma once

namespace core {

inline constexpr const char* kProductName = "Brevant FTP Server";
inline constexpr const char* kVersion = "0.99.6";
// The banner text without its reply code; the default banner is "220 " + this.
inline constexpr const char* kDefaultBannerText = "Brevant FTP Server 0.99.6 ready...";

} // namespace core
