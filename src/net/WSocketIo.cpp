// Sending and receiving of TCustomWSocket: the send queue, zero-copy
// sends and reads through the transport.
#include "net/WSocket.h"

#include "common/TextUtil.h"
#include "net/SocketErrors.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace net {

// ---- sending and receiving ------------------------------------------------------

void TCustomWSocket::AppendToQueue(const char* data, int len) {
    // Example: with BufSize 1 MiB, a 4096-byte write gets a block of max(kDefaultSize, 4096) and
    // not 1 MiB. Write returns how many bytes fit, and the loop starts a new block whenever the
    // last one fills.
    while (len > 0) {
        // A block of BufSize, or less for a smaller write (a 4 KiB file
        // needs no 1 MiB block).
        if (queue_.empty() || queue_.back()->Full())
            queue_.push_back(
                std::make_unique<TBuffer>(std::max(TBuffer::kDefaultSize, std::min(BufSize, len))));
        int n = queue_.back()->Write(data, len);
        data += n;
        len -= n;
    }
}

// Returns len once the data is queued, even when none of it has gone yet. Failures found while
// sending show up through SendFailed and not in this return value.
int TCustomWSocket::Send(const void* data, int len) {
    if (state_ != wsConnected) {
        SocketError("Send", WSAENOTCONN);
        return -1;
    }
    if (len <= 0) return 0;
    // Cleared before TryToSend, which sets it again only once the queue is empty.
    allSent_ = false;
    AppendToQueue(static_cast<const char*>(data), len);
    TryToSend();
    // The handle is checked because TryToSend may have closed the socket through SendFailed. When
    // data remains, UpdateInterest asks the loop to watch for writability.
    if (allSent_ && fd_ != INVALID_SOCKET)
        PostDataSent();
    else
        UpdateInterest();
    return len;
}

// These codes mean the peer is gone: the socket closes, the session-closed event gets the code,
// and the state is reset. Any other code goes to SocketError.
void TCustomWSocket::SendFailed(const char* context, int err) {
    // The peer is gone: closed now, with the session's close event.
    if (err == WSAEINVAL || err == WSAENOTSOCK || err == WSAECONNABORTED || err == WSAECONNRESET ||
        err == WSAENOTCONN) {
        CloseHandle(false, 0, false);
        ChangeState(wsClosed);
        FireSessionClosed(static_cast<uint16_t>(err));
        ResetAfterClose();
        return;
    }
    SocketError(context, err);
}

int TCustomWSocket::SendFile(int fileFd, int64_t& offset, int len) {
    if (state_ != wsConnected) {
        SocketError("SendFile", WSAENOTCONN);
        return -1;
    }
    // A file is sent only with an empty queue, so file bytes never overtake queued bytes. The -1
    // here comes without a SocketError.
    if (!queue_.empty()) return -1;
    int total = 0;
    while (total < len) {
        const TIoResult r = transport_->SendFile(fileFd, offset, static_cast<size_t>(len - total));
        if (r.Status == TIoStatus::Unsupported) {
            // Unsupported before any byte went tells the caller to copy the data itself. After
            // some bytes went, the loop stops and the partial total is returned.
            if (total == 0) return kSendFileUnsupported; // the caller copies
            break;
        }
        if (r.Status == TIoStatus::WouldBlock) break;
        if (r.Status == TIoStatus::Error) {
            SendFailed("SendFile", r.Error);
            return -1;
        }
        if (r.Bytes == 0) break; // the file ends here
        total += static_cast<int>(r.Bytes);
        if (OnSendData) OnSendData(*this, static_cast<int>(r.Bytes));
        // OnSendData may have closed the socket; the bytes sent so far are returned.
        if (fd_ == INVALID_SOCKET) return total;
    }
    if (total == len) {
        // All of it went: no need to wait for writability (a small file
        // ends here).
        allSent_ = true;
        PostDataSent();
        return total;
    }
    allSent_ = false;
    // After a partial send, fileSent_ is set and writability is awaited. offset, passed by
    // reference, marks where the caller goes on.
    fileSent_ = true;
    UpdateInterest();
    return total;
}

void TCustomWSocket::PostDataSent() {
    // Everything left at once: OnDataSent comes from the loop, never from
    // inside the send.
    std::weak_ptr<int> alive = life_;
    // life_ tells whether the socket was destroyed, and the generation tells whether its handle
    // was replaced. Either one turns the posted call into a no-op, as does a paused socket.
    const uint64_t gen = generation_;
    loop_.Post([this, alive, gen] {
        if (alive.expired() || gen != generation_ || fd_ == INVALID_SOCKET || paused_) return;
        try {
            WriteReady(0, true);
        } catch (const std::exception& e) {
            if (!alive.expired()) HandleBackgroundException(e);
        }
    });
}

int TCustomWSocket::SendStr(const std::string& s) {
    if (s.empty()) return 0;
    return Send(s.data(), static_cast<int>(s.size()));
}

void TCustomWSocket::TryToSend() {
    if (fd_ == INVALID_SOCKET) return;
    // Bytes sent during a handshake wait for its end.
    if (transport_ && transport_->Handshaking()) return;
    while (!queue_.empty()) {
        // Gather the unread parts of the leading blocks into one system send.
        constexpr size_t kMaxIov = 64;
        iovec iov[kMaxIov];
        size_t count = 0;
        size_t total = 0;
        for (auto& block : queue_) {
            // At most 64 iovecs go into one system call; the rest of the queue waits for the next
            // pass of the loop.
            if (count == kMaxIov) break;
            int len = 0;
            const char* p = block->Peek(len);
            if (len <= 0) continue;
            iov[count].iov_base = const_cast<char*>(p);
            iov[count].iov_len = static_cast<size_t>(len);
            total += static_cast<size_t>(len);
            ++count;
        }
        // One empty block is kept so that the next AppendToQueue can reuse it.
        if (count == 0) {
            // Only empty blocks remain: free all but the last.
            while (queue_.size() > 1)
                queue_.pop_front();
            break;
        }
        const TIoResult r = transport_->Write(iov, count, SendFlags == wsSendUrgent);
        if (r.Status == TIoStatus::WouldBlock) break;
        if (r.Status != TIoStatus::Done) {
            // A failure with no error code is treated as WSAENOTCONN, so SendFailed closes the
            // socket as if the peer were gone.
            SendFailed("TryToSend failed", r.Error ? r.Error : WSAENOTCONN);
            return;
        }
        const ssize_t sent = static_cast<ssize_t>(r.Bytes);
        if (OnSendData) OnSendData(*this, static_cast<int>(sent));
        size_t left = static_cast<size_t>(sent);
        // Example: front blocks with 100 and 50 unread bytes, 120 sent. The first block loses 100
        // and is popped, the second loses 20 and keeps 30, and because 120 < 150 the loop stops to
        // wait for writability.
        while (left > 0 && !queue_.empty()) {
            int len = 0;
            queue_.front()->Peek(len);
            int take = static_cast<int>(std::min<size_t>(left, static_cast<size_t>(len)));
            queue_.front()->Remove(take);
            left -= static_cast<size_t>(take);
            if (queue_.front()->Unread() == 0 && queue_.size() > 1) queue_.pop_front();
        }
        if (static_cast<size_t>(sent) < total) break;
    }
    // A last block that was fully sent is freed too, leaving an empty queue.
    if (queue_.size() == 1 && queue_.front()->Unread() == 0) queue_.clear();
    if (queue_.empty()) allSent_ = true;
}

// A Done read sets lastReadFull_ when the buffer filled, a sign that more data may be waiting. End
// returns 0 and marks the input as ended. WouldBlock and Error return -1 with lastError_ set, and
// every result except Done sets readDrained_.
int TCustomWSocket::ReadResult(const TIoResult& result, size_t wanted) {
    switch (result.Status) {
    case TIoStatus::Done:
        readCount_ += static_cast<int64_t>(result.Bytes);
        lastReadFull_ = result.Bytes == wanted;
        return static_cast<int>(result.Bytes);
    case TIoStatus::End:
        readDrained_ = true;
        inputEnded_ = true;
        return 0;
    case TIoStatus::Unsupported:
        return kReceiveIntoUnsupported;
    case TIoStatus::WouldBlock:
        readDrained_ = true;
        lastError_ = WSAEWOULDBLOCK;
        return -1;
    case TIoStatus::Error:
        break;
    }
    readDrained_ = true;
    lastError_ = result.Error;
    return -1;
}

int TCustomWSocket::Receive(void* buffer, int len) {
    if (fd_ == INVALID_SOCKET || !transport_) {
        lastError_ = WSAENOTSOCK;
        return -1;
    }
    // A negative len is treated as 0.
    const size_t wanted = static_cast<size_t>(len > 0 ? len : 0);
    return ReadResult(transport_->Read(buffer, wanted), wanted);
}

int TCustomWSocket::ReceiveInto(int pipeFd, int len) {
    if (fd_ == INVALID_SOCKET || !transport_) {
        lastError_ = WSAENOTSOCK;
        return -1;
    }
    const size_t wanted = static_cast<size_t>(len > 0 ? len : 0);
    return ReadResult(transport_->ReadIntoPipe(pipeFd, wanted), wanted);
}

std::string TCustomWSocket::ReceiveStr() {
    // A single read of at most 4096 bytes. An end of input, a would-block and an error all give an
    // empty string; lastError_ and inputEnded_ tell them apart.
    std::string s(4096, '\0');
    int n = Receive(s.data(), static_cast<int>(s.size()));
    s.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return s;
}

void TCustomWSocket::SetTransport(std::unique_ptr<TTransport> transport) {
    // Ignored when there is no handle or the new transport is null; the old transport stays.
    if (fd_ == INVALID_SOCKET || !transport) return;
    transport_ = std::move(transport);
    UpdateInterest();
}

void TCustomWSocket::KeepUrgentInline() {
    if (transport_) transport_->KeepUrgentInline();
}

// The sum of the unread bytes in every block of the send queue.
int64_t TCustomWSocket::QueuedBytes() const {
    int64_t total = 0;
    for (auto& block : queue_)
        total += block->Unread();
    return total;
}

} // namespace net
