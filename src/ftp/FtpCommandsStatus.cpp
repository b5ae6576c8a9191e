// STAT: the state of the session, or the listing of a path sent over the
// control connection (RFC 959).
#include "ftp/FtpListing.h"
#include "ftp/FtpServer.h"

#include "common/TextUtil.h"

namespace ftp {

namespace {

// The data connection as STAT reports it.
std::string DataConnectionState(const TFtpCtrlSocket& client) {
    if (client.TransferPending && client.DataSessionActive)
        return common::Format("Data connection open: a transfer is running, %lld bytes so far",
                              static_cast<long long>(client.ByteCount));
    if (client.TransferPending) return "Waiting for the data connection of a transfer";
    if (client.PassiveMode) return "Passive mode: listening for the data connection";
    return "No data connection";
}

// SECURITY: the lines of a listing as lines of a multi-line reply. Names on
// disk may hold any byte: a CR or LF in one would end the line early, and
// the next one could pose as the reply's last line. Each line starts with a
// blank, so none looks like a reply code.
std::string AsReplyLines(const std::string& listing) {
    std::string lines;
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find("\r\n", start);
        if (end == std::string::npos) end = listing.size();
        std::string line = listing.substr(start, end - start);
        for (auto& c : line)
            if (common::IsControlByte(c)) c = '?';
        lines += " " + line + "\r\n";
        start = end + 2;
    }
    return lines;
}

} // namespace

void TFtpServer::CommandSTAT(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    if (params.empty()) {
        answer = SessionStatus(client);
        return;
    }
    // The listing is built where a running transfer keeps its stream.
    if (client.TransferPending) {
        answer = "450 STAT of a path waits until the transfer ends.";
        return;
    }
    try {
        PathStatus(client, params, answer);
    } catch (const std::exception& e) {
        answer = std::string("450 Failed: ") + Reason(e) + ".";
    }
}

std::string TFtpServer::SessionStatus(TFtpCtrlSocket& client) {
    return "211-Status of this session:\r\n Connected from " + client.PeerAddr() +
           "\r\n Logged in as " + client.UserName +
           "\r\n TYPE: " + (client.BinaryMode ? "BINARY" : "ASCII") + "\r\n " +
           DataConnectionState(client) + "\r\n211 End of status";
}

void TFtpServer::PathStatus(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer) {
    const TListArgument argument = ParseListArgument(params);
    TFtpString dir = SlashToBackslash(HomeRelative(argument.Path));
    if (!dir.empty()) ClientFilePath(client, dir); // the path rules and limits
    // As for LIST: a plain path must name something the account may see.
    if (!argument.Path.empty() && argument.Path.find_first_of("*?") == std::string::npos &&
        !CheckListedPath(client, argument.Path, false, answer))
        return;
    client.ReleaseDataStream();
    client.ListHidden = argument.ShowHidden;
    client.ListMachine = false;
    // The listing LIST would send, read and let go at once. Over the
    // control connection it is cut at a size a reply may have: a folder of
    // any size costs no more.
    constexpr size_t kMaxStatusListing = 256 * 1024;
    const int32_t userData = client.UserData;
    std::string listing;
    bool cut = false;
    try {
        MakeListing(client, dir, true, false);
        char block[16384];
        for (int64_t n;
             client.DataStream && (n = client.DataStream->Read(block, sizeof block)) > 0;) {
            listing.append(block, static_cast<size_t>(n));
            if (listing.size() >= kMaxStatusListing) {
                listing.resize(listing.rfind('\n', kMaxStatusListing) + 1);
                cut = true;
                break;
            }
        }
    } catch (...) {
        client.ReleaseDataStream();
        client.UserData = userData;
        throw;
    }
    client.ReleaseDataStream();
    client.UserData = userData;
    if (cut) listing += "(more: list it with LIST)\r\n";
    answer =
        "213-Status of " + argument.Path + ":\r\n" + AsReplyLines(listing) + "213 End of status";
}

} // namespace ftp
