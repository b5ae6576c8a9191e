// Downloads: RETR and the handlers of a download's data connection (LIST
// and NLST send through them too).
#include "ftp/FtpServer.h"

#include "common/Clock.h"
#include "common/FileSystem.h"
#include "ftp/DirectoryGuard.h"
#include "ftp/TransferParts.h"
#include "net/SocketErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ftp {

void TFtpServer::CommandRETR(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    if (client.TransferPending) {
        answer = kTransferBusy;
        return;
    }
    try {
        client.FileName = SlashToBackslash(params);
        TDirectoryGuard restore(client);
        const TCheckedPath check = CheckWith(OnValidateGet, client, params);
        if (!check.Allowed) {
            answer = "550 Cannot RETR.";
            return;
        }
        client.FilePath = check.Path;
        if (!OpenDownloadFile(client, check.Shown, answer)) {
            TransferDidNotStart(client, false);
            return;
        }
        answer = "150 Opening data connection for " + params + ".";
        BeginTransfer(client);
        bool delayed = false;
        if (OnGetProcessing) OnGetProcessing(*this, client, delayed);
        if (!delayed) PostStartSend(client);
    } catch (const std::exception& e) {
        answer = std::string("501 Cannot RETR. ") + Reason(e);
    }
}

bool TFtpServer::OpenDownloadFile(TFtpCtrlSocket& client, const std::string& shown,
                                  TFtpString& answer) {
    // Opened before the 150: a missing or unreadable file is answered at
    // once, so no client makes an empty local file for it.
    client.ReleaseDataStream();
    try {
        client.OwnedStream =
            std::make_unique<common::TFileStream>(client.FilePath, common::TFileStream::fmOpenRead);
    } catch (const std::exception& e) {
        answer = common::FileExists(client.FilePath)
                     ? "550 '" + shown + "': " + Reason(e) + "."
                     : "550 '" + shown + "': no such file or directory.";
        return false;
    }
    client.DataStream = client.OwnedStream.get();
    client.HasOpenedFile = true;
    client.SendFromCache = true;
    client.DataStream->Seek(client.RestartPos);
    return true;
}

void TFtpServer::DataRetrConnected(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = client.Data();
    client.DataActivityTick = common::TickCount();
    client.DataSessionActive = error == 0;
    client.PassiveMode = false;
    if (OnRetrSessionConnected) OnRetrSessionConnected(*this, client, data, error);
    if (error != 0) {
        // The close that follows answers with 425.
        client.DataConnectFailed = true;
        return;
    }
    SendNextChunk(client);
}

namespace {

// The file the engine opened for this download, when its bytes can go to
// the socket straight from the system's cache (nothing queued before them).
common::TFileStream* SendableFile(TFtpCtrlSocket& client) {
    if (client.TransferAscii || !client.SendFromCache || !client.HasOpenedFile ||
        client.DataStream != client.OwnedStream.get() || client.Data().QueuedBytes() != 0)
        return nullptr;
    return dynamic_cast<common::TFileStream*>(client.OwnedStream.get());
}

} // namespace

void TFtpServer::SendNextChunk(TFtpCtrlSocket& client) {
    if (common::TFileStream* file = SendableFile(client)) {
        int64_t offset = file->Position();
        const int64_t size = file->KnownSize(offset);
        if (offset >= size) {
            if (!client.EndOfFileSeen) {
                client.EndOfFileSeen = true;
                PostCloseData(client);
            }
            return;
        }
        // No more than the file holds: a short send then means a full socket
        // (or a file cut short meanwhile: the next chunk looks again).
        const int wanted = static_cast<int>(std::min<int64_t>(kChunkSize, size - offset));
        const int n = client.Data().SendFile(file->Handle(), offset, wanted);
        if (n != net::TCustomWSocket::kSendFileUnsupported) {
            if (n > 0) {
                file->Skip(n);
                client.ByteCount += n;
            }
            if (n >= 0 && n < wanted) file->RefreshSize();
            return; // the next chunk follows OnDataSent, or the close
        }
        client.SendFromCache = false; // copied from here on
    }
    char* const chunk = ChunkBuffer(client);
    int64_t n = 0;
    if (client.DataStream) {
        // Converted, a chunk may grow to twice its size.
        n = client.DataStream->Read(chunk, client.TransferAscii ? kChunkSize / 2 : kChunkSize);
        if (n < 0) {
            FailTransfer(client, std::string("Read error: ") + std::strerror(errno));
            return;
        }
    }
    if (n > 0) {
        // Counted as stored, so progress and totals agree with the size.
        client.ByteCount += n;
        if (client.TransferAscii) {
            std::string text;
            client.AsciiOut.Convert(chunk, static_cast<size_t>(n), text);
            client.Data().Send(text.data(), static_cast<int>(text.size()));
        } else {
            client.Data().Send(chunk, static_cast<int>(n));
        }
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
    net::TWSocket& data = client.Data();
    try {
        if (OnRetrDataSent) OnRetrDataSent(*this, client, data, error);
        if (error != 0) throw EFtpServerException("Send: error #" + std::to_string(error));
        if (client.AbortingTransfer()) return; // the host stopped it
        SendNextChunk(client);
    } catch (const std::exception& e) {
        // The reply follows when the data connection has closed: one reply
        // per transfer.
        FailTransfer(client, Reason(e));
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
    net::TWSocket& data = client.Data();
    ResetAfterDataClose(client);
    const bool connectFailed = client.DataConnectFailed;
    client.DataConnectFailed = false;
    const std::string failure = FailedTransferReply(client, connectFailed, error);
    SendAnswer(client, failure.empty() ? "226 Transfer complete." : failure);
    // The host hears of a connection that could not be made as a failure.
    if (OnRetrSessionClosed)
        OnRetrSessionClosed(*this, client, data,
                            connectFailed && !error ? static_cast<uint16_t>(net::WSAENOTCONN)
                                                    : error);
    CloseIfQuitPending(client);
}

std::string TFtpServer::FailedTransferReply(const TFtpCtrlSocket& client, bool connectFailed,
                                            uint16_t error) {
    if (connectFailed) return "425 Can't open data connection.";
    // A transfer cut short (aborted, lost, timed out) is a 426, either way.
    if (client.AbortingTransfer()) return "426 Connection closed; " + client.TransferError + ".";
    if (error != 0)
        return "426 Connection closed; transfer aborted. Error #" + std::to_string(error);
    return {};
}

void TFtpServer::CloseIfQuitPending(TFtpCtrlSocket& client) {
    if (!client.QuitPending) return;
    client.QuitPending = false;
    SendAnswer(client, "221 Goodbye!");
    PostCloseRequest(client);
}

} // namespace ftp
