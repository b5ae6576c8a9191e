/*
 * Converts between one account's section in the store and the editor's form, and checks whether a
 * login can name a section. LoadAccountForm reads through TAccountStore's typed reads and shows
 * any stored password as the placeholder. SaveAccountForm writes everything back inside one Batch,
 * and replaces the password only when the field no longer starts with "<<".
 */
#include "access/AccountForm.h"

#include "access/AccountKeys.h"
#include "access/PasswordDigest.h"
#include "common/TextUtil.h"

#include <filesystem>
#include <string_view>

namespace access_control {

namespace {

std::string IfFileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing, so any path that
    // is not an existing regular file becomes empty.
    return !path.empty() && std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

} // namespace

std::string LoginNameProblem(const std::string& login) {
    if (common::Trim(login).empty()) return "the login is empty";
    // The trimmed text is compared with the original, so " bob" or "bob " is refused even though
    // neither is empty.
    if (common::Trim(login) != login) return "the login starts or ends with a blank";
    if (login.size() > 255) return "the login is longer than 255 characters";
    for (char c : login) {
        if (common::IsControlByte(c)) return "the login holds a control character";
        if (std::string_view("\\/:|*?\"<>[]").find(c) != std::string_view::npos)
            return std::string("the login holds the character ") + c +
                   " (none of \\ / : | * ? \" < > [ ] may be used)";
    }
    // An empty result means the login is acceptable.
    return "";
}

TAccountForm LoadAccountForm(const TAccountStore& store, const std::string& login) {
    TAccountForm f;
    // The digest never reaches the form: a stored value shows as the placeholder, and an empty one
    // stays empty.
    f.Password = store.ReadString(login, keys::Password).empty() ? "" : kPasswordPlaceholder;
    f.HomePath = store.ReadString(login, keys::HomePath);
    f.TimeOut = store.ReadInteger(login, keys::TimeOut);
    f.MaxUser = store.ReadInteger(login, keys::MaxUser);
    f.MaxUserIP = store.ReadInteger(login, keys::MaxUserIP);
    f.MaxSpeed = store.ReadInteger(login, keys::MaxSpeed);
    f.MaxUploadSpeed = store.ReadInteger(login, keys::MaxUploadSpeed);
    f.VirtualDir = store.ReadBool(login, keys::VirtualDir);
    f.UserDisable = store.ReadBool(login, keys::UserDisable);
    f.RequireTls = store.ReadBool(login, keys::RequireTls);
    f.EnterMessage = IfFileExists(store.ReadString(login, keys::EnterMessage));
    f.ExitMessage = IfFileExists(store.ReadString(login, keys::ExitMessage));
    // Empty entries are dropped from the form's list, such as the empty Dir0 that
    // ReadAccessEntries always returns.
    for (const auto& entry : store.ReadAccessEntries(login))
        if (!entry.empty()) f.Entries.push_back(entry);
    f.Ratio = store.ReadBool(login, keys::Ratio);
    // Without Ratio, the ratio fields keep their defaults (Credit "0") whatever the file holds.
    if (f.Ratio) {
        f.Up = store.ReadInteger(login, keys::UP);
        f.Down = store.ReadInteger(login, keys::DOWN);
        f.TypeRatio = store.ReadInteger(login, keys::TypeRatio);
        f.Credit = store.ReadString(login, keys::Credit, "0");
    }
    return f;
}

void SaveAccountForm(const TAccountStore& store, const std::string& login, const TAccountForm& f) {
    store.Batch([&] {
        // rfind at position 0 is a prefix test. The placeholder, or any text beginning "<<", keeps
        // the stored digest. Any other text, empty included, is digested and stored.
        if (f.Password.rfind("<<", 0) != 0)
            store.WriteString(login, keys::Password, PasswordDigest(f.Password));
        store.WriteBool(login, keys::UserDisable, f.UserDisable);
        store.WriteBool(login, keys::VirtualDir, f.VirtualDir);
        store.WriteInteger(login, keys::TimeOut, f.TimeOut);
        store.WriteInteger(login, keys::MaxSpeed, f.MaxSpeed);
        store.WriteInteger(login, keys::MaxUploadSpeed, f.MaxUploadSpeed);
        store.WriteInteger(login, keys::MaxUser, f.MaxUser);
        store.WriteInteger(login, keys::MaxUserIP, f.MaxUserIP);
        store.WriteString(login, keys::EnterMessage, common::Unquoted(f.EnterMessage));
        store.WriteString(login, keys::ExitMessage, common::Unquoted(f.ExitMessage));
        store.WriteString(login, keys::HomePath, f.HomePath);
        store.ReplaceAccessEntries(login, f.Entries);
        if (f.Ratio) {
            store.WriteString(login, keys::Ratio, "1");
            store.WriteInteger(login, keys::UP, f.Up);
            store.WriteInteger(login, keys::DOWN, f.Down);
            store.WriteInteger(login, keys::TypeRatio, f.TypeRatio);
            store.WriteString(login, keys::Credit, f.Credit);
        } else {
            // With Ratio off, all five ratio keys are removed rather than written as zero.
            for (const char* key :
                 {keys::Ratio, keys::UP, keys::DOWN, keys::TypeRatio, keys::Credit})
                store.DeleteKey(login, key);
        }
        if (f.RequireTls)
            store.WriteBool(login, keys::RequireTls, true);
        else
            store.DeleteKey(login, keys::RequireTls);
    });
}

} // namespace access_control
