// Data connections: PORT, PASV, REST, ABOR, and making the session's one
// data socket connect (actively or passively) for a transfer.
#include "ftp/FtpServer.h"

#include "common/Clock.h"
#include "common/FileSystem.h"
#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "ftp/TransferParts.h"
#include "net/SocketErrors.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ftp {

namespace {

// The number reader of PORT: digits, blanks, then a comma or the end.
int GetInteger(const std::string& text, size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        if (value > 1000000) throw EFtpServerException("GetInteger: number too large");
        ++at;
    }
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at < text.size()) {
        if (text[at] != ',') throw EFtpServerException("GetInteger: unexpected char");
        ++at;
    }
    return static_cast<int>(value);
}

} // namespace

// ---- PORT, PASV, REST -------------------------------------------------------

void TFtpServer::CommandPORT(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    if (client.EpsvAll) {
        answer = "501 PORT not allowed after EPSV ALL.";
        return;
    }
    try {
        size_t at = 0;
        int n[6];
        for (int& v : n)
            v = GetInteger(params, at);
        for (int i = 0; i < 4; ++i)
            if (n[i] > 255) throw EFtpServerException("bad address");
        if (n[4] > 255 || n[5] > 255) throw EFtpServerException("bad port");
        std::string addr = common::Format("%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
        if (!SetActiveTarget(client, addr, n[4] * 256 + n[5])) throw EFtpServerException("refused");
        answer = "200 Port command successful.";
    } catch (const std::exception&) {
        answer = "501 Invalid PORT command.";
    }
}

bool TFtpServer::SetActiveTarget(TFtpCtrlSocket& client, const std::string& addr, int port) {
    // SECURITY: no FTP bounce. Data goes only to the client's own address,
    // never to a privileged port of it.
    if (addr != client.PeerAddr() || port < 1024 || port > 65535) return false;
    client.DataAddr = addr;
    client.DataPort = std::to_string(port);
    // The last of PORT and PASV decides: a passive set-up goes.
    if (client.DataChannel && client.DataChannel->PassiveSetUp()) client.DataChannel->Reset();
    return true;
}

bool TFtpServer::PassiveIPv4(TFtpCtrlSocket& client, uint32_t& address) {
    net::TSockAddr local;
    if (client.LocalAddress(local) != 0) throw EFtpServerException("cannot read local address");
    // An IPv6 client could not reach an IPv4 data port, whatever is announced.
    if (local.IsV6() && !local.IsV4Mapped()) return false;
    in_addr announced{};
    const std::string text = PassiveAddress.empty() ? local.Text() : PassiveAddress;
    if (inet_pton(AF_INET, text.c_str(), &announced) != 1) return false;
    address = ntohl(announced.s_addr);
    return true;
}

void TFtpServer::OpenPassive(TFtpCtrlSocket& client, int& port) {
    TDataChannel& channel = ChannelOf(client);
    // The data listener takes the control connection's family: an IPv6
    // client connects to an IPv6 port, an IPv4 one (also through an IPv6
    // listener) to an IPv4 port.
    net::TSockAddr local;
    if (client.LocalAddress(local) != 0) throw EFtpServerException("cannot read local address");
    const bool v6 = local.IsV6() && !local.IsV4Mapped();
    // SECURITY: the data port listens on the address the client reached, not
    // on every interface (a server bound to loopback stays on loopback). A
    // link-local IPv6 address cannot be named without its scope: any address.
    const std::string bindTo =
        v6 && IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(local.Raw())->sin6_addr)
            ? "::"
            : local.Text();
    // The first free port of the range from a random start (so parallel
    // sessions rarely race for the same one). Without a range, a few random
    // ports of the system's ephemeral range, then any port: each transfer
    // leaves its port in TIME_WAIT here (the server closes first), and the
    // system's own choice of "any port" slows to a crawl, then fails, once
    // tens of thousands are, where a named port is taken over at once.
    const bool ranged = PassivePortMin > 0 && PassivePortMax >= PassivePortMin;
    constexpr int kRandomTries = 8, kEphemeralLow = 32768, kEphemeralHigh = 60999;
    const int count = ranged ? PassivePortMax - PassivePortMin + 1 : kRandomTries + 1;
    const int first = ranged ? static_cast<int>(common::TickCount() % count) : 0;
    std::uniform_int_distribution<int> ephemeral(kEphemeralLow, kEphemeralHigh);
    for (int i = 0; i < count; ++i) {
        const int chosen = ranged             ? PassivePortMin + (first + i) % count
                           : i < kRandomTries ? ephemeral(passivePicker_)
                                              : 0;
        if (!channel.Listen(bindTo, chosen, client.PeerAddr())) continue; // taken
        port = channel.ListeningPort();
        return;
    }
    throw EFtpNoPassivePort("no passive port free");
}

void TFtpServer::CommandPASV(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // A new data socket would cut off the transfer that is running.
    if (client.TransferRunning()) {
        answer = kTransferBusy;
        return;
    }
    if (client.EpsvAll) {
        answer = "501 PASV not allowed after EPSV ALL.";
        return;
    }
    answer = PassiveReply(client, false);
}

std::string TFtpServer::PassiveReply(TFtpCtrlSocket& client, bool extended) {
    try {
        uint32_t a = 0;
        // PASV names an IPv4 address: a client on IPv6 needs EPSV.
        if (!extended && !PassiveIPv4(client, a))
            return "425 Can't open passive connection: use EPSV on IPv6.";
        int port = 0;
        OpenPassive(client, port);
        if (extended) return common::Format("229 Entering Extended Passive Mode (|||%d|)", port);
        return common::Format("227 Entering Passive Mode (%u,%u,%u,%u,%d,%d).", a >> 24,
                              (a >> 16) & 255, (a >> 8) & 255, a & 255, port / 256, port % 256);
    } catch (const EFtpNoPassivePort&) {
        return "425 Can't open passive connection.";
    } catch (const std::exception& e) {
        if (client.DataChannel) client.DataChannel->Reset();
        return std::string("500 ") + (extended ? "EPSV" : "PASV") + " exception: '" + Reason(e) +
               "'.";
    }
}

void TFtpServer::CommandREST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    int64_t pos = 0;
    client.RestartPos = 0;
    if (!common::TryParseInt64(params, pos)) {
        answer = "501 Syntax error in parameter: '" + params + "' is not a valid integer value.";
    } else if (pos < 0) {
        answer = "501 Syntax error in parameter: '" + params + "' is a negative offset.";
    } else if (pos == 0) {
        answer = "350 Restarting at 0.";
    } else if (!client.BinaryMode) {
        // In ASCII mode bytes on the wire are not bytes on disk: an offset
        // could mean either.
        answer = "504 REST not supported in ASCII mode; use TYPE I.";
    } else {
        client.RestartPos = pos;
        answer = common::Format("350 REST supported. Ready to resume at byte offset %lld.",
                                static_cast<long long>(pos));
    }
}

// ---- the data channel and its transfers ------------------------------------------

TDataChannel& TFtpServer::ChannelOf(TFtpCtrlSocket& client) {
    if (client.DataChannel) return *client.DataChannel;
    TFtpCtrlSocket* c = &client;
    TDataChannel::TEvents events;
    events.Connected = [this, c] { TransferConnected(*c); };
    events.Readable = [this, c] { TransferReadable(*c); };
    events.Drained = [this, c](uint16_t error) { TransferDrained(*c, error); };
    events.Ended = [this, c] { TransferEnded(*c); };
    events.Fault = [this, c](const std::string& fault) {
        if (OnFault) OnFault(*this, *c, fault);
    };
    client.DataChannel = std::make_unique<TDataChannel>(
        loop_, "DataWSocket" + std::to_string(client.ID), std::move(events));
    return *client.DataChannel;
}

std::unique_ptr<TTransfer> TFtpServer::NewTransfer(TFtpCtrlSocket& client, TFtpCmdType command,
                                                   std::unique_ptr<common::TStream> stream) {
    auto transfer = std::make_unique<TTransfer>();
    transfer->Command = command;
    transfer->Kind = TransferKindOf(command);
    transfer->Serial = ++client.TransferSerial;
    transfer->Stream = std::move(stream);
    // Files move in the type set when their command came; listings are
    // text with CR LF already.
    transfer->Ascii = !client.BinaryMode && transfer->Kind != TTransferKind::Listing;
    // The cap the host's check set for this command; listings are never capped.
    if (transfer->Kind != TTransferKind::Listing) transfer->RateLimit = client.RateLimit;
    client.RateLimit = 0;
    return transfer;
}

void TFtpServer::AcceptTransfer(TFtpCtrlSocket& client, std::unique_ptr<TTransfer> transfer) {
    client.SetAbortingTransfer(false);
    client.TransferError = "Transfer Ok";
    ChannelOf(client).Attach(std::move(transfer));
}

bool TFtpServer::DataPathKnown(const TFtpCtrlSocket& client) {
    return !client.DataAddr.empty() || (client.DataChannel && client.DataChannel->PassiveSetUp());
}

void TFtpServer::StartTransfer(TFtpCtrlSocket& client) {
    TDataChannel& channel = ChannelOf(client);
    const TTransfer* transfer = channel.Transfer();
    if (!transfer) return;
    TActiveTarget active{client.DataAddr, client.DataPort, {}, transfer->Command != ftpcAPPE};
    net::TSockAddr local;
    if (client.LocalAddress(local) == 0) active.LocalAddress = local.Text();
    channel.Protect(DataProtection(client));
    channel.Start(active);
}

void TFtpServer::TransferConnected(TFtpCtrlSocket& client) {
    TDataChannel& channel = *client.DataChannel;
    TTransfer& transfer = *channel.Transfer();
    transfer.ActivityTick = common::TickCount();
    transfer.Connected = true;
    if (transfer.Kind != TTransferKind::Listing) {
        // Paced from its first byte under the caps in force now.
        TRatePool& pool = transfer.Uploads() ? UploadRate : DownloadRate;
        if (transfer.RateLimit > 0 || pool.Rate() > 0)
            transfer.Pace = std::make_unique<TTransferPace>(loop_, transfer.RateLimit, &pool,
                                                            transfer.ActivityTick);
    }
    if (transfer.Uploads()) {
        if (OnStorSessionConnected) OnStorSessionConnected(*this, client, channel.Socket(), 0);
        return;
    }
    if (OnRetrSessionConnected) OnRetrSessionConnected(*this, client, channel.Socket(), 0);
    if (channel.Transfer() == &transfer && !client.AbortingTransfer())
        SendNextChunk(client, transfer);
}

void TFtpServer::TransferEnded(TFtpCtrlSocket& client) {
    TDataChannel& channel = *client.DataChannel;
    TTransfer& transfer = *channel.Transfer();
    if (transfer.Uploads())
        UploadEnded(client, transfer);
    else
        DownloadEnded(client, transfer);
    const std::unique_ptr<TTransfer> done = channel.TakeTransfer();
    client.RestartPos = 0;
    client.DataPort = "ftp-data";
    CloseIfQuitPending(client, *done);
}

std::string TFtpServer::FailedTransferReply(const TFtpCtrlSocket& client,
                                            const TTransfer& transfer) {
    switch (transfer.End) {
    case TTransferEnd::Complete:
        return {};
    case TTransferEnd::NoConnection:
        if (transfer.LostError == net::WSAETLSNOTREUSED)
            return "522 Data connection refused: it must resume the control connection's TLS "
                   "session.";
        if (transfer.LostError == net::WSAETLSHANDSHAKE)
            return "425 Can't open data connection: its TLS handshake failed.";
        return "425 Can't open data connection.";
    case TTransferEnd::Aborted:
        return "426 Connection closed; " + client.TransferError + ".";
    case TTransferEnd::ConnectionLost:
        break;
    }
    // A transfer cut short (aborted, lost, timed out) is a 426, either way.
    if (client.AbortingTransfer()) return "426 Connection closed; " + client.TransferError + ".";
    return "426 Connection closed; transfer aborted. Error #" + std::to_string(transfer.LostError);
}

void TFtpServer::CloseIfQuitPending(TFtpCtrlSocket& client, const TTransfer& transfer) {
    if (!transfer.QuitAfter) return;
    SendAnswer(client, "221 Goodbye!");
    PostCloseRequest(client);
}

void TFtpServer::FailTransfer(TFtpCtrlSocket& client, const std::string& reason) {
    if (!client.TransferRunning() || client.AbortingTransfer()) return;
    client.TransferError = reason;
    client.SetAbortingTransfer(true);
    PostAbortTransfer(client);
}

void TFtpServer::CheckDataTimeOuts(int64_t now) {
    if (DataTimeOut <= 0) return;
    const int64_t limit = static_cast<int64_t>(DataTimeOut) * 1000;
    for (size_t i = 0; i < clients_.size(); ++i) {
        TFtpCtrlSocket& client = *clients_[i];
        TDataChannel* channel = client.DataChannel.get();
        if (!channel) continue;
        const TTransfer* transfer = channel->Transfer();
        if (!transfer) {
            // A passive port opened and never used is given back, so no
            // client holds the range.
            if (channel->PassiveSetUp() && now - channel->SetUpTick() > limit) channel->Reset();
            continue;
        }
        if (now - transfer->ActivityTick <= limit) continue;
        const TDataState state = channel->State();
        if (state == TDataState::Transferring || state == TDataState::Closing) {
            // Connected but silent: the close that follows answers 426.
            FailTransfer(client, "Data connection timed out");
        } else {
            channel->Abort(TTransferEnd::NoConnection);
        }
    }
}

// ---- ABOR -----------------------------------------------------------------

bool TFtpServer::AbortTransfer(TFtpCtrlSocket& client, const std::string& reason) {
    if (!client.TransferRunning()) return false;
    client.TransferError = reason;
    client.SetAbortingTransfer(true);
    // Its 426 goes out before this returns.
    client.DataChannel->Abort(TTransferEnd::Aborted);
    return true;
}

void TFtpServer::CommandABOR(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // A running transfer, or one still waiting for its data connection,
    // ends with its aborted reply before this one.
    if (AbortTransfer(client, "ABORT requested by client")) {
        // The transfer's 426 went first; this closes the exchange.
        answer = "226 ABOR command successful.";
        return;
    }
    // No transfer: an idle data connection is closed all the same (a
    // passive listener stays for the next transfer).
    if (client.DataChannel && client.DataChannel->State() == TDataState::PassiveAccepted)
        client.DataChannel->Reset();
    answer = "225 ABOR command successful.";
}

} // namespace ftp
