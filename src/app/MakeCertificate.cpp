/*
 * Generates an EC P-256 key and a self-signed server certificate for it, turns both into PEM text
 * in memory, then writes them to the paths that config.ini's TLS settings give. Nothing is written
 * until both PEM texts exist. The key is written first and removed again if the certificate cannot
 * be written, so a failed run leaves neither file behind. OpenSSL objects are held by unique_ptr
 * with their own free functions through TFree.
 */
#include "app/MakeCertificate.h"

#include "core/Settings.h"
#include "core/TlsSettings.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// Ten years in days; the success message divides by 365, so it prints 10.
constexpr long kValidDays = 3650;

// Adapts an OpenSSL free function to a unique_ptr deleter, so each object is released on every
// return path.
template <typename T, void (*Free)(T*)> struct TFree {
    void operator()(T* p) const { Free(p); }
};
using TKey = std::unique_ptr<EVP_PKEY, TFree<EVP_PKEY, EVP_PKEY_free>>;
using TCert = std::unique_ptr<X509, TFree<X509, X509_free>>;
using TBio = std::unique_ptr<BIO, TFree<BIO, BIO_free_all>>;

// The machine's name, where it can stand in a certificate as a DNS name.
std::string HostName() {
    char name[256] = {};
    // One byte is held back and the buffer is zeroed, so the name stays terminated even if
    // gethostname truncates it.
    if (gethostname(name, sizeof name - 1) != 0) return "";
    const std::string host = name;
    // A name with any character outside letters, digits, dot and hyphen gives no host, since it
    // cannot be written as a DNS entry.
    if (host.empty() ||
        host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789.-") != std::string::npos)
        return "";
    return host;
}

bool AddExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) return false;
    const bool added = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return added;
}

TCert SelfSigned(EVP_PKEY* key) {
    TCert cert(X509_new());
    // Version value 2 means an X.509 v3 certificate, which the extensions below need.
    if (!cert || X509_set_version(cert.get(), 2) != 1) return nullptr;
    // A random serial, so two certificates made here never share one.
    std::unique_ptr<BIGNUM, TFree<BIGNUM, BN_free>> serial(BN_new());
    // 127 random bits fit well within the 20 octets a serial may take.
    if (!serial || BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())))
        return nullptr;
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidDays * 24 * 60 * 60);
    const std::string host = HostName();
    const std::string common = host.empty() ? "localhost" : host;
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(common.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509_set_pubkey(cert.get(), key);
    const std::string names = (host.empty() || host == "localhost" ? "" : "DNS:" + host + ",") +
                              "DNS:localhost,IP:127.0.0.1,IP:::1";
    // Signing with SHA-256 comes last, after every extension, since the signature covers them.
    if (!AddExtension(cert.get(), NID_subject_alt_name, names) ||
        !AddExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE") ||
        !AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature") ||
        !AddExtension(cert.get(), NID_ext_key_usage, "serverAuth") ||
        X509_sign(cert.get(), key, EVP_sha256()) == 0)
        return nullptr;
    return cert;
}

// Runs the writer against a memory BIO and copies out what it wrote; an empty string means
// failure, which RunMakeCertificate checks.
std::string Pem(bool (*write)(BIO*, void*), void* what) {
    TBio bio(BIO_new(BIO_s_mem()));
    if (!bio || !write(bio.get(), what)) return "";
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return length > 0 ? std::string(data, static_cast<size_t>(length)) : std::string();
}

// Creates `path` with `mode` (never over an existing file) and writes `text`.
std::string WriteNew(const std::string& path, const std::string& text, mode_t mode) {
    // O_EXCL makes creation fail if the file appeared after the existence check, and O_NOFOLLOW
    // refuses a symlink at the path.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return path + ": " + std::strerror(errno);
    // The mode as asked, whatever the umask left of it.
    const bool ok = ::fchmod(fd, mode) == 0 &&
                    ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                    ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (ok) return "";
    ::unlink(path.c_str());
    return path + ": " + std::strerror(error);
}

} // namespace

int RunMakeCertificate(const std::string& configDir, std::ostream& out, std::ostream& err) {
    const core::TTlsSettings tls = core::ReadTlsSettings(core::TSettings(configDir), {});
    const std::string certPath = core::TlsFilePath(configDir, tls.Certificate);
    const std::string keyPath = core::TlsFilePath(configDir, tls.Key);
    for (const std::string& path : {certPath, keyPath}) {
        // Any answer other than no such file, a permission error included, counts as existing, so
        // the tool stops before generating anything.
        if (::access(path.c_str(), F_OK) == 0 || errno != ENOENT) {
            err << path << " already exists: remove it first, or name other files with "
                << "TlsCertificate and TlsKey in config.ini.\n";
            return 1;
        }
    }
    TKey key(EVP_EC_gen("P-256"));
    // Each step is skipped when the one before failed; the resulting empty PEM text then leads to
    // the single error report below.
    TCert cert = key ? SelfSigned(key.get()) : nullptr;
    const std::string keyPem =
        key ? Pem(
                  [](BIO* bio, void* k) {
                      return PEM_write_bio_PrivateKey(bio, static_cast<EVP_PKEY*>(k), nullptr,
                                                      nullptr, 0, nullptr, nullptr) == 1;
                  },
                  key.get())
            : "";
    const std::string certPem =
        cert ? Pem([](BIO* bio,
                      void* c) { return PEM_write_bio_X509(bio, static_cast<X509*>(c)) == 1; },
                   cert.get())
             : "";
    if (keyPem.empty() || certPem.empty()) {
        char reason[256] = {};
        // Only the earliest queued OpenSSL error is shown.
        ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
        err << "The certificate cannot be made: " << reason << "\n";
        return 1;
    }
    if (std::string failure = WriteNew(keyPath, keyPem, 0600); !failure.empty()) {
        err << "The key cannot be written: " << failure << "\n";
        return 1;
    }
    if (std::string failure = WriteNew(certPath, certPem, 0644); !failure.empty()) {
        ::unlink(keyPath.c_str());
        err << "The certificate cannot be written: " << failure << "\n";
        return 1;
    }
    out << "Wrote the certificate " << certPath << " and its key " << keyPath
        << " (ECDSA P-256, self-signed, valid for " << kValidDays / 365
        << " years). Set TlsMode=allow or TlsMode=require in config.ini to offer TLS.\n";
    return 0;
}

} // namespace app
