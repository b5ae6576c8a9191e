/*
 * Reads the TLS keys of [Setup] into TTlsSettings and writes them back. Reading trims each value
 * and falls back on defaults, reporting a mode or version it cannot use. An out-of-range implicit
 * port reads as 0. Writing goes through one Batch of the ini file, and TlsFilePath turns a written
 * file name into a path.
 */
#include "core/TlsSettings.h"

#include "common/TextUtil.h"

namespace core {

using namespace cfg;

const char* TlsModeName(TTlsMode mode) {
    switch (mode) {
    case TTlsMode::Off:
        return "off";
    case TTlsMode::Allow:
        return "allow";
    case TTlsMode::Require:
        return "require";
    }
    // Reached only for a value outside the three enumerators.
    return "off";
}

TTlsSettings ReadTlsSettings(const TSettings& settings, const TReportFunction& report) {
    TTlsSettings tls;
    const std::string mode = common::Trim(settings.ReadString(kSetup, kTlsMode, "off"));
    // An empty mode counts as off, as does a missing key through the "off" default.
    if (mode.empty() || common::SameText(mode, "off")) {
        tls.Mode = TTlsMode::Off;
    } else if (common::SameText(mode, "allow")) {
        tls.Mode = TTlsMode::Allow;
    } else {
        tls.Mode = TTlsMode::Require;
        if (!common::SameText(mode, "require") && report)
            report("TlsMode \"" + mode + "\" is not off, allow or require: TLS is required.");
    }
    // The struct's own default is passed, so a missing key keeps "tls-cert.pem" (and "tls-key.pem"
    // below).
    tls.Certificate = common::Trim(settings.ReadString(kSetup, kTlsCertificate, tls.Certificate));
    tls.Key = common::Trim(settings.ReadString(kSetup, kTlsKey, tls.Key));
    const std::string version = common::Trim(settings.ReadString(kSetup, kTlsMinVersion, "1.2"));
    // Only "1.3" changes MinVersion. "1.2", empty and unknown values all leave "1.2", and only an
    // unknown non-empty value is reported.
    if (version == "1.3") {
        tls.MinVersion = version;
    } else if (version != "1.2" && !version.empty() && report) {
        report("TlsMinVersion \"" + version +
               "\" is not 1.2 or 1.3: TLS 1.2 is the oldest offered.");
    }
    tls.RequireReuse = settings.ReadBool(kSetup, kTlsRequireReuse, true);
    const int port = settings.ReadInteger(kSetup, kImplicitTlsPort, 0);
    // For example, 70000 or -5 becomes 0, meaning no implicit TLS listener.
    tls.ImplicitPort = port > 0 && port <= 65535 ? port : 0;
    return tls;
}

void WriteTlsSettings(const TSettings& settings, const TTlsSettings& values) {
    settings.Ini().Batch([&] {
        settings.WriteString(kSetup, kTlsMode, TlsModeName(values.Mode));
        settings.WriteString(kSetup, kTlsCertificate, values.Certificate);
        settings.WriteString(kSetup, kTlsKey, values.Key);
        settings.WriteString(kSetup, kTlsMinVersion, values.MinVersion);
        settings.WriteBool(kSetup, kTlsRequireReuse, values.RequireReuse);
        settings.WriteInteger(kSetup, kImplicitTlsPort, values.ImplicitPort);
    });
}

std::string TlsFilePath(const std::string& configDir, const std::string& value) {
    // An empty or absolute value is returned unchanged. "certs/a.pem" with configDir "/etc/x"
    // becomes "/etc/x/certs/a.pem".
    if (value.empty() || value.front() == '/') return value;
    return configDir + "/" + value;
}

} // namespace core
