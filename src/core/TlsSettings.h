// The TLS keys of config.ini's [Setup]: whether TLS is offered or required,
// the certificate and key files, the oldest protocol version, whether a
// protected data connection must resume its control connection's session,
// and the port of the implicit TLS listener. Read at every server start.
#pragma once

#include "core/Report.h"
#include "core/Settings.h"

#include <string>

namespace core {

enum class TTlsMode {
    Off,     // no TLS: AUTH TLS is refused
    Allow,   // clients choose (an account may still require it: RequireTls)
    Require, // no login and no transfer without TLS
};

struct TTlsSettings {
    TTlsMode Mode = TTlsMode::Off;
    // As written: relative to the configuration folder, or absolute.
    std::string Certificate = "tls-cert.pem";
    std::string Key = "tls-key.pem";
    std::string MinVersion = "1.2"; // "1.2" or "1.3"
    bool RequireReuse = true;
    int ImplicitPort = 0; // 0: no implicit TLS listener

    friend bool operator==(const TTlsSettings&, const TTlsSettings&) = default;
};

const char* TlsModeName(TTlsMode mode);

// A mode or version that cannot be read is reported: an unknown mode reads
// as "require" (never clear text by mistake), an unknown version as 1.2.
TTlsSettings ReadTlsSettings(const TSettings& settings, const TReportFunction& report);
// Written as one write of the file (all of them or, when it fails, none).
void WriteTlsSettings(const TSettings& settings, const TTlsSettings& values);
// Where a certificate or key file written as `value` is.
std::string TlsFilePath(const std::string& configDir, const std::string& value);

} // namespace core
