// The server's TLS set-up: its certificate and key, the protocol versions
// and ciphers it offers, and the session cache and tickets through which a
// data connection resumes its control connection's session. Makes the TLS
// transport of each connection. Each transport keeps what it needs of the
// context (OpenSSL counts the references), so the context may go first.
#pragma once

#include "net/TlsTransport.h"

#include <memory>
#include <stdexcept>
#include <string>

struct ssl_ctx_st;

namespace net {

class ETlsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct TTlsOptions {
    std::string CertificateFile; // PEM: the certificate, then any chain
    std::string KeyFile;         // PEM: its private key
    // The oldest protocol offered: 12 for TLS 1.2, 13 for TLS 1.3.
    int MinVersion = 12;
};

class TTlsContext {
  public:
    // Raises ETlsError with the file and OpenSSL's reason when the
    // certificate or the key cannot be read, or do not belong together.
    explicit TTlsContext(const TTlsOptions& options);
    ~TTlsContext();
    TTlsContext(const TTlsContext&) = delete;
    TTlsContext& operator=(const TTlsContext&) = delete;

    // The transport of a control connection (AUTH TLS, implicit TLS).
    std::unique_ptr<TTlsTransport> NewControl(int fd) const;
    // The transport of a protected data connection; with `control`, its
    // handshake must resume a session of that control connection.
    std::unique_ptr<TTlsTransport> NewData(int fd, const TTlsToken* control) const;

  private:
    std::unique_ptr<TTlsTransport> NewTransport(int fd) const;

    struct TCtxFree {
        void operator()(ssl_ctx_st* ctx) const;
    };
    std::unique_ptr<ssl_ctx_st, TCtxFree> ctx_;
};

// OpenSSL's reasons for the last failure, one line ("" when none).
std::string TlsErrorText();

} // namespace net
