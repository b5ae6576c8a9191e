// LIST and NLST: the host's listing, or the engine's own, sent through the
// download path.
#include "ftp/FtpListing.h"
#include "ftp/FtpServer.h"

#include "common/FileSystem.h"
#include "ftp/DirectoryGuard.h"

namespace ftp {

void TFtpServer::CommandLIST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    CommandListing(client, params, answer, true);
}

void TFtpServer::CommandNLST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    CommandListing(client, params, answer, false);
}

void TFtpServer::CommandMLSD(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    CommandListing(client, params, answer, true, true);
}

void TFtpServer::CommandMLST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    const std::string shown = params.empty() ? "." : params;
    const std::string asked = ClientFilePath(client, shown);
    TDirectoryGuard guard(client);
    // The item itself, named as it stands ("*" and "?" are plain characters
    // here), never a folder's content; a folder (a link among them) is
    // found with a trailing slash too.
    auto find = [&](const std::string& name) -> std::optional<common::TSearchRec> {
        const std::optional<std::string> path = PathAfterHook(client, name);
        if (!path) return std::nullopt;
        return common::EntryOf(*path, client.ActLinks);
    };
    std::optional<common::TSearchRec> entry = find(shown);
    if (!entry && shown.back() != '/') entry = find(shown + "/");
    if (!entry) {
        answer = "550 '" + shown + "': no such file or directory.";
        return;
    }
    entry->Name = shown;
    std::string perm;
    if (OnItemPerm)
        OnItemPerm(*this, client, asked, (entry->Attr & common::faDirectory) != 0, perm);
    std::string facts = FormatMachineEntry(*entry, perm);
    facts.resize(facts.size() - 2); // its CR LF
    answer = "250-Listing " + shown + "\r\n " + facts + "\r\n250 End";
}

bool TFtpServer::CheckListedPath(TFtpCtrlSocket& client, const std::string& path, bool folder,
                                 TFtpString& answer) {
    const std::string shown = path.empty() ? "." : path;
    TDirectoryGuard guard(client);
    const std::optional<std::string> real = PathAfterHook(client, path);
    if (real && (folder ? common::DirectoryExists(*real, client.ActLinks)
                        : common::AnyEntryExists(*real, client.ActLinks)))
        return true;
    // A folder listing of a file is a wrong argument; of nothing (or of
    // what the account may not see), a missing one.
    if (real && common::AnyEntryExists(*real, client.ActLinks))
        answer = "501 '" + shown + "': not a directory.";
    else
        answer = "550 '" + shown + "': no such file or directory.";
    return false;
}

void TFtpServer::CommandListing(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer,
                                bool detailed, bool machine) {
    if (client.TransferRunning()) {
        answer = "425 Data connection already in use.";
        return;
    }
    try {
        // Option words ("-la") go; the path after them is listed. MLSD takes
        // a path only, and shows dot-files.
        TListArgument argument = machine ? TListArgument{params, true} : ParseListArgument(params);
        client.ListHidden = argument.ShowHidden;
        client.ListMachine = machine;
        TFtpString dir = SlashToBackslash(HomeRelative(argument.Path));
        // The same path rules as every other command (shares, length).
        if (!dir.empty()) ClientFilePath(client, dir);
        // MLSD names a folder, never a pattern: it lists that folder's
        // content, or answers why it cannot. A plain path (no wildcards)
        // given to LIST or NLST must name something too; a pattern may
        // match nothing.
        const bool pattern = argument.Path.find_first_of("*?") != std::string::npos;
        if ((machine || (!argument.Path.empty() && !pattern)) &&
            !CheckListedPath(client, argument.Path, machine, answer))
            return;
        if (machine && !dir.empty() && dir.back() != '\\') dir += '\\';
        const TFtpCmdType command = detailed || machine ? ftpcLIST : ftpcNLST;
        AcceptTransfer(client,
                       NewTransfer(client, command, MakeListing(client, dir, detailed, machine)));
        client.FilePath.clear();
        answer = "150 Opening data connection for directory list.";
        // Started from the loop, after the 150 has gone out, so a failure
        // to connect is answered after it.
        PostStartSend(client);
    } catch (const std::exception& e) {
        answer = std::string("451 Failed: ") + Reason(e) + ".";
    }
}

std::unique_ptr<common::TStream> TFtpServer::MakeListing(TFtpCtrlSocket& client, TFtpString& dir,
                                                         bool detailed, bool machine) {
    client.Listing.reset();
    if (OnBuildDirectory) OnBuildDirectory(*this, client, dir, detailed);
    // The host's listing, taken over at once: one owner from here on.
    if (client.Listing) return std::move(client.Listing);
    std::string pattern = dir.empty() ? client.Directory() + "*.*" : ClientFilePath(client, dir);
    // A folder named without wildcards lists its content, as clients
    // expect of "LIST dir".
    const bool folder =
        pattern.find_first_of("*?") == std::string::npos && common::DirectoryExists(pattern);
    if (folder && pattern.back() != '\\') pattern += '\\';
    if (!pattern.empty() && pattern.back() == '\\') pattern += "*.*";
    TListStyle style;
    style.Detailed = detailed;
    style.ShowHidden = client.ListHidden;
    style.Machine = machine;
    if (!detailed) style.NamePrefix = NamePrefixOf(dir, folder);
    client.Listing = std::make_unique<common::TMemoryStream>(
        BuildDirectoryListing(pattern, style, time(nullptr)));
    // The host may rewrite the engine's own listing.
    if (OnAlterDirectory) OnAlterDirectory(*this, client, dir, detailed);
    if (client.Listing) client.Listing->Seek(0);
    return std::move(client.Listing);
}

} // namespace ftp
