/*
 * Runs the two account tools without the window. RunPasswd validates the login, asks the account
 * store whether the account exists, and builds a new account's form from --home and --rights
 * through NewAccountForm and FlagString. It then reads the password and writes either the digest
 * alone or the whole form. RunListUsers reads each account's home, disabled flag and totals into a
 * table padded to its column widths. Every failure becomes a message on `err` and exit code 1;
 * success returns 0.
 */
#include "app/AccountTool.h"

#include "access/AccessEntry.h"
#include "access/AccountForm.h"
#include "access/AccountKeys.h"
#include "access/AccountStore.h"
#include "access/PasswordDigest.h"
#include "common/IniFile.h"
#include "common/TextUtil.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

namespace fs = std::filesystem;
using access_control::TAccountStore;

// Turns the terminal's echo off for its life.
class TEchoOff {
  public:
    // When standard input is no terminal, tcgetattr fails and active_ stays false, so nothing is
    // changed or restored. TCSAFLUSH drops input typed before the switch, so that input cannot
    // become part of the password.
    TEchoOff() {
        if (tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios quiet = saved_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active_ = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    // Restores the saved settings only when they were changed, so a failed switch leaves the
    // terminal as it was.
    ~TEchoOff() {
        if (active_) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    TEchoOff(const TEchoOff&) = delete;
    TEchoOff& operator=(const TEchoOff&) = delete;

  private:
    termios saved_{};
    bool active_ = false;
};

// Strips one trailing carriage return, so a line ending in CR LF gives the same text as one ending
// in LF. Returns false at the end of input.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The password, or false with a message on `err`.
bool ReadPassword(const std::string& login, std::istream& in, std::ostream& err,
                  std::string& password) {
    // Piped input gets one line and no confirmation, so a script can set a password; no prompt is
    // written to `err`.
    if (!isatty(STDIN_FILENO)) {
        if (ReadLine(in, password)) return true;
        err << "--passwd: no password line on standard input" << std::endl;
        return false;
    }
    std::string again;
    bool read;
    {
        TEchoOff quiet;
        err << "New password for " << login << ": " << std::flush;
        read = ReadLine(in, password);
        err << "\nThe same password again: " << std::flush;
        read = read && ReadLine(in, again);
        // This newline stands in for the one the user's Enter did not echo.
        err << std::endl;
    }
    if (!read)
        err << "--passwd: no password given" << std::endl;
    else if (password != again)
        err << "--passwd: the two passwords differ" << std::endl;
    // Both lines must be read and equal. An empty password passes here and is refused by the
    // caller.
    return read && password == again;
}

// A new account's form: the home as an absolute local path, with one access
// entry granting the rights there and below.
bool NewAccountForm(const TPasswdRequest& request, access_control::TAccountForm& form,
                    std::ostream& err) {
    // A new account cannot be written without a home, because its one access entry is built from
    // it.
    if (request.Home.empty()) {
        err << "--passwd: " << request.Login << " is a new account: give its home with --home DIR"
            << std::endl;
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(request.Home, ec)) {
        err << "--home: no folder " << request.Home << std::endl;
        return false;
    }
    std::string error;
    // No --rights means "DS". An unknown letter or V empties the result, and its error is shown.
    const std::string flags = FlagString(request.Rights.empty() ? "DS" : request.Rights, error);
    if (flags.empty()) {
        err << "--rights: " << error << std::endl;
        return false;
    }
    // A relative --home is resolved against the working directory and made lexically normal
    // ("a/./b/.." becomes ".../a/"). The '|' test matters because the entry below joins the path,
    // the flags and an empty field with '|'.
    std::string home = fs::absolute(request.Home, ec).lexically_normal().string();
    if (home.find('|') != std::string::npos) {
        err << "--home: a folder whose path holds \"|\" cannot be an access entry" << std::endl;
        return false;
    }
    // The form's home and its single entry both end with '/'.
    if (home.back() != '/') home += '/';
    form.HomePath = home;
    form.Entries = {home + "|" + flags + "|"};
    return true;
}

// Shown on a terminal without control bytes.
std::string Printable(std::string text) {
    // Bytes that IsControlByte flags become '?', so a login or home read from users.ini cannot
    // send control sequences to the terminal.
    std::replace_if(text.begin(), text.end(), common::IsControlByte, '?');
    return text;
}

} // namespace

// Each letter, in either case, is written at the position it has in kFlagLetters; a repeated
// letter writes the same position again. Example: "ds" is uppercased and sets the positions of D
// and S, while every other position stays '_'. The error quotes the character as it was typed.
std::string FlagString(const std::string& letters, std::string& error) {
    std::string flags(access_control::kFlagStringLength, '_');
    const std::string known = access_control::kFlagLetters;
    for (char c : letters) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const size_t at = known.find(letter);
        if (at == std::string::npos) {
            error = std::string("\"") + c + "\" is no right (rights: " + known + ")";
            return "";
        }
        if (letter == access_control::rights::VirtualLink) {
            error = "a home entry cannot be a virtual link (V)";
            return "";
        }
        flags[at] = letter;
    }
    return flags;
}

// All checks run before the password is asked, so a bad or anonymous login, --home or --rights
// given for an existing account, or a bad new home fails without a prompt.
int RunPasswd(const std::string& configDir, const TPasswdRequest& request, std::istream& in,
              std::ostream& out, std::ostream& err) {
    const std::string problem = access_control::LoginNameProblem(request.Login);
    if (!problem.empty()) {
        err << "--passwd: " << problem << std::endl;
        return 1;
    }
    if (access_control::IsAnonymousLogin(request.Login)) {
        err << "--passwd: the anonymous account takes any password; it has none to set"
            << std::endl;
        return 1;
    }
    const TAccountStore store(access_control::UsersIniPath(configDir));
    // Existence decides the path. An existing account only has its Password key written with the
    // digest; a new account is written as a full form.
    const bool exists = store.Exists(request.Login);
    access_control::TAccountForm form;
    if (exists && (!request.Home.empty() || !request.Rights.empty())) {
        err << "--passwd: " << request.Login
            << " exists: --home and --rights apply to a new account only" << std::endl;
        return 1;
    }
    if (!exists && !NewAccountForm(request, form, err)) return 1;
    std::string password;
    if (!ReadPassword(request.Login, in, err, password)) return 1;
    if (password.empty()) {
        err << "--passwd: an empty password is refused" << std::endl;
        return 1;
    }
    // Store errors arrive as exceptions and become a message and exit code 1.
    try {
        if (exists) {
            store.WriteString(request.Login, access_control::keys::Password,
                              access_control::PasswordDigest(password));
            out << "Password of " << request.Login << " set." << std::endl;
        } else {
            form.Password = password;
            access_control::SaveAccountForm(store, request.Login, form);
            out << "Account " << request.Login << " created with the home " << form.HomePath
                << "; its password is set." << std::endl;
        }
    } catch (const std::exception& e) {
        err << e.what() << std::endl;
        return 1;
    }
    return 0;
}

int RunListUsers(const std::string& configDir, std::ostream& out, std::ostream& err) {
    const TAccountStore store(access_control::UsersIniPath(configDir));
    std::error_code ec;
    // A missing or unreadable users.ini is an error, not an empty list.
    if (!fs::exists(store.FileName(), ec) || !store.Readable()) {
        err << "Cannot read " << store.FileName() << std::endl;
        return 1;
    }
    // The header row counts toward the widths, so each column is at least as wide as its title.
    std::vector<std::vector<std::string>> rows{
        {"LOGIN", "HOME", "DISABLED", "DOWNLOADED", "UPLOADED"}};
    for (const auto& login : store.Logins())
        rows.push_back({Printable(login),
                        Printable(store.ReadString(login, access_control::keys::HomePath)),
                        store.ReadBool(login, access_control::keys::UserDisable) ? "yes" : "no",
                        std::to_string(store.ReadTotal(login, access_control::tkDownload)),
                        std::to_string(store.ReadTotal(login, access_control::tkUpload))});
    std::vector<size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows)
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    // Every column but the last is padded to its width plus two spaces. Example: LOGIN is 5 wide,
    // so the login "bob" gets 5 - 3 + 2 = 4 spaces after it; the last column gets no trailing
    // spaces.
    for (const auto& row : rows) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i] + std::string(widths[i] - row[i].size() + 2, ' ')
                                       : row[i];
        out << line << "\n";
    }
    out << std::flush;
    return 0;
}

} // namespace app
