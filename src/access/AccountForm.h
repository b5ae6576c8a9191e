// One account as the user editor shows and saves it: loaded from and saved
// to users.ini in the editor's order, the whole save stored as one write.
#pragma once

#include "access/AccountStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace access_control {

// What the password field shows for a stored password; a field that still
// begins with "<<" keeps the stored digest.
inline constexpr char kPasswordPlaceholder[] = "<< Encrypt >>";

struct TAccountForm {
    std::string Password; // the field's text
    bool UserDisable = false;
    bool VirtualDir = false;
    bool RequireTls = false; // no login or transfer without TLS
    int32_t TimeOut = 0;
    int32_t MaxSpeed = 0;
    int32_t MaxUploadSpeed = 0;
    int32_t MaxUser = 0;
    int32_t MaxUserIP = 0;
    std::string EnterMessage; // shown only while the file exists
    std::string ExitMessage;
    std::string HomePath;
    // Full entries "path|flags|link", in list order.
    std::vector<std::string> Entries;
    bool Ratio = false;
    int32_t Up = 0;
    int32_t Down = 0;
    int32_t TypeRatio = 0;
    std::string Credit = "0";
};

// Why a login cannot name an account: empty, blanks around it, longer than
// a command's parameter, a control byte, one of \ / : | * ? " < > or a
// square bracket (which would break its section header); empty when it can.
std::string LoginNameProblem(const std::string& login);

// The login as the editor loads it.
TAccountForm LoadAccountForm(const TAccountStore& store, const std::string& login);

// Writes the login in the editor's order: Password (unless the field begins
// with "<<"), UserDisable, VirtualDir, Time-Out, MaxSpeed, MaxUploadSpeed, MaxUser,
// MaxUserIP, EnterMessage, ExitMessage (enclosing quotes dropped),
// HomePath, the access entries, the ratio keys (or their removal), then
// RequireTls (written only when set, removed otherwise).
// All of it or, when the file refuses the write, none: raises
// common::EIniFileException.
void SaveAccountForm(const TAccountStore& store, const std::string& login,
                     const TAccountForm& form);

} // namespace access_control
