// Uploads: STOR, APPE, STOU and the handlers of an upload's data connection.
#include "ftp/FtpServer.h"

#include "common/Clock.h"
#include "common/FileSystem.h"
#include "common/TextUtil.h"
#include "ftp/DirectoryGuard.h"
#include "ftp/TransferParts.h"
#include "net/SocketErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace ftp {

namespace {

// "FTP" and six random letters or digits, as the system's temporary names.
std::string UniqueFileName() {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = "FTP";
    for (int i = 0; i < 6; ++i)
        name += kChars[random() % (sizeof kChars - 1)];
    return name;
}

} // namespace

void TFtpServer::CommandSTOR(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    try {
        CommandStoreFile(client, params, answer, false);
    } catch (const std::exception& e) {
        answer = std::string("501 Cannot STOR. ") + Reason(e);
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
    if (client.TransferRunning()) {
        answer = kTransferBusy;
        return;
    }
    client.FileName = SlashToBackslash(params);
    TDirectoryGuard restore(client);
    const TCheckedPath check = CheckWith(OnValidatePut, client, params);
    if (!check.Allowed) {
        answer = append ? "550 Cannot APPE." : "550 Permission Denied";
        return;
    }
    client.FilePath = check.Path;
    // Nowhere to receive from: refused before the file is touched (opening
    // it would cut an existing file for nothing).
    if (!DataPathKnown(client)) {
        answer = "503 Use PORT or PASV first.";
        return;
    }
    // A resume point past the end would make a sparse file of any size.
    const int64_t size = common::FileSizeOf(check.Path, client.ActLinks);
    if (client.RestartPos > 0 && client.RestartPos > (size < 0 ? 0 : size)) {
        answer = "554 Requested action not taken: invalid REST parameter.";
        return;
    }
    bool created = false;
    std::unique_ptr<common::TFileStream> file =
        OpenUploadFile(client, check.Shown, answer, created);
    if (!file) return;
    if (append) client.RestartPos = file->Size();
    const int64_t at = client.RestartPos;
    BeginUpload(client, std::move(file), created);
    if (append)
        answer = common::Format("150 APPE supported.  Ready to append file \"%s\" at offset %lld.",
                                params.c_str(), static_cast<long long>(at));
    else
        answer = "150 Opening data connection for " + params + ".";
}

std::unique_ptr<common::TFileStream> TFtpServer::OpenUploadFile(TFtpCtrlSocket& client,
                                                                const std::string& shown,
                                                                TFtpString& answer, bool& created) {
    using common::TFileStream;
    const bool existed = common::AnyEntryExists(client.FilePath, client.ActLinks);
    const bool append = client.CurrentCommand == ftpcAPPE;
    const TFileStream::Mode mode = append                              ? TFileStream::fmAppend
                                   : client.CurrentCommand == ftpcSTOU ? TFileStream::fmCreateNew
                                                                       : TFileStream::fmOpenWrite;
    std::unique_ptr<TFileStream> file;
    try {
        file = std::make_unique<TFileStream>(client.FilePath, mode, client.ActLinks);
    } catch (const std::exception& e) {
        answer = "550 '" + shown + "': " + Reason(e) + ".";
        return nullptr;
    }
    // One writer per file: a second upload would interleave its bytes with
    // the first one's. Readers are still served.
    if (!file->TryLockForWriting()) {
        answer = "450 File busy.";
        return nullptr;
    }
    // Replaced, not resumed: cut only once the lock is held.
    if (!append && client.RestartPos == 0 && !file->Truncate(0)) {
        answer = "550 '" + shown + "': " + std::strerror(errno) + ".";
        return nullptr;
    }
    file->Seek(client.RestartPos);
    created = !existed;
    return file;
}

void TFtpServer::BeginUpload(TFtpCtrlSocket& client, std::unique_ptr<common::TFileStream> file,
                             bool created) {
    const bool splices = file->Splices();
    std::unique_ptr<TTransfer> transfer =
        NewTransfer(client, client.CurrentCommand, std::move(file));
    transfer->CreatedFile = created;
    transfer->ZeroCopy = splices;
    transfer->StoredName = client.FileName;
    AcceptTransfer(client, std::move(transfer));
    StartTransfer(client);
}

void TFtpServer::CommandSTOU(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    if (client.TransferRunning()) {
        answer = kTransferBusy;
        return;
    }
    try {
        TFtpString name;
        if (OnGetUniqueFileName) OnGetUniqueFileName(*this, client, name);
        const bool named = !name.empty();
        // The host's name, or fresh ones made here; each is checked before
        // anything is created, and created only if it does not exist yet.
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (!named || attempt > 0) name = UniqueFileName();
            client.FileName = SlashToBackslash(name);
            client.RestartPos = 0;
            TFtpString path = ClientFilePath(client, client.FileName);
            const std::string shown = path;
            // A name made here stands for its whole path in the session.
            if (!named || attempt > 0) client.FileName = shown;
            bool allowed = false; // refused unless the host's check allows it
            {
                TDirectoryGuard restore(client);
                if (OnValidatePut) {
                    allowed = true;
                    OnValidatePut(*this, client, path, allowed);
                }
            }
            if (!allowed) {
                answer = "550 Permission Denied";
                return;
            }
            client.FilePath = AcceptHostPath(path);
            if (!DataPathKnown(client)) {
                answer = "503 Use PORT or PASV first.";
                return;
            }
            if (common::AnyEntryExists(client.FilePath, client.ActLinks)) continue;
            bool created = false;
            std::unique_ptr<common::TFileStream> file =
                OpenUploadFile(client, shown, answer, created);
            if (!file) {
                if (common::AnyEntryExists(client.FilePath, client.ActLinks))
                    continue; // taken meanwhile
                return;
            }
            BeginUpload(client, std::move(file), created);
            // RFC 1123: the name the file was stored under, as the client
            // can name it from where it stands.
            answer = "150 FILE: " + name;
            return;
        }
        answer = "501 Cannot STOU. No unique file name";
    } catch (const std::exception& e) {
        answer = std::string("501 Cannot STOU. ") + Reason(e);
    }
}

namespace {

// The transfer's file, when the received bytes can go into it through the
// transfer's pipe (made here on first use).
common::TFileStream* PipedUploadFile(TTransfer& transfer) {
    // Text in ASCII mode is converted on its way: through memory.
    if (transfer.Ascii || !transfer.ZeroCopy) return nullptr;
    auto* file = dynamic_cast<common::TFileStream*>(transfer.Stream.get());
    if (file && !file->Splices()) file = nullptr;
    if (file && !transfer.Pipe) {
        try {
            transfer.Pipe = std::make_unique<common::TPipe>();
        } catch (const std::exception&) {
            file = nullptr; // no descriptor left: through memory
        }
    }
    if (!file) transfer.ZeroCopy = false;
    return file;
}

// A plain read into the file through a small buffer: steps past urgent
// data's mark, and costs no chunk buffer on a drained or ended socket.
int ReceiveSmall(net::TWSocket& data, common::TFileStream& file, int& lost, int limit) {
    char bytes[16384];
    const int got = data.Receive(bytes, std::min<int>(sizeof bytes, limit));
    if (got < 0 && data.LastError() != net::WSAEWOULDBLOCK) lost = data.LastError();
    if (got <= 0) return 0;
    if (file.Write(bytes, got) != got)
        throw EFtpServerException(std::string("Write error: ") + std::strerror(errno));
    return got;
}

} // namespace

int TFtpServer::ReceiveChunk(TFtpCtrlSocket& client, TTransfer& transfer, const char*& bytes,
                             int& lost, int limit) {
    // Take what is waiting, up to one chunk (or the cap's `limit`), so each
    // block is written with one call however the bytes arrived.
    net::TWSocket& data = client.DataChannel->Socket();
    int n = 0;
    lost = 0; // the error that broke the connection, if any
    bytes = nullptr;
    // An aborting transfer's bytes are read and dropped, never written.
    common::TFileStream* file = client.AbortingTransfer() ? nullptr : PipedUploadFile(transfer);
    if (file) {
        const common::TPipe& pipe = *transfer.Pipe;
        while (n < limit) {
            const int got = data.ReceiveInto(pipe.WriteEnd(), limit - n);
            if (got > 0) {
                // Written at once: the pipe never holds more than one move.
                if (!file->WriteFromPipe(pipe.ReadEnd(), got))
                    throw EFtpServerException(std::string("Write error: ") + std::strerror(errno));
                n += got;
                continue;
            }
            if (got == net::TCustomWSocket::kReceiveIntoUnsupported) {
                if (n == 0) transfer.ZeroCopy = false; // through memory from here on
                break;
            }
            if (got < 0 && data.LastError() != net::WSAEWOULDBLOCK) {
                lost = data.LastError();
                return n;
            }
            // Nothing moved: the socket is drained, or at its end, or at the
            // mark of urgent data, where a move stops (saying "again" or
            // "end" alike) and a plain read steps past. After bytes, the
            // next call looks; else a small plain read tells now.
            if (n == 0) n = ReceiveSmall(data, *file, lost, limit);
            return n;
        }
        if (n > 0) return n;
    }
    char* const chunk = ChunkBuffer(client);
    while (n < limit) {
        int got = data.Receive(chunk + n, limit - n);
        if (got < 0 && data.LastError() != net::WSAEWOULDBLOCK) lost = data.LastError();
        if (got <= 0) break;
        n += got;
    }
    bytes = chunk;
    return n;
}

void TFtpServer::TransferReadable(TFtpCtrlSocket& client) {
    TDataChannel& channel = *client.DataChannel;
    TTransfer& transfer = *channel.Transfer();
    try {
        int limit = kChunkSize;
        if (transfer.Pace && !client.AbortingTransfer()) {
            limit = static_cast<int>(transfer.Pace->Allowance(common::TickCount(), kChunkSize));
            if (limit == 0) return PaceUpload(client, transfer);
        }
        const char* bytes = nullptr; // null: already in the file
        int lost = 0;
        const int n = ReceiveChunk(client, transfer, bytes, lost, limit);
        if (client.AbortingTransfer()) return;
        if (n > 0 && transfer.Pace) transfer.Pace->Spend(n);
        if (n > 0) {
            transfer.ActivityTick = common::TickCount();
            if (OnStorDataAvailable)
                OnStorDataAvailable(*this, client, channel.Socket(), bytes, n, 0);
            if (bytes && transfer.Stream) StoreReceived(transfer, bytes, n);
            // Bytes of the file: what reached it, whatever the wire carried.
            if (!bytes) transfer.FileBytes += n;
        }
        // A reset connection may have lost bytes in flight: never a success.
        if (lost != 0) throw EFtpServerException("Receive: error #" + std::to_string(lost));
    } catch (const std::exception& e) {
        FailTransfer(client, Reason(e));
    }
}

void TFtpServer::PaceUpload(TFtpCtrlSocket& client, TTransfer& transfer) {
    // The bytes wait in the socket (and the client, once its window is
    // full) until the timer; the client's close is heard once they are read.
    client.DataChannel->Socket().SetReceiving(false);
    transfer.Pace->WaitThen(common::TickCount(), [this, &client, &transfer] {
        TDataChannel& channel = *client.DataChannel;
        if (channel.Transfer() != &transfer || channel.State() != TDataState::Transferring) return;
        transfer.ActivityTick = common::TickCount();
        // Through the socket's own read path: it reads what the transport
        // already holds and hears an end of input (a TLS close_notify) that
        // came while reading was paused.
        channel.Socket().ResumeReading();
    });
}

void TFtpServer::StoreReceived(TTransfer& transfer, const char* bytes, int n) {
    std::string text;
    if (transfer.Ascii) {
        transfer.AsciiIn.Convert(bytes, static_cast<size_t>(n), text);
        bytes = text.data();
        n = static_cast<int>(text.size());
    }
    if (n > 0 && transfer.Stream->Write(bytes, n) != n)
        throw EFtpServerException(std::string("Write error: ") + std::strerror(errno));
    transfer.FileBytes += n;
}

void TFtpServer::UploadEnded(TFtpCtrlSocket& client, TTransfer& transfer) {
    // A CR that ended the text is stored as it came.
    std::string rest;
    if (transfer.Ascii) transfer.AsciiIn.Finish(rest);
    if (!rest.empty() && transfer.Stream && transfer.End == TTransferEnd::Complete) {
        if (transfer.Stream->Write(rest.data(), static_cast<int64_t>(rest.size())) ==
            static_cast<int64_t>(rest.size())) {
            transfer.FileBytes += static_cast<int64_t>(rest.size());
        } else {
            client.TransferError = std::string("Write error: ") + std::strerror(errno);
            client.SetAbortingTransfer(true);
            transfer.End = TTransferEnd::Aborted;
        }
    }
    // Never connected (failed, aborted or timed out): a file it made and
    // never wrote goes again.
    const bool neverWritten = transfer.CreatedFile && !transfer.Connected && transfer.Stream &&
                              transfer.Stream->Size() == 0;
    // SECURITY: the very file it made, found through the folders as they
    // are now: never what stands under that name by now.
    if (auto* file = dynamic_cast<common::TFileStream*>(transfer.Stream.get());
        file && neverWritten)
        common::DeleteSameFile(client.FilePath, file->Handle(), client.ActLinks);
    transfer.Stream.reset();
    transfer.Pipe.reset();
    // The host hears of a connection that could not be made as a failure.
    uint16_t error = transfer.End == TTransferEnd::Complete ? 0 : transfer.LostError;
    if (transfer.End != TTransferEnd::Complete && error == 0) error = net::WSAENOTCONN;
    if (OnStorSessionClosed)
        OnStorSessionClosed(*this, client, client.DataChannel->Socket(), error);
    // The reply belongs to the command that started this upload, whatever
    // the client sent since.
    const std::string failure = FailedTransferReply(client, transfer);
    if (!failure.empty())
        SendAnswer(client, failure);
    else if (transfer.Command == ftpcAPPE)
        SendAnswer(client, "226 File received ok");
    else if (transfer.Command == ftpcSTOU)
        SendAnswer(client, "226 '" + transfer.StoredName + "': file created.");
    else
        SendAnswer(client, "226 File received complete");
}

} // namespace ftp
