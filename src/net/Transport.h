// The one place that moves a connection's bytes: every read, write,
// shutdown and close of a connected socket goes through a transport. The
// plain transport calls the system; the TLS transport (TlsTransport.h)
// encrypts and decrypts. Callers never call the system on a connection's descriptor
// themselves, and learn "no more data for now" from the transport's own
// answer, never from the kernel's pending count (a TLS library may hold
// decrypted bytes the kernel no longer sees).
#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/uio.h>

namespace net {

// What one read or write came to.
enum class TIoStatus {
    Done,       // Bytes moved (a read of Done moved at least one byte)
    WouldBlock, // nothing now: wait for readiness
    End,        // the peer finished sending (reads only)
    Error,      // the connection is broken: Error holds the socket error number
    Unsupported // the transport cannot do this (zero-copy): nothing moved
};

struct TIoResult {
    TIoStatus Status = TIoStatus::WouldBlock;
    size_t Bytes = 0;
    int Error = 0;
};

class TTransport {
  public:
    virtual ~TTransport() = default;

    virtual TIoResult Read(void* buffer, size_t length) = 0;
    // Writes what it can of the pieces, in order; Urgent marks the bytes as
    // out-of-band data where the transport can (a plain TCP connection).
    virtual TIoResult Write(const iovec* pieces, size_t count, bool urgent) = 0;
    // Bytes the transport already holds for the next Read (decrypted, or
    // read ahead), which the descriptor's readiness does not show.
    virtual size_t Pending() const { return 0; }
    // Readiness (EPOLLIN, EPOLLOUT) the transport needs besides what the
    // caller waits for: a TLS handshake may need to write while the caller
    // only reads.
    virtual uint32_t ExtraEvents() const { return 0; }
    // Work of the transport's own that comes before any byte moves (a TLS
    // handshake). Handshake moves it on as far as it can without waiting:
    // Done once it is over, WouldBlock while it waits for the readiness
    // ExtraEvents names, Error when it failed.
    virtual bool Handshaking() const { return false; }
    virtual TIoResult Handshake() { return {TIoStatus::Done, 0, 0}; }

    // Zero-copy paths, offered where the transport can (Unsupported
    // otherwise: the caller copies through Read and Write). SendFile sends
    // up to `length` bytes of the file from `offset` (moved on); ReadIntoPipe
    // moves received bytes into a pipe.
    virtual TIoResult SendFile(int fileFd, int64_t& offset, size_t length);
    virtual TIoResult ReadIntoPipe(int pipeFd, size_t length);

    // Urgent data (a client's ABOR mark) stays in the byte stream, where the
    // transport can.
    virtual void KeepUrgentInline() {}
    // The orderly end of sending (a TLS close_notify, then the TCP FIN).
    virtual void ShutdownWrite() = 0;
    // Shuts down receiving (0), sending (1) or both (2) at the TCP level.
    virtual void Shutdown(int how) = 0;
    // Reads and drops unread input without waiting (before a close, so the
    // kernel does not reset the connection and lose what was sent).
    virtual void DiscardInput() = 0;
    virtual int Fd() const = 0;
};

// A TCP connection as the system offers it. Owns nothing: the socket
// object owns and closes the descriptor.
class TPlainTransport final : public TTransport {
  public:
    explicit TPlainTransport(int fd) : fd_(fd) {}

    TIoResult Read(void* buffer, size_t length) override;
    TIoResult Write(const iovec* pieces, size_t count, bool urgent) override;
    TIoResult SendFile(int fileFd, int64_t& offset, size_t length) override;
    TIoResult ReadIntoPipe(int pipeFd, size_t length) override;
    void KeepUrgentInline() override;
    void ShutdownWrite() override;
    void Shutdown(int how) override;
    void DiscardInput() override;
    int Fd() const override { return fd_; }

  private:
    int fd_;
};

} // namespace net
