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
    client.PassiveFailed = false;
    return true;
}

bool TFtpServer::PassiveIPv4(TFtpCtrlSocket& client, uint32_t& address) {
    net::TSockAddr local;
    if (client.GetSockName(local) != 0) throw EFtpServerException("cannot read local address");
    // An IPv6 client could not reach an IPv4 data port, whatever is announced.
    if (local.IsV6() && !local.IsV4Mapped()) return false;
    in_addr announced{};
    const std::string text = PassiveAddress.empty() ? local.Text() : PassiveAddress;
    if (inet_pton(AF_INET, text.c_str(), &announced) != 1) return false;
    address = ntohl(announced.s_addr);
    return true;
}

void TFtpServer::OpenPassive(TFtpCtrlSocket& client, int& port) {
    net::TWSocket& data = client.Data();
    // The data listener takes the control connection's family: an IPv6
    // client connects to an IPv6 port, an IPv4 one (also through an IPv6
    // listener) to an IPv4 port.
    net::TSockAddr local;
    if (client.GetSockName(local) != 0) throw EFtpServerException("cannot read local address");
    const bool v6 = local.IsV6() && !local.IsV4Mapped();
    // SECURITY: the data port listens on the address the client reached, not
    // on every interface (a server bound to loopback stays on loopback). A
    // link-local IPv6 address cannot be named without its scope: any address.
    const std::string bindTo = v6 && IN6_IS_ADDR_LINKLOCAL(
                                         &reinterpret_cast<const sockaddr_in6*>(local.Raw())->sin6_addr)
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
        data.OnSessionClosed = nullptr;
        data.Close();
        data.SetAddr(bindTo);
        const int chosen = ranged             ? PassivePortMin + (first + i) % count
                           : i < kRandomTries ? ephemeral(passivePicker_)
                                              : 0;
        data.SetPort(std::to_string(chosen));
        data.SetProto("tcp");
        data.OnSessionAvailable = [this, &client](net::TCustomWSocket&, uint16_t) {
            DataPassiveAccept(client);
        };
        data.OnSessionConnected = nullptr;
        data.OnDataAvailable = nullptr;
        data.OnDataSent = nullptr;
        data.ComponentOptions = net::wsoNoReceiveLoop | net::wsoTcpNoDelay;
        try {
            data.Listen();
        } catch (const net::ESocketException&) {
            if (!ranged && chosen == 0) throw;
            continue; // taken: the next port
        }
        net::TSockAddr bound;
        data.GetSockName(bound);
        port = bound.Port();
        client.PassiveMode = true;
        client.PassiveStart = false;
        client.PassiveConnected = false;
        client.PassiveFailed = false;
        client.DataActivityTick = common::TickCount();
        return;
    }
    throw EFtpNoPassivePort("no passive port free");
}

void TFtpServer::CommandPASV(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // A new data socket would cut off the transfer that is running.
    if (client.TransferPending) {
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
        try {
            client.Data().Close();
        } catch (...) {
        }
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

// ---- starting data connections ------------------------------------------------

void TFtpServer::AttachDataHandlers(TFtpCtrlSocket& client, bool upload) {
    net::TWSocket& data = client.Data();
    TFtpCtrlSocket* c = &client;
    data.BufSize = kChunkSize;
    if (data.Paused()) data.Resume();
    if (upload) {
        data.OnSessionConnected = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataStorConnected(*c, e);
        };
        data.OnSessionClosed = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataStorClosed(*c, e);
        };
        data.OnDataAvailable = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataStorAvailable(*c, e);
        };
        data.OnDataSent = nullptr;
        data.OnSendData = nullptr;
    } else {
        data.OnSessionConnected = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataRetrConnected(*c, e);
        };
        data.OnSessionClosed = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataRetrClosed(*c, e);
        };
        data.OnDataSent = [this, c](net::TCustomWSocket&, uint16_t e) { DataRetrDataSent(*c, e); };
        data.OnDataAvailable = nullptr;
        // Every send that moved bytes shows the transfer is alive, however
        // slowly a large chunk drains.
        data.OnSendData = [c](net::TCustomWSocket&, int) {
            c->DataActivityTick = common::TickCount();
        };
    }
}

void TFtpServer::DataPassiveAccept(TFtpCtrlSocket& client) {
    net::TWSocket& data = client.Data();
    // A failed accept (the connection was reset while queued, or no
    // descriptor is left) is reported here, not thrown into the loop.
    data.OnError = [](net::TCustomWSocket&) {};
    net::TSockAddr peer;
    const int handle = data.Accept(peer);
    data.OnError = nullptr;
    if (handle < 0) {
        PassiveConnectionFailed(client);
        return;
    }
    // SECURITY: only the client itself may take the transfer (no stolen or
    // injected data); another address's connection is closed unheard.
    if (peer.Text() != client.PeerAddr()) {
        ::close(handle);
        return;
    }
    // The client's connection, reset before it could be taken: the
    // transfer has no data connection.
    net::TSockAddr still;
    if (getpeername(handle, still.Raw(), &still.length) != 0) {
        ::close(handle);
        PassiveConnectionFailed(client);
        return;
    }
    data.OnSessionClosed = nullptr;
    data.Close();
    const bool waiting = client.PassiveStart;
    if (waiting) {
        AttachDataHandlers(client, IsUploadCommand(client.TransferCommand));
    } else {
        data.OnSessionConnected = nullptr;
        data.OnDataAvailable = nullptr;
        data.OnDataSent = nullptr;
    }
    data.LingerOnOff = net::wsLingerOff;
    data.LingerTimeout = 0;
    // Connected before its transfer command: hold its data (and its close)
    // until a command takes it over; no earlier transfer may. Paused before
    // it takes the handle, it is not watched until then.
    if (!waiting) data.Pause();
    data.SetHSocket(handle, true);
    client.PassiveConnected = true;
    if (waiting) data.OnSessionConnected(data, 0);
}

void TFtpServer::PassiveConnectionFailed(TFtpCtrlSocket& client) {
    net::TWSocket& data = client.Data();
    data.OnSessionClosed = nullptr;
    data.Close();
    client.PassiveMode = false;
    client.PassiveConnected = false;
    if (client.PassiveStart) {
        // A transfer is waiting for this connection: it ends now with 425.
        client.DataConnectFailed = true;
        EndWaitingTransfer(client);
    } else {
        // The next transfer command finds no data connection to use.
        client.PassiveFailed = true;
    }
}

void TFtpServer::BeginTransfer(TFtpCtrlSocket& client) {
    client.TransferPending = true;
    client.TransferCommand = client.CurrentCommand;
    // Files move in the type set when their command came; listings are
    // text with CR LF already.
    const TFtpCmdType command = client.TransferCommand;
    client.TransferAscii = !client.BinaryMode && (command == ftpcRETR || IsUploadCommand(command));
    client.AsciiOut.Reset();
    client.AsciiIn.Reset();
    client.DataActivityTick = common::TickCount();
    ++client.TransferSerial;
}

void TFtpServer::CheckDataTimeOuts(int64_t now) {
    if (DataTimeOut <= 0) return;
    const int64_t limit = static_cast<int64_t>(DataTimeOut) * 1000;
    for (size_t i = 0; i < clients_.size(); ++i) {
        TFtpCtrlSocket& client = *clients_[i];
        if (now - client.DataActivityTick <= limit) continue;
        if (!client.TransferPending) {
            // A passive port opened and never used is given back, so no
            // client holds the range.
            if (client.PassiveMode && client.DataSocket &&
                client.DataSocket->State() != net::wsClosed) {
                client.DataSocket->OnSessionClosed = nullptr;
                client.DataSocket->Close();
                client.PassiveMode = false;
                client.PassiveConnected = false;
            }
            continue;
        }
        if (client.DataSessionActive) {
            // Connected but silent: the close that follows answers 426.
            if (!client.AbortingTransfer()) FailTransfer(client, "Data connection timed out");
        } else {
            client.DataConnectFailed = true;
            EndWaitingTransfer(client);
        }
    }
}

void TFtpServer::TransferDidNotStart(TFtpCtrlSocket& client, bool upload) {
    client.ReleaseDataStream();
    client.RestartPos = 0;
    client.ByteCount = 0;
    // The host's check counted on a transfer; a failed end tells it that
    // none will run.
    net::TWSocket& data = client.Data();
    const uint16_t error = net::WSAENOTCONN;
    if (upload && OnStorSessionClosed) OnStorSessionClosed(*this, client, data, error);
    if (!upload && OnRetrSessionClosed) OnRetrSessionClosed(*this, client, data, error);
}

void TFtpServer::EndWaitingTransfer(TFtpCtrlSocket& client) {
    if (!client.TransferPending) return;
    net::TWSocket& data = client.Data();
    data.OnSessionClosed = nullptr;
    data.Close();
    if (IsUploadCommand(client.TransferCommand))
        DataStorClosed(client, 0);
    else
        DataRetrClosed(client, 0);
}

void TFtpServer::StartDataConnection(TFtpCtrlSocket& client, bool upload) {
    client.DataConnectFailed = false;
    net::TWSocket& data = client.Data();
    if (client.PassiveFailed) {
        // The passive connection was lost before it could be accepted; the
        // transfer ends with 425 once its own reply has gone out.
        client.PassiveFailed = false;
        client.DataConnectFailed = true;
        PostAction(Action::EndWaiting, client);
        return;
    }
    if (client.PassiveMode) {
        AttachDataHandlers(client, upload);
        if (client.PassiveConnected) {
            data.OnSessionConnected(data, 0);
        } else {
            client.PassiveStart = true;
        }
        return;
    }
    if (!upload) {
        data.OnSessionClosed = nullptr;
        data.Close();
    }
    ConnectActive(client, client.CurrentCommand != ftpcAPPE);
}

void TFtpServer::ConnectActive(TFtpCtrlSocket& client, bool bindFtpData) {
    net::TWSocket& data = client.Data();
    const bool upload = IsUploadCommand(client.TransferCommand);
    data.SetProto("tcp");
    data.SetAddr(client.DataAddr);
    data.SetPort(client.DataPort);
    AttachDataHandlers(client, upload);
    data.LingerOnOff = net::wsLingerOff;
    data.LingerTimeout = 0;
    if (bindFtpData) {
        net::TSockAddr local;
        client.GetSockName(local);
        data.SetLocalAddr(local.Text());
        data.SetLocalPort("ftp-data");
    }
    data.ComponentOptions = net::wsoNoReceiveLoop | net::wsoTcpNoDelay;
    try {
        data.Connect();
    } catch (const net::ESocketException&) {
        if (!bindFtpData) throw;
        // Port 20 may not be bound (no privilege, or still in use): connect
        // from any port instead.
        auto closed = data.OnSessionClosed;
        data.OnSessionClosed = nullptr;
        data.Abort();
        data.OnSessionClosed = closed;
        ConnectActive(client, false);
    }
}

void TFtpServer::StartSendData(TFtpCtrlSocket& client) {
    client.SetAbortingTransfer(false);
    client.EndOfFileSeen = false;
    client.TransferError = "Transfer Ok";
    try {
        StartDataConnection(client, false);
    } catch (const std::exception&) {
        client.DataConnectFailed = true;
        DataRetrClosed(client, 0);
    }
}

void TFtpServer::StartUpload(TFtpCtrlSocket& client) {
    StartDataConnection(client, true);
}

// ---- ABOR -----------------------------------------------------------------

bool TFtpServer::AbortTransfer(TFtpCtrlSocket& client, const std::string& reason) {
    if (!client.TransferPending) return false;
    client.TransferError = reason;
    client.SetAbortingTransfer(true);
    if (client.DataSocket) client.DataSocket->Close();
    // Not started yet (its start is still posted, or it waits for a
    // passive connection): nothing heard the close, so end it here.
    EndWaitingTransfer(client);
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
    // No transfer: an idle data connection is closed all the same.
    if (client.DataSocket && client.DataSocket->State() == net::wsConnected) {
        client.DataSocket->OnSessionClosed = nullptr;
        client.DataSocket->Close();
        client.PassiveMode = false;
        client.PassiveConnected = false;
    }
    answer = "225 ABOR command successful.";
}

} // namespace ftp
