// The host's TLS set-up at each server start: the engine's TLS context from
// the certificate and key the settings name, whether TLS is required, and
// the implicit TLS listener.
#include "server/Host.h"

#include "core/TlsSettings.h"

#include <algorithm>

namespace server {

void THost::ApplyTls() {
    const core::TTlsSettings tls =
        core::ReadTlsSettings(settings_, [this](const std::string& m) { Report(m); });
    ftp::TFtpServer& s = *server_;
    s.Tls.reset();
    s.TlsRequired = tls.Mode == core::TTlsMode::Require;
    s.TlsRequireReuse = tls.RequireReuse;
    std::erase_if(s.ExtraListeners, [](const ftp::TListenerConfig& listener) {
        return listener.Kind == ftp::TListenerKind::ImplicitTls;
    });
    if (tls.Mode == core::TTlsMode::Off) return;
    net::TTlsOptions options;
    options.CertificateFile = core::TlsFilePath(configDir_, tls.Certificate);
    options.KeyFile = core::TlsFilePath(configDir_, tls.Key);
    options.MinVersion = tls.MinVersion == "1.3" ? 13 : 12;
    try {
        s.Tls = std::make_shared<const net::TTlsContext>(options);
    } catch (const net::ETlsError& e) {
        // Without TLS the mode decides: "allow" serves clear text, "require"
        // serves nobody until the files are mended.
        const std::string message =
            std::string(e.what()) + (s.TlsRequired
                                         ? ". TLS is off, and TlsMode=require lets nobody log in."
                                         : ". TLS is off: clients are served in clear text only.");
        log_.AddEntry(log_.Markup().Misc(message));
        ReportOnce(message);
        return;
    }
    if (tls.ImplicitPort > 0)
        s.ExtraListeners.push_back(
            {s.Addr, std::to_string(tls.ImplicitPort), ftp::TListenerKind::ImplicitTls});
}

void THost::ReportTlsListeners() {
    if (server_->Tls) {
        std::string tls = server_->TlsRequired ? "required" : "allowed";
        const auto& failures = server_->ListenerFailures;
        for (const auto& listener : server_->ExtraListeners) {
            const bool failed = std::any_of(failures.begin(), failures.end(), [&](auto& f) {
                return f.rfind("port " + listener.Port + ":", 0) == 0;
            });
            if (listener.Kind == ftp::TListenerKind::ImplicitTls && !failed)
                tls += ", implicit TLS on port " + listener.Port;
        }
        log_.AddEntry("TLS: " + log_.Markup().Misc(tls));
    }
    for (const std::string& failure : server_->ListenerFailures) {
        const std::string message = "The implicit TLS listener could not open on " + failure;
        log_.AddEntry(log_.Markup().Misc(message));
        Report(message);
    }
}

} // namespace server
