// A connection's bytes through TLS (OpenSSL), as the server's side of it:
// non-blocking, with OpenSSL's "want read" and "want write" turned into the
// readiness the socket asks the loop for (ExtraEvents). The handshake runs
// first, driven by the socket on readiness; reads and writes move plaintext
// and count it, so the accounting never sees the TLS overhead. Owns its SSL
// object; the socket owns and closes the descriptor.
#pragma once

#include "net/Transport.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct ssl_st;

namespace net {

// The secret a control connection's TLS sessions carry (in their tickets and
// in the server's session cache): a data connection proves it belongs to that
// control connection by resuming a session that carries the same one.
using TTlsToken = std::array<unsigned char, 16>;

class TTlsTransport final : public TTransport {
  public:
    struct TSslFree {
        void operator()(ssl_st* ssl) const;
    };
    using TSslPtr = std::unique_ptr<ssl_st, TSslFree>;

    // `ssl` is set up for the descriptor, in the server's (accepting) role.
    TTlsTransport(int fd, TSslPtr ssl);
    ~TTlsTransport() override;

    TIoResult Read(void* buffer, size_t length) override;
    TIoResult Write(const iovec* pieces, size_t count, bool urgent) override;
    size_t Pending() const override;
    uint32_t ExtraEvents() const override;
    TIoResult SendFile(int fileFd, int64_t& offset, size_t length) override;
    bool Handshaking() const override { return !established_; }
    TIoResult Handshake() override;
    void ShutdownWrite() override;
    void Shutdown(int how) override;
    void DiscardInput() override;
    int Fd() const override { return fd_; }

    // A data connection: its handshake fails (WSAETLSNOTREUSED) unless it
    // resumes a session of the control connection with this token.
    void RequireSessionOf(const TTlsToken& token);
    // What identifies this connection's sessions (see TTlsToken).
    const TTlsToken& Token() const { return token_; }
    // Adopts the token a resumed session already carries, or gives the
    // session this connection's own (called by the context's callbacks).
    void MarkSession();
    // "TLSv1.3" and the like, once established.
    std::string Version() const;
    // Kernel TLS sends the file's bytes (SSL_sendfile) for this connection.
    bool KernelSends() const;
    // Plaintext bytes moved either way.
    int64_t BytesRead() const { return bytesRead_; }
    int64_t BytesWritten() const { return bytesWritten_; }

    ssl_st* Ssl() const { return ssl_.get(); }
    // The transport of an SSL object, for the context's callbacks.
    static TTlsTransport* Of(const ssl_st* ssl);

  private:
    // The result of an SSL call that returned `ret` <= 0.
    TIoResult Failed(int ret, int wouldBlockStatusForEnd);
    TIoResult FinishHandshake();

    int fd_;
    TSslPtr ssl_;
    TTlsToken token_{};
    TTlsToken required_{};
    bool requireReuse_ = false;
    bool established_ = false;
    bool failed_ = false;
    // Readiness each side waits for besides what the socket watches anyway.
    uint32_t handshakeWants_ = 0; // EPOLLIN until the first step
    uint32_t readWants_ = 0;
    uint32_t writeWants_ = 0;
    bool closeNotifySent_ = false;
    int64_t bytesRead_ = 0;
    int64_t bytesWritten_ = 0;
    std::unique_ptr<char[]> fileBuffer_; // a download's file bytes on their way to SSL_write
};

} // namespace net
