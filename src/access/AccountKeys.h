// The keys of an account's section in users.ini, spelt once: each line of
// BREVANT_ACCOUNT_KEYS names a key's constant, name, kind of value, range and
// default. The configuration check and the manual pages list every key of
// this table, so a key added here is known to both.
#pragma once

#include "core/KeyInfo.h"

#include <string>

namespace access_control::keys {

// K(constant, section, name, kind, min, max, default); the section is empty:
// every account's section holds these keys.
#define BREVANT_ACCOUNT_KEYS(K)                                                                    \
    K(Password, "", "Password", Digest, 0, 0, "")                                                  \
    K(UserDisable, "", "UserDisable", Boolean, 0, 1, "0")                                          \
    K(VirtualDir, "", "VirtualDir", Boolean, 0, 1, "0")                                            \
    K(TimeOut, "", "Time-Out", Integer, 0, ::core::kNoLimit, "0")                                  \
    K(MaxSpeed, "", "MaxSpeed", Integer, 0, ::core::kNoLimit, "0")                                 \
    K(MaxUploadSpeed, "", "MaxUploadSpeed", Integer, 0, ::core::kNoLimit, "0")                     \
    K(MaxUser, "", "MaxUser", Integer, 0, ::core::kNoLimit, "0")                                   \
    K(MaxUserIP, "", "MaxUserIP", Integer, 0, ::core::kNoLimit, "0")                               \
    K(EnterMessage, "", "EnterMessage", MessageFile, 0, 0, "")                                     \
    K(ExitMessage, "", "ExitMessage", MessageFile, 0, 0, "")                                       \
    K(HomePath, "", "HomePath", Folder, 0, 0, "")                                                  \
    K(Ratio, "", "Ratio", Boolean, 0, 1, "0")                                                      \
    K(UP, "", "UP", Integer, 0, 255, "0")                                                          \
    K(DOWN, "", "DOWN", Integer, 0, 255, "0")                                                      \
    K(TypeRatio, "", "TypeRatio", Integer, 0, 3, "0")                                              \
    K(Credit, "", "Credit", Integer, 0, ::core::kNoLimit, "0")                                     \
    K(TotalDownload, "", "TotalDownload", Integer, 0, ::core::kNoLimit64, "0")                     \
    K(TotalUpload, "", "TotalUpload", Integer, 0, ::core::kNoLimit64, "0")                         \
    K(TotalFilesDown, "", "TotalFilesDown", Integer, 0, ::core::kNoLimit64, "0")                   \
    K(TotalFilesUp, "", "TotalFilesUp", Integer, 0, ::core::kNoLimit64, "0")                       \
    K(RequireTls, "", "RequireTls", Boolean, 0, 1, "0")

BREVANT_ACCOUNT_KEYS(BREVANT_KEY_CONSTANT)

inline constexpr ::core::TKeyInfo kAccountKeys[] = {BREVANT_ACCOUNT_KEYS(BREVANT_KEY_INFO)};

// Access entries are "Dir" followed by 0, 1, 2, ... (each an AccessEntry).
inline constexpr char DirPrefix[] = "Dir";

} // namespace access_control::keys
