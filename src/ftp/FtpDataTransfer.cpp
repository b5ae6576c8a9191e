// Data connections and file transfer: PORT, PASV, REST, RETR, STOR, APPE,
// STOU, ABOR, and the handlers of the session's one data socket.
#include "ftp/FtpServer.h"

#include "common/FileSystem.h"
#include "common/IniFile.h"
#include "common/TextUtil.h"
#include "ftp/DirectoryGuard.h"
#include "net/SocketErrors.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ftp {

namespace {

// Transfers move large chunks per loop pass; the data socket's send queue
// holds one chunk in one block.
constexpr int kChunkSize = 1024 * 1024;

const char kTransferBusy[] = "425 Data connection already in use.";

// The session's chunk buffer, made on its first transfer.
char* ChunkBuffer(TFtpCtrlSocket& client) {
    if (client.DataBuf.size() != static_cast<size_t>(kChunkSize))
        client.DataBuf.assign(kChunkSize, '\0');
    return client.DataBuf.data();
}

bool IsUploadCommand(uint8_t code) {
    return code == ftpcSTOR || code == ftpcAPPE || code == ftpcSTOU;
}

// The number reader of PORT: digits, blanks, then a comma or the end.
int GetInteger(const std::string& text, size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    long value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        if (value > 1000000) throw FtpServerException("GetInteger: number too large");
        ++at;
    }
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at < text.size()) {
        if (text[at] != ',') throw FtpServerException("GetInteger: unexpected char");
        ++at;
    }
    return static_cast<int>(value);
}

} // namespace

// ---- PORT, PASV, REST -------------------------------------------------------

void TFtpServer::CommandPORT(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    try {
        size_t at = 0;
        int n[6];
        for (int& v : n)
            v = GetInteger(params, at);
        for (int i = 0; i < 4; ++i)
            if (n[i] > 255) throw FtpServerException("bad address");
        if (n[4] > 255 || n[5] > 255) throw FtpServerException("bad port");
        std::string addr = common::Format("%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
        int port = n[4] * 256 + n[5];
        // No FTP bounce: data goes only to the client's own address, never
        // to a privileged port of it.
        if (addr != client.PeerAddr() || port < 1024) throw FtpServerException("refused");
        client.DataAddr = addr;
        client.DataPort = std::to_string(port);
        answer = "200 Port command successful.";
    } catch (const std::exception&) {
        answer = "501 Invalid PORT command.";
    }
}

void TFtpServer::CommandPASV(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    net::TWSocket& data = *client.DataSocket;
    // A new data socket would cut off the transfer that is running.
    if (client.TransferPending) {
        answer = kTransferBusy;
        return;
    }
    try {
        sockaddr_in local{};
        if (client.GetSockName(local) != 0) throw FtpServerException("cannot read local address");
        data.OnSessionClosed = nullptr;
        data.Close();
        data.SetAddr("0.0.0.0");
        data.SetPort("0");
        data.SetProto("tcp");
        data.OnSessionAvailable = [this, &client](net::TCustomWSocket&, uint16_t) {
            DataPassiveAccept(client);
        };
        data.OnSessionConnected = nullptr;
        data.OnDataAvailable = nullptr;
        data.OnDataSent = nullptr;
        data.ComponentOptions = net::wsoNoReceiveLoop;
        data.Listen();
        sockaddr_in bound{};
        data.GetSockName(bound);
        int port = ntohs(bound.sin_port);
        uint32_t a = ntohl(local.sin_addr.s_addr);
        answer = common::Format("227 Entering Passive Mode (%u,%u,%u,%u,%d,%d).", a >> 24,
                                (a >> 16) & 255, (a >> 8) & 255, a & 255, port / 256, port % 256);
        client.PassiveMode = true;
        client.PassiveStart = false;
        client.PassiveConnected = false;
    } catch (const std::exception& e) {
        answer = std::string("500 PASV exception: '") + e.what() + "'.";
        try {
            data.Close();
        } catch (...) {
        }
    }
}

void TFtpServer::CommandREST(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    int64_t pos = 0;
    if (!common::TryParseInt64(params, pos)) {
        client.RestartPos = 0;
        answer = "501 Syntax error in parameter: '" + params + "' is not a valid integer value.";
        return;
    }
    if (pos > 0) {
        client.RestartPos = pos;
        answer = common::Format("350 REST supported. Ready to resume at byte offset %lld.",
                                static_cast<long long>(pos));
    } else {
        client.RestartPos = 0;
        answer = "350 Restarting at 0.";
    }
}

// ---- starting data connections ------------------------------------------------

void TFtpServer::AttachDataHandlers(TFtpCtrlSocket& client, bool upload) {
    net::TWSocket& data = *client.DataSocket;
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
    } else {
        data.OnSessionConnected = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataRetrConnected(*c, e);
        };
        data.OnSessionClosed = [this, c](net::TCustomWSocket&, uint16_t e) {
            DataRetrClosed(*c, e);
        };
        data.OnDataSent = [this, c](net::TCustomWSocket&, uint16_t e) { DataRetrDataSent(*c, e); };
        data.OnDataAvailable = nullptr;
    }
}

void TFtpServer::DataPassiveAccept(TFtpCtrlSocket& client) {
    net::TWSocket& data = *client.DataSocket;
    int handle = data.Accept();
    if (handle < 0) return;
    // Only the client itself may take the transfer (no stolen or injected data).
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    if (getpeername(handle, reinterpret_cast<sockaddr*>(&peer), &len) != 0 ||
        net::AddressText(peer.sin_addr) != client.PeerAddr()) {
        ::close(handle);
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
    data.SetHSocket(handle);
    // Connected before its transfer command: hold its data (and its close)
    // until a command takes it over; no earlier transfer may.
    if (!waiting) data.Pause();
    client.PassiveConnected = true;
    if (waiting) data.OnSessionConnected(data, 0);
}

void TFtpServer::StartDataConnection(TFtpCtrlSocket& client, bool upload) {
    client.TransferPending = true;
    client.TransferCommand = client.CurrentCommand;
    client.DataConnectFailed = false;
    net::TWSocket& data = *client.DataSocket;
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
    net::TWSocket& data = *client.DataSocket;
    const bool upload = IsUploadCommand(client.TransferCommand);
    data.SetProto("tcp");
    data.SetAddr(client.DataAddr);
    data.SetPort(client.DataPort);
    AttachDataHandlers(client, upload);
    data.LingerOnOff = net::wsLingerOff;
    data.LingerTimeout = 0;
    if (bindFtpData) {
        sockaddr_in local{};
        client.GetSockName(local);
        data.SetLocalAddr(net::AddressText(local.sin_addr));
        data.SetLocalPort("ftp-data");
    }
    data.ComponentOptions = net::wsoNoReceiveLoop;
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

// ---- downloads ------------------------------------------------------------

void TFtpServer::CommandRETR(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    if (client.TransferPending) {
        answer = kTransferBusy;
        return;
    }
    try {
        client.FileName = SlashToBackslash(params);
        DirectoryGuard restore(client);
        const TCheckedPath check = CheckWith(OnValidateGet, client, params);
        if (!check.Allowed) {
            answer = "500 Cannot RETR.";
            return;
        }
        client.FilePath = check.Path;
        answer = "150 Opening data connection for " + params + ".";
        client.TransferPending = true;
        bool delayed = false;
        if (OnGetProcessing) OnGetProcessing(*this, client, delayed);
        if (!delayed) PostStartSend(client);
    } catch (const std::exception& e) {
        answer = std::string("501 Cannot RETR. ") + e.what();
    }
}

void TFtpServer::DataRetrConnected(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = *client.DataSocket;
    client.DataSessionActive = error == 0;
    client.PassiveMode = false;
    if (OnRetrSessionConnected) OnRetrSessionConnected(*this, client, data, error);
    if (error != 0) {
        // The close that follows answers with 425.
        client.DataConnectFailed = true;
        return;
    }
    try {
        if (!client.HasOpenedFile && !client.FilePath.empty() && !client.DataStream) {
            client.OwnedStream = std::make_unique<common::TFileStream>(
                client.FilePath, common::TFileStream::fmOpenRead);
            client.DataStream = client.OwnedStream.get();
            client.HasOpenedFile = true;
            client.DataStream->Seek(client.RestartPos);
        }
    } catch (const std::exception& e) {
        FailTransfer(client, e.what());
        return;
    }
    SendNextChunk(client);
}

void TFtpServer::SendNextChunk(TFtpCtrlSocket& client) {
    char* const chunk = ChunkBuffer(client);
    int64_t n = 0;
    if (client.DataStream) {
        n = client.DataStream->Read(chunk, kChunkSize);
        if (n < 0) {
            FailTransfer(client, std::string("Read error: ") + std::strerror(errno));
            return;
        }
    }
    if (n > 0) {
        client.ByteCount += n;
        client.DataSocket->Send(chunk, static_cast<int>(n));
    } else if (!client.EndOfFileSeen) {
        client.EndOfFileSeen = true;
        PostCloseData(client);
    }
}

void TFtpServer::FailTransfer(TFtpCtrlSocket& client, const std::string& reason) {
    client.TransferError = reason;
    client.SetAbortingTransfer(true);
    PostAbortTransfer(client);
}

void TFtpServer::DataRetrDataSent(TFtpCtrlSocket& client, uint16_t error) {
    if (client.AbortingTransfer()) return;
    net::TWSocket& data = *client.DataSocket;
    try {
        if (OnRetrDataSent) OnRetrDataSent(*this, client, data, error);
        if (error != 0) throw FtpServerException("Send: error #" + std::to_string(error));
        if (client.AbortingTransfer()) return; // the host stopped it
        SendNextChunk(client);
    } catch (const std::exception& e) {
        client.TransferError = e.what();
        client.SetAbortingTransfer(true);
        SendAnswer(client, "426 Connection closed; " + client.TransferError + ".");
        PostAbortTransfer(client);
    }
}

void TFtpServer::ResetAfterDataClose(TFtpCtrlSocket& client) {
    client.TransferPending = false;
    client.DataSessionActive = false;
    client.PassiveStart = false;
    client.PassiveConnected = false;
    client.RestartPos = 0;
    client.DataPort = "ftp-data";
    if (client.HasOpenedFile) client.ReleaseDataStream();
}

void TFtpServer::DataRetrClosed(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = *client.DataSocket;
    ResetAfterDataClose(client);
    const bool connectFailed = client.DataConnectFailed;
    client.DataConnectFailed = false;
    if (connectFailed) {
        SendAnswer(client, "425 Can't open data connection.");
    } else if (client.AbortingTransfer()) {
        SendAnswer(client, "501 Cannot RETR. " + client.TransferError);
    } else if (error != 0) {
        SendAnswer(client, "501 Cannot RETR. Error #" + std::to_string(error));
    } else {
        SendAnswer(client, "226 Transfer complete.");
    }
    // The host hears of a connection that could not be made as a failure.
    if (OnRetrSessionClosed)
        OnRetrSessionClosed(*this, client, data,
                            connectFailed && !error ? static_cast<uint16_t>(net::WSAENOTCONN)
                                                    : error);
    CloseIfQuitPending(client);
}

void TFtpServer::CloseIfQuitPending(TFtpCtrlSocket& client) {
    if (!client.QuitPending) return;
    client.QuitPending = false;
    SendAnswer(client, "221 Goodbye!");
    PostCloseRequest(client);
}

// ---- uploads --------------------------------------------------------------

void TFtpServer::CommandSTOR(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    try {
        CommandStoreFile(client, params, answer, false);
    } catch (const std::exception& e) {
        answer = std::string("501 Cannot STOR. ") + e.what();
    }
}

void TFtpServer::CommandAPPE(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    try {
        CommandStoreFile(client, params, answer, true);
    } catch (const std::exception&) {
        answer = "550 APPE failed.";
    }
}

void TFtpServer::CommandStoreFile(TFtpCtrlSocket& client, TFtpString& params, TFtpString& answer,
                                  bool append) {
    if (client.TransferPending) {
        answer = kTransferBusy;
        return;
    }
    client.FileName = SlashToBackslash(params);
    client.SetAbortingTransfer(false);
    client.TransferError = "Transfer Ok";
    DirectoryGuard restore(client);
    const TCheckedPath check = CheckWith(OnValidatePut, client, params);
    if (!check.Allowed) {
        answer = append ? "500 Cannot APPE." : "501 Permission Denied";
        return;
    }
    const std::string& path = check.Path;
    client.FilePath = path;
    try {
        StartUpload(client);
    } catch (...) {
        client.TransferPending = false;
        throw;
    }
    if (append) {
        int64_t size = common::FileSizeOf(path);
        client.RestartPos = size < 0 ? 0 : size;
        answer = common::Format("150 APPE supported.  Ready to append file \"%s\" at offset %lld.",
                                params.c_str(), static_cast<long long>(client.RestartPos));
    } else {
        answer = "150 Opening data connection for " + params + ".";
    }
}

void TFtpServer::CommandSTOU(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    if (client.TransferPending) {
        answer = kTransferBusy;
        return;
    }
    std::string created; // local path of a file made here, removed if refused
    try {
        TFtpString name;
        if (OnGetUniqueFileName) OnGetUniqueFileName(*this, client, name);
        if (name.empty() || common::AnyEntryExists(ClientFilePath(client, name))) {
            // A fresh empty file named by the system in the current directory.
            std::string folder = common::LocalPathOf(client.Directory());
            if (folder.empty()) throw FtpServerException("No current directory");
            std::string tmpl = folder + "FTPXXXXXX";
            int fd = mkstemp(tmpl.data());
            if (fd < 0) throw FtpServerException(std::strerror(errno));
            ::fchmod(fd, 0644);
            ::close(fd);
            created = tmpl;
            name = common::LocalToNative(tmpl);
        }
        client.FileName = SlashToBackslash(name);
        client.SetAbortingTransfer(false);
        client.TransferError = "Transfer Ok";
        TFtpString path = ClientFilePath(client, client.FileName);
        bool allowed = true;
        if (OnValidatePut) OnValidatePut(*this, client, path, allowed);
        if (!allowed) {
            // Refused: leave nothing behind.
            if (!created.empty()) ::unlink(created.c_str());
            answer = "501 Permission Denied";
            return;
        }
        client.FilePath = path;
        StartUpload(client);
        answer = "150 Opening data connection for " + name + ".";
    } catch (const std::exception& e) {
        client.TransferPending = false;
        if (!created.empty()) ::unlink(created.c_str());
        answer = std::string("501 Cannot STOU. ") + e.what();
    }
}

void TFtpServer::DataStorConnected(TFtpCtrlSocket& client, uint16_t error) {
    client.DataSessionActive = true;
    client.PassiveMode = false;
    if (error != 0) client.DataConnectFailed = true;
    if (OnStorSessionConnected) OnStorSessionConnected(*this, client, *client.DataSocket, error);
}

void TFtpServer::OpenUploadFile(TFtpCtrlSocket& client) {
    if (client.HasOpenedFile || client.FilePath.empty() || client.DataStream) return;
    using common::TFileStream;
    TFileStream::Mode mode;
    const bool exists = common::FileExists(client.FilePath);
    if (client.TransferCommand == ftpcAPPE && exists)
        mode = TFileStream::fmOpenWrite;
    else if (client.TransferCommand == ftpcSTOR && client.RestartPos >= 1)
        mode = TFileStream::fmOpenWrite;
    else
        mode = TFileStream::fmCreate;
    client.OwnedStream = std::make_unique<TFileStream>(client.FilePath, mode);
    client.DataStream = client.OwnedStream.get();
    client.HasOpenedFile = true;
    client.DataStream->Seek(client.RestartPos);
}

void TFtpServer::DataStorAvailable(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = *client.DataSocket;
    char* const chunk = ChunkBuffer(client);
    // Take what is pending, up to one chunk, so each block is written with
    // one call however the bytes arrived.
    int n = 0;
    while (n < kChunkSize) {
        int got = data.Receive(chunk + n, kChunkSize - n);
        if (got <= 0) break;
        n += got;
    }
    if (n <= 0 || client.AbortingTransfer()) return;
    try {
        if (OnStorDataAvailable) OnStorDataAvailable(*this, client, data, chunk, n, error);
        OpenUploadFile(client);
        if (client.DataStream && client.DataStream->Write(chunk, n) != n)
            throw FtpServerException(std::string("Write error: ") + std::strerror(errno));
    } catch (const std::exception& e) {
        FailTransfer(client, e.what());
    }
}

void TFtpServer::DataStorClosed(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = *client.DataSocket;
    // An upload of no bytes still leaves its (empty or truncated) file.
    if (!client.AbortingTransfer() && !client.DataConnectFailed && error == 0) {
        try {
            OpenUploadFile(client);
        } catch (const std::exception& e) {
            client.TransferError = e.what();
            client.SetAbortingTransfer(true);
        }
    }
    ResetAfterDataClose(client);
    const bool connectFailed = client.DataConnectFailed;
    client.DataConnectFailed = false;
    // The host hears of a connection that could not be made as a failure.
    if (OnStorSessionClosed)
        OnStorSessionClosed(*this, client, data,
                            connectFailed && !error ? static_cast<uint16_t>(net::WSAENOTCONN)
                                                    : error);
    // The reply belongs to the command that started this upload, whatever
    // the client sent since.
    const uint8_t command = client.TransferCommand;
    if (connectFailed) {
        SendAnswer(client, "425 Can't open data connection.");
    } else if (client.AbortingTransfer()) {
        SendAnswer(client, "426 Connection closed; " + client.TransferError + ".");
    } else if (error != 0) {
        SendAnswer(client,
                   "426 Connection closed; transfer aborted. Error #" + std::to_string(error));
    } else if (command == ftpcAPPE) {
        SendAnswer(client, "226 File received ok");
    } else if (command == ftpcSTOU) {
        SendAnswer(client, "250 '" + client.FileName + "': file created.");
    } else {
        SendAnswer(client, "226 File received complete");
    }
    CloseIfQuitPending(client);
}

// ---- ABOR -----------------------------------------------------------------

void TFtpServer::CommandABOR(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    // A running transfer, or one still waiting for its data connection,
    // ends with its aborted reply before this one.
    if (client.DataSocket->State() == net::wsConnected || client.TransferPending) {
        client.TransferError = "ABORT requested by client";
        client.SetAbortingTransfer(true);
        client.DataSocket->Close();
    }
    answer = "225 ABOR command successful.";
}

} // namespace ftp
