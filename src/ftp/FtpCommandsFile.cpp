// File commands without a data connection: DELE, RNFR, RNTO, SIZE, MDTM.
#include "ftp/FtpServer.h"

#include "ftp/DirectoryGuard.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"

#include <ctime>

namespace ftp {

void TFtpServer::CommandDELE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    TDirectoryGuard guard(client);
    const TCheckedPath check = CheckWith(OnValidateDele, client, params);
    if (!check.Allowed)
        answer = "550 Permission denied.";
    else if (params.empty())
        answer = "501 Syntax error in parameter.";
    else if (!common::FileExists(check.Path, client.ActLinks))
        answer = "550 '" + check.Shown + "': no such file or directory.";
    else if (common::DeleteFileAt(check.Path, client.ActLinks))
        answer = "250 File '" + check.Shown + "' deleted.";
    else
        answer = "450 File '" + check.Shown + "' can't be deleted.";
}

void TFtpServer::CommandRNFR(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    // The dispatcher cleared any earlier source: a refused or failed RNFR
    // leaves none.
    TDirectoryGuard guard(client);
    const TCheckedPath check = CheckWith(OnValidateRnFr, client, params);
    if (!check.Allowed) {
        answer = "550 Cannot RNFR.";
    } else if (params.empty()) {
        answer = "501 Syntax error is parameter.";
    } else if (common::AnyEntryExists(check.Path, client.ActLinks)) {
        client.FromFileName = check.Path;
        client.FromFileShown = check.Shown;
        answer = "350 File exists, ready for destination name.";
    } else {
        answer = "550 '" + check.Shown + "': no such file or directory.";
    }
}

void TFtpServer::CommandRNTO(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    // RNTO takes the source named by the command just before it; the
    // dispatcher drops the source after this command, whatever its outcome.
    if (client.FromFileName.empty()) {
        answer = "503 Bad sequence of commands.";
        return;
    }
    TDirectoryGuard guard(client);
    const TCheckedPath check = CheckWith(OnValidateRnTo, client, params);
    const std::string& from = client.FromFileName;
    const std::string& fromShown = client.FromFileShown;
    if (!check.Allowed) {
        answer = "550 Cannot RNTO.";
    } else if (params.empty()) {
        answer = "501 Syntax error in parameter.";
    } else if (!common::FileExists(from, client.ActLinks) &&
               !common::DirectoryExists(from, client.ActLinks)) {
        answer = "550 '" + fromShown + "': No such File or Directory.";
    } else {
        // "Write, then rename over the old one" (temporary-file uploads):
        // a file replaces a file where the account may delete it. A folder
        // is never replaced, nor replaces anything.
        const bool replace = common::FileExists(from, client.ActLinks) &&
                             common::FileExists(check.Path, client.ActLinks) &&
                             MayReplace(client, params, check.Path);
        if (!replace && common::AnyEntryExists(check.Path, client.ActLinks)) {
            answer = "553 '" + check.Shown + "': file already exists.";
            return;
        }
        client.ToFileName = check.Path;
        if (common::RenameEntry(from, client.ToFileName, replace, client.ActLinks))
            answer = "250 File '" + fromShown + "' renamed to '" + check.Shown + "'.";
        else if (common::AnyEntryExists(check.Path, client.ActLinks))
            answer = "553 '" + check.Shown + "': file already exists.";
        else
            answer = "450 File '" + fromShown + "' can't be renamed.";
    }
}

bool TFtpServer::MayReplace(TFtpCtrlSocket& client, const std::string& params,
                            const std::string& target) {
    // The delete check of the same name, which must name the very file the
    // rename check let through.
    TDirectoryGuard guard(client);
    const TCheckedPath deletion = CheckWith(OnValidateDele, client, params);
    return deletion.Allowed && deletion.Path == target;
}

void TFtpServer::CommandSIZE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    TDirectoryGuard guard(client);
    const std::optional<std::string> path = PathAfterHook(client, params);
    if (!path) {
        answer = "550 Command failed: File not found.";
        return;
    }
    if (params.empty()) {
        answer = "501 Syntax error in parameter.";
        return;
    }
    try {
        int64_t size = common::FileSizeOf(*path, client.ActLinks);
        if (size < 0)
            answer = "550 Command failed: File not found.";
        else
            answer = common::Format("213 %lld", static_cast<long long>(size));
    } catch (const std::exception& e) {
        answer = std::string("550 Command failed: ") + Reason(e) + ".";
    }
}

void TFtpServer::CommandMDTM(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    const std::string shown = ClientFilePath(client, params);
    if (params.empty()) {
        answer = "501 Syntax error in MDTM parameter.";
        return;
    }
    const std::string missing = "550 '" + shown + "': no such file or directory.";
    // Before login nothing is visible, so the file system cannot be probed.
    // After it, the host's path hook maps and checks the path as for SIZE.
    if (client.FtpState != ftpcReady) {
        answer = missing;
        return;
    }
    TDirectoryGuard guard(client);
    const std::optional<std::string> checked = PathAfterHook(client, params);
    if (!checked) {
        answer = missing;
        return;
    }
    time_t mtime = 0;
    if (!common::FileExists(*checked, client.ActLinks) ||
        !common::FileTimeOf(*checked, mtime, client.ActLinks)) {
        answer = missing;
        return;
    }
    // The file's own time in UTC, whatever daylight saving says today.
    tm utc{};
    if (!gmtime_r(&mtime, &utc)) {
        answer = "550 Command failed: invalid file time.";
        return;
    }
    answer = common::Format("213 %04d%02d%02d%02d%02d%02d.000", utc.tm_year + 1900, utc.tm_mon + 1,
                            utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

} // namespace ftp
