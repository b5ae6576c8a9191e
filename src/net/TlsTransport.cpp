#include "net/TlsTransport.h"

#include "net/SocketErrors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

namespace {

// Where an SSL object keeps its transport, for the context's callbacks.
int TransportIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// A download's file bytes are read in pieces of this size and handed to
// SSL_write whole: it cuts them into records of 16 KiB itself.
constexpr size_t kFileBufferSize = 256 * 1024;

uint32_t WantedBy(int sslError) {
    if (sslError == SSL_ERROR_WANT_READ) return EPOLLIN;
    if (sslError == SSL_ERROR_WANT_WRITE) return EPOLLOUT;
    return 0;
}

} // namespace

void TTlsTransport::TSslFree::operator()(ssl_st* ssl) const {
    SSL_free(ssl);
}

TTlsTransport::TTlsTransport(int fd, TSslPtr ssl)
    : fd_(fd), ssl_(std::move(ssl)), handshakeWants_(EPOLLIN) {
    SSL_set_ex_data(ssl_.get(), TransportIndex(), this);
    // Each connection's own until it resumes a session that carries another.
    if (RAND_bytes(token_.data(), static_cast<int>(token_.size())) != 1) token_.fill(0);
}

TTlsTransport::~TTlsTransport() {
    SSL_set_ex_data(ssl_.get(), TransportIndex(), nullptr);
    // OpenSSL drops the session of a connection freed without a shutdown of
    // its own from the cache: a data connection aborted (or reset) would
    // take its control connection's session with it, and every later data
    // connection would be refused.
    if (established_)
        SSL_set_shutdown(ssl_.get(), SSL_get_shutdown(ssl_.get()) | SSL_SENT_SHUTDOWN);
}

TTlsTransport* TTlsTransport::Of(const ssl_st* ssl) {
    return static_cast<TTlsTransport*>(SSL_get_ex_data(ssl, TransportIndex()));
}

void TTlsTransport::RequireSessionOf(const TTlsToken& token) {
    required_ = token;
    requireReuse_ = true;
}

void TTlsTransport::MarkSession() {
    SSL_SESSION* session = SSL_get0_session(ssl_.get());
    if (!session) return;
    void* data = nullptr;
    size_t length = 0;
    // A session resumed from an earlier connection of the same client keeps
    // that connection's token: every session of the chain is the client's.
    if (SSL_SESSION_get0_ticket_appdata(session, &data, &length) == 1 && data &&
        length == token_.size()) {
        std::memcpy(token_.data(), data, length);
        return;
    }
    SSL_SESSION_set1_ticket_appdata(session, token_.data(), token_.size());
}

std::string TTlsTransport::Version() const {
    return established_ ? SSL_get_version(ssl_.get()) : std::string();
}

bool TTlsTransport::KernelSends() const {
#ifndef OPENSSL_NO_KTLS
    return established_ && BIO_get_ktls_send(SSL_get_wbio(ssl_.get()));
#else
    return false;
#endif
}

TIoResult TTlsTransport::Failed(int ret, int wouldBlockStatusForEnd) {
    const int error = SSL_get_error(ssl_.get(), ret);
    const int sysError = errno;
    ERR_clear_error();
    switch (error) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE:
        return {TIoStatus::WouldBlock, 0, 0};
    case SSL_ERROR_ZERO_RETURN:
        // The peer's close_notify: the orderly end of its data.
        return {static_cast<TIoStatus>(wouldBlockStatusForEnd), 0, 0};
    case SSL_ERROR_SYSCALL:
        failed_ = true;
        if (sysError == EAGAIN || sysError == EWOULDBLOCK) {
            failed_ = false;
            return {TIoStatus::WouldBlock, 0, 0};
        }
        if (sysError != 0) return {TIoStatus::Error, 0, SocketErrorFromErrno(sysError)};
        break;
    default:
        failed_ = true;
        break;
    }
    return {TIoStatus::Error, 0, established_ ? WSAECONNABORTED : WSAETLSHANDSHAKE};
}

TIoResult TTlsTransport::Handshake() {
    if (established_) return {TIoStatus::Done, 0, 0};
    if (failed_) return {TIoStatus::Error, 0, WSAETLSHANDSHAKE};
    ERR_clear_error();
    const int ret = SSL_do_handshake(ssl_.get());
    if (ret == 1) return FinishHandshake();
    handshakeWants_ = WantedBy(SSL_get_error(ssl_.get(), ret));
    const TIoResult result = Failed(ret, static_cast<int>(TIoStatus::Error));
    if (result.Status == TIoStatus::Error) {
        failed_ = true;
        handshakeWants_ = 0;
        // A peer that went away in the middle is a failed handshake too.
        return {TIoStatus::Error, 0, result.Error ? result.Error : WSAETLSHANDSHAKE};
    }
    return result;
}

TIoResult TTlsTransport::FinishHandshake() {
    established_ = true;
    handshakeWants_ = 0;
    if (!requireReuse_) {
        MarkSession();
        return {TIoStatus::Done, 0, 0};
    }
    // SECURITY: a data connection is taken only from whoever holds the
    // control connection's session: a stranger who reached the data port
    // first has no session of it to resume.
    const SSL_SESSION* session = SSL_get0_session(ssl_.get());
    void* data = nullptr;
    size_t length = 0;
    const bool same =
        SSL_session_reused(ssl_.get()) == 1 && session &&
        SSL_SESSION_get0_ticket_appdata(const_cast<SSL_SESSION*>(session), &data, &length) == 1 &&
        data && length == required_.size() && std::memcmp(data, required_.data(), length) == 0;
    if (same) return {TIoStatus::Done, 0, 0};
    failed_ = true;
    return {TIoStatus::Error, 0, WSAETLSNOTREUSED};
}

TIoResult TTlsTransport::Read(void* buffer, size_t length) {
    if (!established_) {
        const TIoResult r = Handshake();
        if (r.Status != TIoStatus::Done) return r;
    }
    readWants_ = 0;
    if (length == 0) return {TIoStatus::WouldBlock, 0, 0};
    ERR_clear_error();
    size_t got = 0;
    const int ret = SSL_read_ex(ssl_.get(), buffer, length, &got);
    if (ret == 1) {
        bytesRead_ += static_cast<int64_t>(got);
        return {TIoStatus::Done, got, 0};
    }
    readWants_ = WantedBy(SSL_get_error(ssl_.get(), ret));
    // A read that needs to write waits for writability; one that needs to
    // read waits for what the socket watches anyway.
    if (readWants_ == EPOLLIN) readWants_ = 0;
    return Failed(ret, static_cast<int>(TIoStatus::End));
}

TIoResult TTlsTransport::Write(const iovec* pieces, size_t count, bool) {
    if (!established_) {
        const TIoResult r = Handshake();
        if (r.Status != TIoStatus::Done) return r;
    }
    writeWants_ = 0;
    size_t total = 0;
    // Record by record (partial writes), so a full socket stops the loop
    // with what went counted; a retry starts with the same bytes, as
    // SSL_write asks.
    for (size_t i = 0; i < count; ++i) {
        const char* at = static_cast<const char*>(pieces[i].iov_base);
        size_t left = pieces[i].iov_len;
        while (left > 0) {
            ERR_clear_error();
            size_t written = 0;
            const int ret = SSL_write_ex(ssl_.get(), at, left, &written);
            if (ret != 1) {
                writeWants_ = WantedBy(SSL_get_error(ssl_.get(), ret));
                if (writeWants_ == EPOLLOUT) writeWants_ = 0; // the socket waits for it itself
                const TIoResult r = Failed(ret, static_cast<int>(TIoStatus::Error));
                if (total > 0 && r.Status == TIoStatus::WouldBlock)
                    return {TIoStatus::Done, total, 0};
                if (r.Status == TIoStatus::Error && r.Error == 0)
                    return {TIoStatus::Error, total, WSAECONNRESET};
                return r;
            }
            at += written;
            left -= written;
            total += written;
            bytesWritten_ += static_cast<int64_t>(written);
        }
    }
    return {TIoStatus::Done, total, 0};
}

TIoResult TTlsTransport::SendFile(int fileFd, int64_t& offset, size_t length) {
    if (!established_) {
        const TIoResult r = Handshake();
        if (r.Status != TIoStatus::Done) return r;
    }
#ifndef OPENSSL_NO_KTLS
    if (KernelSends()) {
        ERR_clear_error();
        const ossl_ssize_t n = SSL_sendfile(ssl_.get(), fileFd, offset, length, 0);
        if (n >= 0) {
            offset += n;
            bytesWritten_ += n;
            return {TIoStatus::Done, static_cast<size_t>(n), 0};
        }
        return Failed(static_cast<int>(n), static_cast<int>(TIoStatus::Error));
    }
#endif
    // Without kernel TLS the file's bytes go through a buffer of ours:
    // large reads, each handed to SSL_write whole. After a full socket the
    // next call reads the same bytes again from the same offset, which is
    // the retry SSL_write asks for.
    if (!fileBuffer_) fileBuffer_ = std::make_unique<char[]>(kFileBufferSize);
    size_t total = 0;
    while (total < length) {
        const size_t want = std::min(kFileBufferSize, length - total);
        const ssize_t got = ::pread(fileFd, fileBuffer_.get(), want, static_cast<off_t>(offset));
        if (got < 0) {
            if (errno == EINTR) continue;
            return {TIoStatus::Unsupported, 0, 0}; // not a file to read so: the caller copies
        }
        if (got == 0) break; // the file ends here
        iovec piece{fileBuffer_.get(), static_cast<size_t>(got)};
        const TIoResult r = Write(&piece, 1, false);
        if (r.Status == TIoStatus::Error) return r;
        offset += static_cast<int64_t>(r.Bytes);
        total += r.Bytes;
        if (r.Status != TIoStatus::Done || r.Bytes < static_cast<size_t>(got)) break;
    }
    return {TIoStatus::Done, total, 0};
}

size_t TTlsTransport::Pending() const {
    // Decrypted bytes only: the rest of a record not yet whole comes from
    // the kernel, which the descriptor's readiness shows (a partial record
    // counted here would have the socket read again and again for nothing).
    const int held = SSL_pending(ssl_.get());
    return held > 0 ? static_cast<size_t>(held) : 0;
}

uint32_t TTlsTransport::ExtraEvents() const {
    return handshakeWants_ | readWants_ | writeWants_;
}

void TTlsTransport::ShutdownWrite() {
    // The close_notify first, so the peer can tell the end of the data from
    // a connection cut short; never after a failure, nor twice.
    if (established_ && !failed_ && !closeNotifySent_) {
        closeNotifySent_ = true;
        ERR_clear_error();
        SSL_shutdown(ssl_.get());
        ERR_clear_error();
    }
    ::shutdown(fd_, SHUT_WR);
}

void TTlsTransport::Shutdown(int how) {
    // Sending was ended below TLS (an abort): no close_notify can follow.
    if (how != 0) closeNotifySent_ = true;
    ::shutdown(fd_, how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : SHUT_RDWR);
}

void TTlsTransport::DiscardInput() {
    char discard[4096];
    for (int i = 0; i < 256 && ::recv(fd_, discard, sizeof discard, MSG_DONTWAIT) > 0; ++i) {
    }
}

} // namespace net
