// The keys of config.ini's fixed sections, spelt once: each line of
// BREVANT_CONFIG_KEYS names a key's constant, section, name, kind of value,
// range and default. The readers in Settings.cpp take their names, ranges
// and defaults from here, and the configuration check and the manual pages
// list every key of this table, so a key added here is known to both.
// Section and key names compare without regard to letter case.
#pragma once

#include "core/KeyInfo.h"

#include <span>
#include <string>
#include <vector>

namespace core::cfg {

inline constexpr const char* kFileName = "config.ini";

inline constexpr const char* kSetup = "Setup";
inline constexpr const char* kWindow = "Window";
inline constexpr const char* kColor = "Color"; // keys: TagName(), each a Colour
inline constexpr const char* kFont = "Font";

// K(constant, section, name, kind, min, max, default)
#define BREVANT_CONFIG_KEYS(K)                                                                     \
    K(kPort, kSetup, "Port", Port, 1, 65535, "")                                                   \
    K(kMaxUser, kSetup, "MaxUser", Integer, 0, kNoLimit, "0")                                      \
    K(kLangFile, kSetup, "LangFile", LanguageFile, 0, 0, "english.lng")                            \
    K(kDisableExitMessage, kSetup, "DisableExitMessage", Boolean, 0, 1, "0")                       \
    K(kTrayIcon, kSetup, "TrayIcon", Boolean, 0, 1, "0")                                           \
    K(kLog, kSetup, "Log", Boolean, 0, 1, "0")                                                     \
    K(kAddDate, kSetup, "AddDate", Boolean, 0, 1, "0")                                             \
    K(kShowCommand, kSetup, "ShowCommand", Boolean, 0, 1, "0")                                     \
    K(kEnterMessage, kSetup, "EnterMessage", MessageFile, 0, 0, "")                                \
    K(kExitMessage, kSetup, "ExitMessage", MessageFile, 0, 0, "")                                  \
    K(kDisableNOOP, kSetup, "DisableNOOP", Boolean, 0, 1, "0")                                     \
    K(kEncryption, kSetup, "Encryption", Integer, 0, 1, "0")                                       \
    K(kLoginTimeOut, kSetup, "LoginTimeOut", Integer, 0, kNoLimit, "120")                          \
    K(kDataTimeOut, kSetup, "DataTimeOut", Integer, 0, kNoLimit, "60")                             \
    K(kBanAfterFailures, kSetup, "BanAfterFailures", Integer, 0, kNoLimit, "0")                    \
    K(kBanMinutes, kSetup, "BanMinutes", Integer, 0, kNoLimit, "60")                               \
    K(kMaxAutoBans, kSetup, "MaxAutoBans", Integer, 0, kNoLimit, "10000")                          \
    K(kMaxPreLoginPerIP, kSetup, "MaxPreLoginPerIP", Integer, 0, kNoLimit, "10")                   \
    K(kFollowSymlinks, kSetup, "FollowSymlinks", Choice, 0, 0, "inside")                           \
    K(kPassivePorts, kSetup, "PassivePorts", PortRange, 1024, 65535, "")                           \
    K(kPassiveAddress, kSetup, "PassiveAddress", IPv4Address, 0, 0, "")                            \
    K(kBindAddress, kSetup, "BindAddress", BindAddress, 0, 0, "0.0.0.0")                           \
    K(kPlainLogFile, kSetup, "PlainLogFile", Boolean, 0, 1, "0")                                   \
    K(kConfirmActions, kSetup, "ConfirmActions", Boolean, 0, 1, "1")                               \
    K(kMaxDownloadRate, kSetup, "MaxDownloadRate", Integer, 0, kNoLimit, "0")                      \
    K(kMaxUploadRate, kSetup, "MaxUploadRate", Integer, 0, kNoLimit, "0")                          \
    K(kEnforceRatios, kSetup, "EnforceRatios", Boolean, 0, 1, "0")                                 \
    K(kTlsMode, kSetup, "TlsMode", Choice, 0, 0, "off")                                            \
    K(kTlsCertificate, kSetup, "TlsCertificate", TlsFile, 0, 0, "tls-cert.pem")                    \
    K(kTlsKey, kSetup, "TlsKey", TlsFile, 0, 0, "tls-key.pem")                                     \
    K(kTlsMinVersion, kSetup, "TlsMinVersion", Choice, 0, 0, "1.2")                                \
    K(kTlsRequireReuse, kSetup, "TlsRequireReuse", Boolean, 0, 1, "1")                             \
    K(kImplicitTlsPort, kSetup, "ImplicitTlsPort", Integer, 0, 65535, "0")                         \
    K(kTop, kWindow, "Top", Integer, -kNoLimit, kNoLimit, "")                                      \
    K(kLeft, kWindow, "Left", Integer, -kNoLimit, kNoLimit, "")                                    \
    K(kWidth, kWindow, "Width", Integer, -kNoLimit, kNoLimit, "")                                  \
    K(kHeight, kWindow, "Height", Integer, -kNoLimit, kNoLimit, "")                                \
    K(kMinim, kWindow, "Minim", Integer, -kNoLimit, kNoLimit, "0")                                 \
    K(kFontName, kFont, "Name", Text, 0, 0, "MS Sans Serif")                                       \
    K(kCharSet, kFont, "CharSet", Integer, 0, 255, "1")                                            \
    K(kSize, kFont, "Size", Integer, 1, 1000, "8")                                                 \
    K(kStyle, kFont, "Style", Integer, 0, 15, "0")

BREVANT_CONFIG_KEYS(BREVANT_KEY_CONSTANT)

inline constexpr TKeyInfo kConfigKeys[] = {BREVANT_CONFIG_KEYS(BREVANT_KEY_INFO)};

inline constexpr const char* kDefaultMaxUser = "0";
inline constexpr const char* kDefaultLangFile = "english.lng";

// The key of the table with this section and name (letter case ignored);
// nullptr when the table has none.
const TKeyInfo* FindConfigKey(const std::string& section, const std::string& name);

// Every key of the fixed sections: the table above, then the ten colours of
// [Color] (their names and defaults from TagColor.h).
std::vector<TKeyInfo> ConfigKeyTable();

} // namespace core::cfg
