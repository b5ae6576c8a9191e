// File commands without a data connection: DELE, RNFR, RNTO, SIZE, MDTM.
#include "ftp/FtpServer.h"

#include "ftp/DirectoryGuard.h"

#include "common/FileSystem.h"
#include "common/TextUtil.h"

#include <ctime>

namespace ftp {

namespace {

// Runs the host's check of a file command and gives the path to act on;
// the client's directory is restored when the command is done.
struct CheckedPath {
    std::string shown; // as first built, for the replies
    std::string path;  // where the command acts
    bool allowed = true;
};

} // namespace

#define BREVANT_CHECK_WITH(event)                                                                  \
    CheckedPath check;                                                                             \
    check.path = ClientFilePath(client, params);                                                   \
    DirectoryGuard guard(client);                                                                  \
    check.shown = check.path;                                                                      \
    {                                                                                              \
        const std::string dirBefore = client.Directory();                                          \
        TFtpString asked = FtpString(check.path);                                                  \
        if (event) event(*this, client, asked, check.allowed);                                     \
        check.path = CheckedFilePath(client, params, check.path, dirBefore);                       \
    }

void TFtpServer::CommandDELE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    BREVANT_CHECK_WITH(OnValidateDele)
    if (!check.allowed)
        answer = "550 Permission denied.";
    else if (params.empty())
        answer = "501 Syntax error in parameter.";
    else if (!common::FileExists(check.path))
        answer = "550 '" + check.shown + "': no such file or directory.";
    else if (common::DeleteFileAt(check.path))
        answer = "250 File '" + check.shown + "' deleted.";
    else
        answer = "450 File '" + check.shown + "' can't be deleted.";
}

void TFtpServer::CommandRNFR(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    BREVANT_CHECK_WITH(OnValidateRnFr)
    if (!check.allowed) {
        answer = "500 Cannot RNFR.";
    } else if (params.empty()) {
        answer = "501 Syntax error is parameter.";
    } else if (common::AnyEntryExists(check.path)) {
        client.FromFileName = check.path;
        answer = "350 File exists, ready for destination name.";
    } else {
        answer = "550 '" + check.shown + "': no such file or directory.";
    }
}

void TFtpServer::CommandRNTO(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    BREVANT_CHECK_WITH(OnValidateRnTo)
    const std::string& from = client.FromFileName;
    if (!check.allowed) {
        answer = "500 Cannot RNTO.";
    } else if (params.empty()) {
        answer = "501 Syntax error in parameter.";
    } else if (!from.empty() && (common::FileExists(from) || common::DirectoryExists(from))) {
        const bool isFile = common::FileExists(from);
        if (isFile ? common::FileExists(check.path) : common::DirectoryExists(check.path)) {
            answer = "553 '" + check.path + "': file already exists.";
        } else {
            client.ToFileName = check.path;
            if (common::RenameEntry(from, client.ToFileName))
                answer = "250 File '" + from + "' renamed to '" + client.ToFileName + "'.";
            else
                answer = "450 File '" + from + "' can't be renamed.";
        }
    } else {
        answer = "550 '" + from + "': No such File or Directory.";
    }
}

void TFtpServer::CommandSIZE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    std::string path = ClientFilePath(client, params);
    DirectoryGuard guard(client);
    const std::string dirBefore = client.Directory();
    TFtpString asked = FtpString(path);
    try {
        if (OnCommandSize) OnCommandSize(*this, client, asked);
    } catch (const EFtpPathRefused&) {
        answer = "550 Command failed: File not found.";
        return;
    }
    path = CheckedFilePath(client, params, path, dirBefore);
    if (params.empty()) {
        answer = "501 Syntax error in parameter.";
        return;
    }
    try {
        int64_t size = common::FileSizeOf(path);
        if (size < 0)
            answer = "550 Command failed: File not found.";
        else
            answer = common::Format("213 %lld", static_cast<long long>(size));
    } catch (const std::exception& e) {
        answer = std::string("550 Command failed: ") + e.what() + ".";
    }
}

void TFtpServer::CommandMDTM(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    std::string path = ClientFilePath(client, params);
    if (params.empty()) {
        answer = "501 Syntax error in MDTM parameter.";
        return;
    }
    const std::string shown = path;
    const std::string missing = "550 '" + shown + "': no such file or directory.";
    // Before login nothing is visible, so the file system cannot be probed.
    // After it, the host's path hook maps and checks the path as for SIZE.
    if (client.FtpState != ftpcReady) {
        answer = missing;
        return;
    }
    DirectoryGuard guard(client);
    const std::string dirBefore = client.Directory();
    TFtpString asked = FtpString(path);
    try {
        if (OnCommandSize) OnCommandSize(*this, client, asked);
    } catch (const EFtpPathRefused&) {
        answer = missing;
        return;
    }
    path = CheckedFilePath(client, params, path, dirBefore);
    time_t mtime = 0;
    if (!common::FileExists(path) || !common::FileTimeOf(path, mtime)) {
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
