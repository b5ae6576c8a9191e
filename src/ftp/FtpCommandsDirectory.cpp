// Directory commands: CWD, CDUP, PWD, XPWD, MKD/XMKD, RMD/XRMD.
#include "ftp/FtpServer.h"

#include "ftp/DirectoryGuard.h"

#include "common/FileSystem.h"

namespace ftp {

namespace {

// A 257 reply: the quoted path, then the comment.
std::string Reply257(const std::string& quoted, const std::string& comment) {
    // Nothing separates the two parts, so the comment must start with a blank, as both callers'
    // comments do.
    return "257 " + quoted + comment;
}

} // namespace

// CWD runs in two phases: it sets and checks the new path, then asks the OnChangeDirectory hook. A
// failure in either phase puts back the saved directory, so a refused CWD leaves the client where
// it was.
void TFtpServer::CommandCWD(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                            TFtpString& answer) {
    // This is a plain copy rather than a TDirectoryGuard because a successful CWD must keep the
    // new directory.
    const std::string saved = client.Directory();
    // The path rules refuse what is no path (501); a folder that is
    // missing, a file or closed to the account is refused by the host (550).
    try {
        if (client.LineWasCut) throw EFtpServerException("Path too long");
        // The name as the client wrote it, trailing blanks included: a
        // folder MKD made as "trail " is entered as "trail ".
        client.SetDirectory(SlashToBackslash(HomeRelative(params)));
        // The check runs on a directory that is already set, which is why the catch below must
        // restore it.
        CheckPathLimits(client.Directory());
    } catch (const std::exception& e) {
        client.RestoreDirectory(saved);
        answer = std::string("501 CWD failed. ") + Reason(e);
        return;
    }
    try {
        // SECURITY: without a policy no directory may be entered.
        bool allowed = false;
        // With no hook assigned, allowed stays false, so every CWD ends in 550.
        if (OnChangeDirectory) {
            allowed = true;
            // The hook starts from true and sees the new directory already in place, so a hook
            // that only inspects the path accepts it.
            OnChangeDirectory(*this, client, client.Directory(), allowed);
        }
        if (allowed) {
            answer = "250 CWD command successful. \"" + BackslashToSlash(client.Directory()) +
                     "\" is current directory.";
            return;
        }
        client.RestoreDirectory(saved);
        answer = "550 CWD failed. No permission";
    } catch (const std::exception& e) {
        // An exception in this phase gives 550, not the 501 of the path phase.
        client.RestoreDirectory(saved);
        answer = std::string("550 CWD failed. ") + Reason(e);
    }
}

void TFtpServer::CommandCDUP(TFtpCtrlSocket& client, TFtpString& keyword, TFtpString&,
                             TFtpString& answer) {
    // CDUP is CWD "..", so it passes the same path rules and hook. It uses a named variable
    // because CommandCWD takes a non-const reference.
    TFtpString parent = "..";
    CommandCWD(client, keyword, parent, answer);
}

void TFtpServer::CommandPWD(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // BackslashToSlash turns \pub\docs into /pub/docs before it is quoted.
    answer = Reply257(QuotedPath(BackslashToSlash(client.Directory())), " is current directory.");
}

void TFtpServer::CommandXPWD(TFtpCtrlSocket& client, TFtpString& keyword, TFtpString& params,
                             TFtpString& answer) {
    CommandPWD(client, keyword, params, answer);
}

void TFtpServer::CommandMKD(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                            TFtpString& answer) {
    try {
        // CheckWith may move the client's directory while it checks, and the guard restores it on
        // every exit, exceptions included.
        TDirectoryGuard restore(client);
        const TCheckedPath check = CheckWith(OnMakeDirectory, client, params);
        const std::string& shown = check.Shown;
        // The permission check comes first, so an empty name that the hook refuses gets 550 rather
        // than 501.
        if (!check.Allowed)
            answer = "550 '" + shown + "': can't create directory.";
        else if (params.empty())
            answer = "501 Syntax error in parameter.";
        else if (common::FileExists(check.Path, client.ActLinks))
            answer = "550 '" + shown + "': file or directory already exists.";
        else if (!common::CreateDir(check.Path, client.ActLinks))
            answer = "550 '" + shown + "': can't create directory.";
        else
            answer = Reply257(QuotedPath(BackslashToSlash(shown)), " directory created.");
    } catch (const std::exception& e) {
        // On an exception, the reason text takes the place of the directory name in the reply.
        answer = std::string("550 '") + Reason(e) + "': can't create directory.";
    }
}

void TFtpServer::CommandRMD(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                            TFtpString& answer) {
    TDirectoryGuard restore(client);
    // The guard above undoes any directory change CheckWith makes while validating through
    // OnValidateRmd.
    const TCheckedPath check = CheckWith(OnValidateRmd, client, params);
    const std::string& shown = check.Shown;
    const std::string& path = check.Path;
    // The existence test accepts any entry, so for a non-directory the result of RemoveDir decides
    // the reply.
    if (!check.Allowed)
        answer = "550 Cannot remove directory.";
    else if (params.empty())
        answer = "501 Syntax error in parameter.";
    else if (!common::AnyEntryExists(path, client.ActLinks))
        answer = "550 '" + shown + "': No such Directory.";
    else if (!common::RemoveDir(path, client.ActLinks))
        answer = "550 '" + shown + "': can't remove directory.";
    else
        answer = "250 '" + shown + "': directory removed.";
}

} // namespace ftp
