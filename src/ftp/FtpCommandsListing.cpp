// LIST and NLST: the host's listing, or the engine's own, sent through the
// download path.
#include "ftp/FtpListing.h"
#include "ftp/FtpServer.h"

#include "common/FileSystem.h"

namespace ftp {

void TFtpServer::CommandLIST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    CommandListing(client, params, answer, true);
}

void TFtpServer::CommandNLST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    CommandListing(client, params, answer, false);
}

void TFtpServer::CommandListing(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer,
                                bool detailed) {
    if (client.TransferPending) {
        answer = "425 Data connection already in use.";
        return;
    }
    try {
        client.ReleaseDataStream();
        // Option words ("-la") go; the path after them is listed.
        const TListArgument argument = ParseListArgument(params);
        client.ListHidden = argument.ShowHidden;
        TFtpString dir = SlashToBackslash(HomeRelative(argument.Path));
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
        answer = std::string("451 Failed: ") + e.what() + ".";
    }
}

} // namespace ftp
