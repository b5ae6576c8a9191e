// Uploads: STOR, APPE, STOU and the handlers of an upload's data connection.
#include "ftp/FtpServer.h"

#include "common/Clock.h"
#include "common/FileSystem.h"
#include "common/TextUtil.h"
#include "ftp/DirectoryGuard.h"
#include "ftp/TransferParts.h"
#include "net/SocketErrors.h"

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
    if (client.TransferPending) {
        answer = kTransferBusy;
        return;
    }
    client.FileName = SlashToBackslash(params);
    client.SetAbortingTransfer(false);
    client.TransferError = "Transfer Ok";
    TDirectoryGuard restore(client);
    const TCheckedPath check = CheckWith(OnValidatePut, client, params);
    if (!check.Allowed) {
        answer = append ? "550 Cannot APPE." : "550 Permission Denied";
        return;
    }
    client.FilePath = check.Path;
    // A resume point past the end would make a sparse file of any size.
    const int64_t size = common::FileSizeOf(check.Path);
    if (client.RestartPos > 0 && client.RestartPos > (size < 0 ? 0 : size)) {
        answer = "554 Requested action not taken: invalid REST parameter.";
        TransferDidNotStart(client, true);
        return;
    }
    if (!OpenUploadFile(client, check.Shown, answer)) {
        TransferDidNotStart(client, true);
        return;
    }
    if (append) client.RestartPos = client.DataStream->Size();
    BeginUpload(client);
    if (append)
        answer = common::Format("150 APPE supported.  Ready to append file \"%s\" at offset %lld.",
                                params.c_str(), static_cast<long long>(client.RestartPos));
    else
        answer = "150 Opening data connection for " + params + ".";
}

bool TFtpServer::OpenUploadFile(TFtpCtrlSocket& client, const std::string& shown,
                                TFtpString& answer) {
    using common::TFileStream;
    client.ReleaseDataStream();
    const bool existed = common::AnyEntryExists(client.FilePath);
    const bool append = client.CurrentCommand == ftpcAPPE;
    const TFileStream::Mode mode = append                              ? TFileStream::fmAppend
                                   : client.CurrentCommand == ftpcSTOU ? TFileStream::fmCreateNew
                                                                       : TFileStream::fmOpenWrite;
    std::unique_ptr<TFileStream> file;
    try {
        file = std::make_unique<TFileStream>(client.FilePath, mode);
    } catch (const std::exception& e) {
        answer = "550 '" + shown + "': " + Reason(e) + ".";
        return false;
    }
    // One writer per file: a second upload would interleave its bytes with
    // the first one's. Readers are still served.
    if (!file->TryLockForWriting()) {
        answer = "450 File busy.";
        return false;
    }
    // Replaced, not resumed: cut only once the lock is held.
    if (!append && client.RestartPos == 0 && !file->Truncate(0)) {
        answer = "550 '" + shown + "': " + std::strerror(errno) + ".";
        return false;
    }
    file->Seek(client.RestartPos);
    client.UploadCreatedFile = !existed;
    client.ReceiveThroughPipe = file->Splices();
    client.OwnedStream = std::move(file);
    client.DataStream = client.OwnedStream.get();
    client.HasOpenedFile = true;
    return true;
}

void TFtpServer::BeginUpload(TFtpCtrlSocket& client) {
    BeginTransfer(client);
    try {
        StartUpload(client);
    } catch (...) {
        AbandonUpload(client);
        throw;
    }
}

void TFtpServer::AbandonUpload(TFtpCtrlSocket& client) {
    // A file this upload made and never wrote goes again.
    const bool remove =
        client.UploadCreatedFile && client.DataStream && client.DataStream->Size() == 0;
    client.ReleaseDataStream();
    client.TransferPending = false;
    if (remove) common::DeleteFileAt(client.FilePath);
    client.UploadCreatedFile = false;
}

void TFtpServer::CommandSTOU(TFtpCtrlSocket& client, TFtpString&, TFtpString&, TFtpString& answer) {
    if (client.TransferPending) {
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
            client.SetAbortingTransfer(false);
            client.TransferError = "Transfer Ok";
            client.RestartPos = 0;
            TFtpString path = ClientFilePath(client, client.FileName);
            const std::string shown = path;
            // A name made here stands for its whole path in the session.
            if (!named || attempt > 0) client.FileName = shown;
            bool allowed = true;
            {
                TDirectoryGuard restore(client);
                if (OnValidatePut) OnValidatePut(*this, client, path, allowed);
            }
            if (!allowed) {
                answer = "550 Permission Denied";
                return;
            }
            client.FilePath = AcceptHostPath(path);
            if (common::AnyEntryExists(client.FilePath)) continue;
            if (!OpenUploadFile(client, shown, answer)) {
                if (common::AnyEntryExists(client.FilePath)) continue; // taken meanwhile
                TransferDidNotStart(client, true);
                return;
            }
            client.TransferFileName = client.FileName;
            BeginUpload(client);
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

void TFtpServer::DataStorConnected(TFtpCtrlSocket& client, uint16_t error) {
    client.DataActivityTick = common::TickCount();
    client.DataSessionActive = true;
    client.PassiveMode = false;
    if (error != 0) client.DataConnectFailed = true;
    if (OnStorSessionConnected) OnStorSessionConnected(*this, client, client.Data(), error);
}

namespace {

// The file the engine opened for this upload, when the received bytes can go
// into it through the session's pipe (made here on first use).
common::TFileStream* PipedUploadFile(TFtpCtrlSocket& client) {
    // Text in ASCII mode is converted on its way: through memory.
    if (client.TransferAscii || !client.ReceiveThroughPipe || !client.HasOpenedFile ||
        client.DataStream != client.OwnedStream.get())
        return nullptr;
    auto* file = dynamic_cast<common::TFileStream*>(client.OwnedStream.get());
    if (file && !file->Splices()) file = nullptr;
    if (file && !client.UploadPipe) {
        try {
            client.UploadPipe = std::make_unique<common::TPipe>();
        } catch (const std::exception&) {
            file = nullptr; // no descriptor left: through memory
        }
    }
    if (!file) client.ReceiveThroughPipe = false;
    return file;
}

// A plain read into the file through a small buffer: steps past urgent
// data's mark, and costs no chunk buffer on a drained or ended socket.
int ReceiveSmall(net::TWSocket& data, common::TFileStream& file, int& lost) {
    char bytes[16384];
    const int got = data.Receive(bytes, sizeof bytes);
    if (got < 0 && data.LastError() != net::WSAEWOULDBLOCK) lost = data.LastError();
    if (got <= 0) return 0;
    if (file.Write(bytes, got) != got)
        throw EFtpServerException(std::string("Write error: ") + std::strerror(errno));
    return got;
}

} // namespace

int TFtpServer::ReceiveChunk(TFtpCtrlSocket& client, const char*& bytes, int& lost) {
    // Take what is pending, up to one chunk, so each block is written with
    // one call however the bytes arrived.
    net::TWSocket& data = client.Data();
    int n = 0;
    lost = 0; // the error that broke the connection, if any
    bytes = nullptr;
    // An aborting transfer's bytes are read and dropped, never written.
    common::TFileStream* file = client.AbortingTransfer() ? nullptr : PipedUploadFile(client);
    if (file) {
        const common::TPipe& pipe = *client.UploadPipe;
        while (n < kChunkSize) {
            const int got = data.ReceiveInto(pipe.WriteEnd(), kChunkSize - n);
            if (got > 0) {
                // Written at once: the pipe never holds more than one move.
                if (!file->WriteFromPipe(pipe.ReadEnd(), got))
                    throw EFtpServerException(std::string("Write error: ") + std::strerror(errno));
                n += got;
                continue;
            }
            if (got == net::TCustomWSocket::kReceiveIntoUnsupported) {
                if (n == 0) client.ReceiveThroughPipe = false; // through memory from here on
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
            if (n == 0) n = ReceiveSmall(data, *file, lost);
            return n;
        }
        if (n > 0) return n;
    }
    char* const chunk = ChunkBuffer(client);
    while (n < kChunkSize) {
        int got = data.Receive(chunk + n, kChunkSize - n);
        if (got < 0 && data.LastError() != net::WSAEWOULDBLOCK) lost = data.LastError();
        if (got <= 0) break;
        n += got;
    }
    bytes = chunk;
    return n;
}

void TFtpServer::DataStorAvailable(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = client.Data();
    try {
        const char* bytes = nullptr; // null: already in the file
        int lost = 0;
        const int n = ReceiveChunk(client, bytes, lost);
        if (client.AbortingTransfer()) return;
        if (n > 0) {
            client.DataActivityTick = common::TickCount();
            if (OnStorDataAvailable) OnStorDataAvailable(*this, client, data, bytes, n, error);
            if (bytes && client.DataStream) StoreReceived(client, bytes, n);
        }
        // A reset connection may have lost bytes in flight: never a success.
        if (lost != 0) throw EFtpServerException("Receive: error #" + std::to_string(lost));
    } catch (const std::exception& e) {
        if (!client.AbortingTransfer()) FailTransfer(client, Reason(e));
    }
}

void TFtpServer::StoreReceived(TFtpCtrlSocket& client, const char* bytes, int n) {
    std::string text;
    if (client.TransferAscii) {
        client.AsciiIn.Convert(bytes, static_cast<size_t>(n), text);
        bytes = text.data();
        n = static_cast<int>(text.size());
    }
    if (n > 0 && client.DataStream->Write(bytes, n) != n)
        throw EFtpServerException(std::string("Write error: ") + std::strerror(errno));
}

void TFtpServer::DataStorClosed(TFtpCtrlSocket& client, uint16_t error) {
    net::TWSocket& data = client.Data();
    const bool connectFailed = client.DataConnectFailed;
    client.DataConnectFailed = false;
    // A CR that ended the text is stored as it came.
    std::string rest;
    if (client.TransferAscii) client.AsciiIn.Finish(rest);
    if (!rest.empty() && client.DataStream &&
        client.DataStream->Write(rest.data(), static_cast<int64_t>(rest.size())) !=
            static_cast<int64_t>(rest.size()) &&
        !client.AbortingTransfer()) {
        client.TransferError = std::string("Write error: ") + std::strerror(errno);
        client.SetAbortingTransfer(true);
    }
    // Never connected (failed, aborted or timed out): a file it made goes.
    if (connectFailed || !client.DataSessionActive) AbandonUpload(client);
    ResetAfterDataClose(client);
    client.UploadCreatedFile = false;
    // The host hears of a connection that could not be made as a failure.
    if (OnStorSessionClosed)
        OnStorSessionClosed(*this, client, data,
                            connectFailed && !error ? static_cast<uint16_t>(net::WSAENOTCONN)
                                                    : error);
    // The reply belongs to the command that started this upload, whatever
    // the client sent since.
    const TFtpCmdType command = client.TransferCommand;
    const std::string failure = FailedTransferReply(client, connectFailed, error);
    if (!failure.empty()) {
        SendAnswer(client, failure);
    } else if (command == ftpcAPPE) {
        SendAnswer(client, "226 File received ok");
    } else if (command == ftpcSTOU) {
        SendAnswer(client, "226 '" + client.TransferFileName + "': file created.");
    } else {
        SendAnswer(client, "226 File received complete");
    }
    CloseIfQuitPending(client);
}

} // namespace ftp
