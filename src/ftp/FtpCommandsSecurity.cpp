// FTP over TLS (RFC 4217): AUTH, PBSZ, PROT and CCC, implicit TLS, and the
// gates that keep logins and data connections off clear text where TLS is
// required.
#include "ftp/FtpServer.h"

#include "common/TextUtil.h"
#include "ftp/TransferParts.h"

namespace ftp {

using common::Trim;
using common::UpperCase;

void TFtpServer::CommandAUTH(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    const std::string mechanism = UpperCase(Trim(params));
    // "SSL" and "TLS-P" are the older drafts' names; they also protected the
    // data connections from the start.
    const bool protect = mechanism == "SSL" || mechanism == "TLS-P";
    if (mechanism != "TLS" && mechanism != "TLS-C" && !protect) {
        answer = "504 AUTH " + params + " is not supported (use AUTH TLS).";
        return;
    }
    if (!Tls) {
        answer = "431 TLS is not available on this server.";
        return;
    }
    if (client.ControlTls()) {
        answer = "503 TLS is already on.";
        return;
    }
    // A login made in clear text stays what it was: TLS comes first.
    if (client.FtpState == ftpcReady) {
        answer = "503 AUTH TLS must come before the login.";
        return;
    }
    if (client.TransferRunning()) {
        answer = kTransferBusy;
        return;
    }
    std::unique_ptr<net::TTransport> tls = Tls->NewControl(client.HSocket());
    if (!tls) {
        answer = "431 TLS cannot be started now.";
        return;
    }
    // A USER sent before counts no more: the login starts again under TLS.
    client.FtpState = ftpcWaitingUserCode;
    client.UserName.clear();
    client.PbszGiven = false;
    client.ProtectData = protect;
    client.SecureAfterReply(std::move(tls));
    answer = "234 AUTH " + mechanism + " successful.";
}

void TFtpServer::CommandPBSZ(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    const std::string size = Trim(params);
    if (!client.ControlTls()) {
        answer = "503 PBSZ needs AUTH TLS first.";
    } else if (size.empty() || size.size() > 10 ||
               size.find_first_not_of("0123456789") != std::string::npos) {
        answer = "501 PBSZ needs a number.";
    } else {
        // TLS keeps its own records: no buffer size but 0.
        client.PbszGiven = true;
        answer = "200 PBSZ=0";
    }
}

void TFtpServer::CommandPROT(TFtpCtrlSocket& client, TFtpString&, TFtpString& params,
                             TFtpString& answer) {
    const std::string level = UpperCase(Trim(params));
    if (!client.ControlTls()) {
        answer = "503 PROT needs AUTH TLS first.";
    } else if (!client.PbszGiven) {
        answer = "503 PROT needs PBSZ first.";
    } else if (level == "P") {
        client.ProtectData = true;
        answer = "200 PROT P: data connections are protected.";
    } else if (level == "C") {
        if (client.RequireTls) {
            answer = "521 Data connections must be encrypted.";
            return;
        }
        client.ProtectData = false;
        answer = "200 PROT C: data connections are in clear text.";
    } else if (level == "S" || level == "E") {
        answer = "536 PROT " + level + " is not supported: use P or C.";
    } else {
        answer = "504 PROT " + params + " is not understood.";
    }
}

void TFtpServer::CommandCCC(TFtpCtrlSocket&, TFtpString&, TFtpString&, TFtpString& answer) {
    // SECURITY: the control connection never falls back to clear text.
    answer = "534 CCC refused: the control connection stays encrypted.";
}

bool TFtpServer::LoginNeedsTls(TFtpCtrlSocket& client, const std::string& user) {
    bool required = false;
    if (OnTlsRequired) OnTlsRequired(*this, client, user, required);
    // SECURITY: no name or password of an account that needs TLS crosses
    // the network in clear text.
    if (!client.ControlTls()) return required || client.RequireTls;
    // A session whose account needs TLS keeps needing it, also for its data.
    if (required) client.RequireTls = true;
    return false;
}

bool TFtpServer::TransferNeedsProtection(const TFtpCtrlSocket& client) {
    // SECURITY: where TLS is required, no file or listing crosses in clear.
    return client.RequireTls && !(client.ProtectData && client.ControlTls());
}

std::string TFtpServer::TlsFeatures() const {
    return Tls ? " AUTH TLS\r\n AUTH SSL\r\n PBSZ\r\n PROT\r\n" : "";
}

TDataChannel::TProtection TFtpServer::DataProtection(TFtpCtrlSocket& client) const {
    const net::TTlsTransport* control = client.ControlTls();
    client.DataWasProtected = Tls && control && client.ProtectData;
    if (!client.DataWasProtected) return {};
    std::shared_ptr<const net::TTlsContext> tls = Tls;
    const net::TTlsToken token = control->Token();
    const bool reuse = TlsRequireReuse;
    return [tls, token, reuse](int fd) -> std::unique_ptr<net::TTransport> {
        return tls->NewData(fd, reuse ? &token : nullptr);
    };
}

bool TFtpServer::StartImplicitTls(TFtpCtrlSocket& client) {
    std::unique_ptr<net::TTransport> tls = Tls ? Tls->NewControl(client.HSocket()) : nullptr;
    if (!tls) return false;
    client.SetTransport(std::move(tls));
    return true;
}

} // namespace ftp
