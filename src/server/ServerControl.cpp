// Starting and stopping the listener, the log entries that report it, and
// the banner composed from the server's welcome file.
#include "server/Host.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/MessageReply.h"
#include "core/SetupCheck.h"
#include "core/Version.h"
#include "server/InterfaceAddresses.h"

namespace server {

using namespace core;

bool THost::ReadSettings() {
    // Start from what is in force: a bad value stops the read there, and what
    // was read before it still applies.
    TServerStartSettings start;
    start.Switches = log_.Switches();
    start.Port = server_->Port;
    start.MaxClients = server_->MaxClients;
    start.Banner = server_->Banner;
    try {
        settings_.ReadServerStart(start);
    } catch (const EConvertError& e) {
        log_.SetSwitches(start.Switches);
        server_->Port = start.Port;
        Report(e.what());
        return false;
    }
    log_.SetSwitches(start.Switches);
    server_->Port = start.Port;
    server_->MaxClients = start.MaxClients;
    server_->Banner = start.Banner;
    monitor_->SetGuards(settings_.ReadGuards());
    const TPassiveSettings passive =
        settings_.ReadPassive([this](const std::string& m) { Report(m); });
    server_->PassivePortMin = passive.PortMin;
    server_->PassivePortMax = passive.PortMax;
    server_->PassiveAddress = passive.Address;
    server_->Addr = settings_.ReadBindAddress([this](const std::string& m) { Report(m); });
    ApplyTls();
    return true;
}

void THost::StartServer() {
    reported_.clear();
    if (!ReadSettings()) return;

    interfaceAddresses_ = LocalIPv4Addresses();
    if (NumberOutsidePorts(server_->Port)) {
        if (OnListenerTried) OnListenerTried();
        // Said as it is, not taken for a port that another program holds.
        const std::string message = FormatText(language_.Text(lang::sBadPort), {server_->Port});
        log_.AddEntry(message);
        log_.AddEntry(language_.Text(lang::sNotStart));
        Report(message);
        if (OnServerStateChanged) OnServerStateChanged();
        return;
    }

    bool failed = false;
    std::string reason;
    try {
        server_->Start();
    } catch (const std::exception& e) {
        failed = true;
        reason = e.what();
    } catch (...) {
        failed = true;
    }
    if (failed) {
        if (OnListenerTried) OnListenerTried();
        // A taken port, an empty or unknown port, an address that cannot be
        // bound: all logged alike; the operator also hears the reason.
        log_.AddEntry(FormatText(language_.Text(lang::sNoPort), {server_->Port}));
        log_.AddEntry(language_.Text(lang::sNotStart));
        std::replace_if(
            reason.begin(), reason.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        Report("The server could not listen on " + server_->Addr + " port " + server_->Port +
               (reason.empty() ? "." : ": " + reason));
    } else {
        ReportTlsListeners();
    }
    if (OnServerStateChanged) OnServerStateChanged();
}

void THost::StopServer() {
    DisconnectAll();
    server_->Stop();
    if (OnServerStateChanged) OnServerStateChanged();
}

void THost::DisconnectAll() {
    // Each client hears why before its session goes.
    for (int i = 0; i < server_->ClientCount(); ++i)
        server_->SendAnswer(*server_->Client(i), "421 Server shutting down.");
    server_->DisconnectAll();
    totals_.Flush();
    monitor_->ReportTotalsNews();
}

void THost::FtpServerStart() {
    if (OnListenerTried) OnListenerTried();
    log_.AddEntry(language_.Text(lang::sSerStart));
    log_.AddEntry("FTP Port: " + log_.Markup().Misc(server_->Port));
}

void THost::FtpServerStop() {
    log_.AddEntry(language_.Text(lang::sSerStop));
}

void THost::ComposeBanner() {
    std::vector<std::string> lines;
    if (ReadMessageFile(settings_.EnterMessage(), lines))
        server_->Banner = ComposeMessageReply("220", kDefaultBannerText, lines);
    else
        server_->Banner = std::string("220 ") + kDefaultBannerText;
}

} // namespace server
