#include "net/TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace net {

namespace {

// AEAD ciphers with forward secrecy only, for TLS 1.2 (TLS 1.3 offers
// nothing else): no CBC, RC4, 3DES, export or static RSA key exchange.
constexpr char kTls12Ciphers[] = "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
                                 "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
                                 "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

constexpr unsigned char kSessionContext[] = "brevant-ftp";

// A session stays resumable (by its data connections) for a day: a control
// connection may stay open for long.
constexpr long kSessionSeconds = 24 * 60 * 60;

// Every ticket carries the token of the control connection it was issued
// on (see TTlsToken).
int GenerateTicket(SSL* ssl, void*) {
    if (TTlsTransport* transport = TTlsTransport::Of(ssl)) transport->MarkSession();
    return 1;
}

SSL_TICKET_RETURN DecryptTicket(SSL*, SSL_SESSION*, const unsigned char*, size_t,
                                SSL_TICKET_STATUS status, void*) {
    switch (status) {
    case SSL_TICKET_SUCCESS:
        return SSL_TICKET_RETURN_USE;
    case SSL_TICKET_SUCCESS_RENEW:
        return SSL_TICKET_RETURN_USE_RENEW;
    case SSL_TICKET_EMPTY:
    case SSL_TICKET_NO_DECRYPT:
        return SSL_TICKET_RETURN_IGNORE_RENEW;
    default:
        return SSL_TICKET_RETURN_ABORT;
    }
}

} // namespace

std::string TlsErrorText() {
    std::string text;
    while (const unsigned long code = ERR_get_error()) {
        char line[256];
        ERR_error_string_n(code, line, sizeof line);
        if (!text.empty()) text += "; ";
        text += line;
    }
    return text;
}

void TTlsContext::TCtxFree::operator()(ssl_ctx_st* ctx) const {
    SSL_CTX_free(ctx);
}

TTlsContext::TTlsContext(const TTlsOptions& options) : ctx_(SSL_CTX_new(TLS_server_method())) {
    ERR_clear_error();
    SSL_CTX* ctx = ctx_.get();
    if (!ctx) throw ETlsError("TLS cannot be set up: " + TlsErrorText());
    if (SSL_CTX_use_certificate_chain_file(ctx, options.CertificateFile.c_str()) != 1)
        throw ETlsError("The TLS certificate " + options.CertificateFile +
                        " cannot be used: " + TlsErrorText());
    if (SSL_CTX_use_PrivateKey_file(ctx, options.KeyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw ETlsError("The TLS key " + options.KeyFile + " cannot be used: " + TlsErrorText());
    if (SSL_CTX_check_private_key(ctx) != 1)
        throw ETlsError("The TLS key " + options.KeyFile + " does not belong to the certificate " +
                        options.CertificateFile + ": " + TlsErrorText());
    SSL_CTX_set_min_proto_version(ctx, options.MinVersion >= 13 ? TLS1_3_VERSION : TLS1_2_VERSION);
    SSL_CTX_set_cipher_list(ctx, kTls12Ciphers);
    SSL_CTX_set_options(ctx, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE |
                                 SSL_OP_NO_COMPRESSION | SSL_OP_IGNORE_UNEXPECTED_EOF |
                                 SSL_OP_ENABLE_KTLS);
    // Writes may stop after any record (a full socket), and the retry may
    // come from another address holding the same bytes.
    SSL_CTX_set_mode(ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER |
                              SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_session_id_context(ctx, kSessionContext, sizeof kSessionContext - 1);
    SSL_CTX_set_session_cache_mode(ctx, SSL_SESS_CACHE_SERVER);
    SSL_CTX_set_timeout(ctx, kSessionSeconds);
    SSL_CTX_set_session_ticket_cb(ctx, GenerateTicket, DecryptTicket, nullptr);
    ERR_clear_error();
}

TTlsContext::~TTlsContext() = default;

std::unique_ptr<TTlsTransport> TTlsContext::NewTransport(int fd) const {
    ERR_clear_error();
    TTlsTransport::TSslPtr ssl(SSL_new(ctx_.get()));
    if (!ssl || SSL_set_fd(ssl.get(), fd) != 1) {
        ERR_clear_error();
        return nullptr;
    }
    SSL_set_accept_state(ssl.get());
    return std::make_unique<TTlsTransport>(fd, std::move(ssl));
}

std::unique_ptr<TTlsTransport> TTlsContext::NewControl(int fd) const {
    return NewTransport(fd);
}

std::unique_ptr<TTlsTransport> TTlsContext::NewData(int fd, const TTlsToken* control) const {
    std::unique_ptr<TTlsTransport> transport = NewTransport(fd);
    if (!transport) return nullptr;
    // Data connections resume the control connection's session; they need
    // no tickets of their own.
    SSL_set_num_tickets(transport->Ssl(), 0);
    if (control) transport->RequireSessionOf(*control);
    return transport;
}

} // namespace net
