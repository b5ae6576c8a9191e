// Downloads: RETR and the sending side of a transfer (LIST, NLST and MLSD
// send through it too).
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
    if (client.TransferRunning()) {
        answer = kTransferBusy;
        return;
    }
    try {
        client.FileName = SlashToBackslash(params);
        TDirectoryGuard restore(client);
        client.RefusalReply.clear();
        const TCheckedPath check = CheckWith(OnValidateGet, client, params);
        if (!check.Allowed) {
            // The host may say why (a ratio tells how much to upload first).
            answer = client.RefusalReply.empty() ? "550 Cannot RETR." : client.RefusalReply;
            client.RefusalReply.clear();
            return;
        }
        client.FilePath = check.Path;
        std::unique_ptr<common::TFileStream> file = OpenDownloadFile(client, check.Shown, answer);
        if (!file) return;
        file->Seek(client.RestartPos);
        AcceptTransfer(client, NewTransfer(client, ftpcRETR, std::move(file)));
        answer = "150 Opening data connection for " + params + ".";
        bool delayed = false;
        if (OnGetProcessing) OnGetProcessing(*this, client, delayed);
        if (!delayed) PostStartSend(client);
    } catch (const std::exception& e) {
        answer = std::string("501 Cannot RETR. ") + Reason(e);
    }
}

std::unique_ptr<common::TFileStream>
TFtpServer::OpenDownloadFile(TFtpCtrlSocket& client, const std::string& shown, TFtpString& answer) {
    // Opened before the 150: a missing or unreadable file is answered at
    // once, so no client makes an empty local file for it.
    try {
        return std::make_unique<common::TFileStream>(
            client.FilePath, common::TFileStream::fmOpenRead, client.ActLinks);
    } catch (const std::exception& e) {
        answer = common::FileExists(client.FilePath, client.ActLinks)
                     ? "550 '" + shown + "': " + Reason(e) + "."
                     : "550 '" + shown + "': no such file or directory.";
        return nullptr;
    }
}

namespace {

// The transfer's file, when its bytes can go to the socket straight from
// the system's cache (nothing queued before them, nothing to convert).
common::TFileStream* SendableFile(TTransfer& transfer, net::TWSocket& data) {
    if (transfer.Ascii || !transfer.ZeroCopy || data.QueuedBytes() != 0) return nullptr;
    return dynamic_cast<common::TFileStream*>(transfer.Stream.get());
}

} // namespace

void TFtpServer::SendNextChunk(TFtpCtrlSocket& client, TTransfer& transfer) {
    TDataChannel& channel = *client.DataChannel;
    net::TWSocket& data = channel.Socket();
    const int64_t now = transfer.Pace ? common::TickCount() : 0;
    if (common::TFileStream* file = SendableFile(transfer, data)) {
        int64_t offset = file->Position();
        const int64_t size = file->KnownSize(offset);
        if (offset >= size) return channel.FinishSending();
        // No more than the file holds: a short send then means a full socket
        // (or a file cut short meanwhile: the next chunk looks again). A
        // capped transfer sends what its buckets hold, still from the cache.
        int64_t wanted = std::min<int64_t>(kChunkSize, size - offset);
        if (transfer.Pace && (wanted = transfer.Pace->Allowance(now, wanted)) == 0)
            return PaceDownload(client, transfer);
        const int n = data.SendFile(file->Handle(), offset, static_cast<int>(wanted));
        if (n != net::TCustomWSocket::kSendFileUnsupported) {
            if (n > 0) {
                file->Skip(n);
                client.ByteCount += n;
                transfer.FileBytes += n;
                if (transfer.Pace) transfer.Pace->Spend(n);
            }
            if (n >= 0 && n < wanted) file->RefreshSize();
            return; // the next chunk follows Drained, or the close
        }
        transfer.ZeroCopy = false; // copied from here on
    }
    char* const chunk = ChunkBuffer(client);
    // What may go on the wire; converted, a chunk may grow to twice its size.
    int64_t most = kChunkSize;
    if (transfer.Pace && (most = transfer.Pace->Allowance(now, most)) == 0)
        return PaceDownload(client, transfer);
    if (transfer.Ascii) most = std::max<int64_t>(most / 2, 1);
    const int64_t n = transfer.Stream ? transfer.Stream->Read(chunk, most) : 0;
    if (n < 0) return FailTransfer(client, std::string("Read error: ") + std::strerror(errno));
    if (n == 0) return channel.FinishSending();
    // Counted as stored, so progress and totals agree with the size.
    client.ByteCount += n;
    transfer.FileBytes += n;
    // The cap holds the wire's bytes, as an upload's: converted text pays
    // for the CRs it gained.
    if (transfer.Ascii) {
        std::string text;
        transfer.AsciiOut.Convert(chunk, static_cast<size_t>(n), text);
        if (transfer.Pace) transfer.Pace->Spend(static_cast<int64_t>(text.size()));
        data.Send(text.data(), static_cast<int>(text.size()));
    } else {
        if (transfer.Pace) transfer.Pace->Spend(n);
        data.Send(chunk, static_cast<int>(n));
    }
}

void TFtpServer::PaceDownload(TFtpCtrlSocket& client, TTransfer& transfer) {
    // Nothing is sent until the timer: no Drained comes meanwhile. The pace
    // belongs to the transfer, so its timer never outlives it.
    transfer.Pace->WaitThen(common::TickCount(), [this, &client, &transfer] {
        if (client.AbortingTransfer() || client.DataChannel->Transfer() != &transfer ||
            client.DataChannel->State() != TDataState::Transferring)
            return;
        transfer.ActivityTick = common::TickCount();
        try {
            SendNextChunk(client, transfer);
        } catch (const std::exception& e) {
            FailTransfer(client, Reason(e));
        }
    });
}

void TFtpServer::TransferDrained(TFtpCtrlSocket& client, uint16_t error) {
    TDataChannel& channel = *client.DataChannel;
    TTransfer& transfer = *channel.Transfer();
    if (client.AbortingTransfer()) return;
    transfer.ActivityTick = common::TickCount();
    try {
        if (OnRetrDataSent) OnRetrDataSent(*this, client, channel.Socket(), error);
        if (error != 0) throw EFtpServerException("Send: error #" + std::to_string(error));
        // The host may have stopped it.
        if (client.AbortingTransfer() || channel.Transfer() != &transfer) return;
        SendNextChunk(client, transfer);
    } catch (const std::exception& e) {
        // The reply follows when the data connection has closed: one reply
        // per transfer.
        FailTransfer(client, Reason(e));
    }
}

void TFtpServer::DownloadEnded(TFtpCtrlSocket& client, TTransfer& transfer) {
    const std::string failure = FailedTransferReply(client, transfer);
    SendAnswer(client, failure.empty() ? "226 Transfer complete." : failure);
    // The host hears of a connection that could not be made as a failure.
    uint16_t error = transfer.End == TTransferEnd::Complete ? 0 : transfer.LostError;
    if (transfer.End != TTransferEnd::Complete && error == 0) error = net::WSAENOTCONN;
    if (OnRetrSessionClosed)
        OnRetrSessionClosed(*this, client, client.DataChannel->Socket(), error);
}

} // namespace ftp
