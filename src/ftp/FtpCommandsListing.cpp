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
    TDirectoryGuard guard(client);
    // The item itself, named without wildcards, never a folder's content; a
    // folder (a link among them) is found with a trailing slash too.
    auto find = [&](const std::string& name) {
        std::vector<common::TSearchRec> found;
        std::optional<std::string> path = PathAfterHook(client, name);
        if (!path) return found;
        std::string item = *path;
        while (item.size() > 3 && item.back() == '\\')
            item.pop_back();
        if (item.find_first_of("*?") == std::string::npos) found = common::FindFiles(item);
        return found;
    };
    std::vector<common::TSearchRec> found = find(shown);
    if (found.empty() && shown.back() != '/') found = find(shown + "/");
    if (found.empty()) {
        answer = "550 '" + shown + "': no such file or directory.";
        return;
    }
    common::TSearchRec entry = found.front();
    entry.Name = shown;
    std::string facts = FormatMachineEntry(entry, "");
    facts.resize(facts.size() - 2); // its CR LF
    answer = "250-Listing " + shown + "\r\n " + facts + "\r\n250 End";
}

void TFtpServer::CommandListing(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer,
                                bool detailed, bool machine) {
    if (client.TransferPending) {
        answer = "425 Data connection already in use.";
        return;
    }
    try {
        client.ReleaseDataStream();
        // Option words ("-la") go; the path after them is listed. MLSD takes
        // a path only, and shows dot-files.
        TListArgument argument = machine ? TListArgument{params, true} : ParseListArgument(params);
        client.ListHidden = argument.ShowHidden;
        client.ListMachine = machine;
        TFtpString dir = SlashToBackslash(HomeRelative(argument.Path));
        // The same path rules as every other command (colons, shares, length).
        if (!dir.empty()) ClientFilePath(client, dir);
        if (OnBuildDirectory) OnBuildDirectory(*this, client, dir, detailed);
        if (!client.DataStream) {
            std::string pattern =
                dir.empty() ? client.Directory() + "*.*" : ClientFilePath(client, dir);
            // A folder named without wildcards lists its content, as clients
            // expect of "LIST dir".
            const bool folder = pattern.find_first_of("*?") == std::string::npos &&
                                common::DirectoryExists(pattern);
            if (folder && pattern.back() != '\\') pattern += '\\';
            if (!pattern.empty() && pattern.back() == '\\') pattern += "*.*";
            TListStyle style;
            style.Detailed = detailed;
            style.ShowHidden = argument.ShowHidden;
            style.Machine = machine;
            if (!detailed) style.NamePrefix = NamePrefixOf(dir, folder);
            auto stream = std::make_unique<common::TMemoryStream>(
                BuildDirectoryListing(pattern, style, time(nullptr)));
            client.OwnedStream = std::move(stream);
            client.DataStream = client.OwnedStream.get();
            client.HasOpenedFile = true;
            if (OnAlterDirectory) OnAlterDirectory(*this, client, dir, detailed);
            if (client.DataStream) client.DataStream->Seek(0);
        }
        client.FilePath.clear();
        answer = "150 Opening data connection for directory list.";
        // Started from the loop, after the 150 has gone out, so a failure
        // to connect is answered after it.
        BeginTransfer(client);
        PostStartSend(client);
    } catch (const std::exception& e) {
        answer = std::string("451 Failed: ") + Reason(e) + ".";
    }
}

} // namespace ftp
