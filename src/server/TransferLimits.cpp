/*
 * Wraps the engine's download and upload checks so that an allowed transfer is then capped and,
 * for a download, weighed against the account's ratio. A download the ratio allows waits in
 * granted_ until the engine starts processing it, then moves into reservations_ under the
 * session's ID. The end of that download or the session's disconnection releases it. Held feeds
 * the running reservations back into every ratio count, and settings and accounts are read again
 * on each check.
 */
#include "server/TransferLimits.h"

#include "access/AccountKeys.h"
#include "access/RatioRule.h"
#include "access/SessionTotals.h"
#include "common/FileSystem.h"
#include "core/KeyInfo.h"
#include "core/LanguageKeys.h"

#include <algorithm>

namespace server {

namespace lang = core::lang;
namespace keys = access_control::keys;

namespace {

// Kilobytes a second as bytes a second (0 and below: no cap). A value
// beyond the keys' range (a hand-edited file) reads as the range's top,
// never as a product that overflows.
int64_t BytesPerSecond(int64_t kilobytes) {
    // Example: 100 gives 102,400 bytes a second, and -5 clamps to 0, which means no cap.
    return std::clamp<int64_t>(kilobytes, 0, core::kNoLimit) * 1024;
}

// Up 1 and Down 3 read "1:3".
std::string RatioName(const access_control::TRatio& ratio) {
    return std::to_string(ratio.Up) + ":" + std::to_string(ratio.Down);
}

} // namespace

TTransferLimits::TTransferLimits(const core::TSettings& settings,
                                 access_control::TPolicyContext& policy)
    : settings_(settings), policy_(policy) {}

void TTransferLimits::Install(ftp::TFtpServer& server) {
    using ftp::TFtpCtrlSocket;
    using ftp::TFtpServer;
    using ftp::TFtpString;
    for (bool upload : {false, true}) {
        ftp::TFtpSrvValidateEvent& event = upload ? server.OnValidatePut : server.OnValidateGet;
        // The earlier check is moved into the wrapper, so Install must run after that check is
        // set; a check assigned later would replace these caps.
        event = [this, upload, check = std::move(event)](TFtpServer& s, TFtpCtrlSocket& c,
                                                         TFtpString& path, bool& allowed) {
            // SECURITY: without the access check nothing is allowed.
            if (check)
                check(s, c, path, allowed);
            else
                allowed = false;
            // Caps and the ratio are weighed only after the access check has allowed the transfer.
            if (allowed) AfterCheck(s, c, path, allowed, upload);
        };
    }
    InstallReservations(server);
}

void TTransferLimits::InstallReservations(ftp::TFtpServer& server) {
    using ftp::TFtpCtrlSocket;
    using ftp::TFtpServer;
    // The download the check granted was accepted: from now on it holds
    // what it will count. Nothing ran between the check and here.
    server.OnGetProcessing = [this, next = std::move(server.OnGetProcessing)](
                                 TFtpServer& s, TFtpCtrlSocket& c, bool& delayed) {
        // Only a grant made for this very session is reserved. A grant left by another session's
        // check is dropped here either way.
        if (granted_ && granted_->first == c.ID)
            reservations_.Reserve(c.ID, std::move(granted_->second));
        granted_.reset();
        if (next) next(s, c, delayed);
    };
    // However it ended, once what it moved is counted (by the handler it
    // wraps), it holds nothing more.
    server.OnRetrSessionClosed =
        [this, next = std::move(server.OnRetrSessionClosed)](TFtpServer& s, TFtpCtrlSocket& c,
                                                             net::TWSocket& data, uint16_t error) {
            // The guard's destructor runs after the wrapped accounting handler returns or throws.
            // The reservation therefore stays held while the download is counted and is released
            // in both cases.
            struct TRelease {
                access_control::TRatioReservations& reservations;
                int32_t session;
                ~TRelease() { reservations.Release(session); }
            } release{reservations_, c.ID};
            if (next) next(s, c, data, error);
        };
    server.OnClientDisconnect = [this, next = std::move(server.OnClientDisconnect)](
                                    TFtpServer& s, TFtpCtrlSocket& c, uint16_t error) {
        // A session that leaves mid-download gives back its reservation, and a grant whose
        // transfer never started is dropped too.
        reservations_.Release(c.ID);
        if (granted_ && granted_->first == c.ID) granted_.reset();
        if (next) next(s, c, error);
    };
}

void TTransferLimits::AfterCheck(ftp::TFtpServer& server, ftp::TFtpCtrlSocket& client,
                                 const std::string& path, bool& allowed, bool upload) {
    const core::TTransferCaps caps = settings_.ReadTransferCaps();
    // The last grant is cleared first, so an upload, a refused download, or an account without a
    // ratio leaves none behind.
    granted_.reset();
    if (!upload && caps.EnforceRatios) {
        // A resumed download moves only what lies past its restart point.
        const int64_t size = std::max<int64_t>(common::FileSizeOf(path, client.ActLinks), 0);
        std::string refusal = RatioRefusal(client, std::max<int64_t>(size - client.RestartPos, 0));
        if (!refusal.empty()) {
            allowed = false;
            client.RefusalReply = std::move(refusal);
            return;
        }
    }
    const std::string login = access_control::CountedLogin(policy_, client);
    // The account's own cap binds this session, and its default of 0 means none. The server-wide
    // rate for the direction is set again on every transfer.
    client.RateLimit = BytesPerSecond(
        policy_.Accounts.ReadInt64(login, upload ? keys::MaxUploadSpeed : keys::MaxSpeed, 0));
    if (upload)
        server.UploadRate.SetRate(BytesPerSecond(caps.MaxUploadRate));
    else
        server.DownloadRate.SetRate(BytesPerSecond(caps.MaxDownloadRate));
}

int64_t TTransferLimits::Held(const ftp::TFtpCtrlSocket& client,
                              const access_control::TRatio& ratio, const std::string& login) const {
    // A ratio over all sessions counts what every session of the login holds; otherwise only this
    // session's holdings count.
    return ratio.AllSessions() ? reservations_.Held(login, ratio.Files())
                               : reservations_.HeldBy(client.ID, ratio.Files());
}

std::string TTransferLimits::RatioRefusal(const ftp::TFtpCtrlSocket& client, int64_t bytes) {
    const std::string login = access_control::CountedLogin(policy_, client);
    const access_control::TRatio ratio = access_control::ReadRatio(policy_.Accounts, login);
    if (!ratio.On) return {};
    const access_control::TRatioCount count =
        access_control::CountRatio(policy_, client, ratio, Held(client, ratio, login));
    // A files ratio wants one download; a bytes ratio wants the bytes requested.
    const int64_t wanted = ratio.Files() ? 1 : bytes;
    const int64_t needed = access_control::UploadsNeeded(ratio, count, wanted);
    // When zero uploads are needed, the download is granted and the grant is recorded. A negative
    // value gets the spent reply, and a positive one gets the count still needed, in files or
    // bytes depending on the ratio's kind.
    if (needed == 0) {
        granted_.emplace(client.ID, access_control::TRatioReservations::TReservation{
                                        login, ratio.Files(), wanted});
        return {};
    }
    const core::TLanguage& language = policy_.Language;
    if (needed < 0)
        return "550 " + core::FormatText(language.Text(lang::sRatioSpent), {RatioName(ratio)});
    const std::string amount =
        core::FormatText(language.Text(ratio.Files() ? lang::sRatioFiles : lang::sRatioBytes),
                         {std::to_string(needed)});
    return "550 " + core::FormatText(language.Text(lang::sRatioNeed), {RatioName(ratio), amount});
}

std::string TTransferLimits::RatioText(const ftp::TFtpCtrlSocket& client) {
    const core::TLanguage& language = policy_.Language;
    const std::string login = access_control::CountedLogin(policy_, client);
    const access_control::TRatio ratio = access_control::ReadRatio(policy_.Accounts, login);
    // The ratio is shown as off when the account has none or the operator does not enforce ratios.
    if (!ratio.On || !settings_.ReadTransferCaps().EnforceRatios)
        return language.Text(lang::sRatioOff);
    const access_control::TRatioCount count =
        access_control::CountRatio(policy_, client, ratio, Held(client, ratio, login));
    // ratio.Type picks one of these four texts, so it is taken to lie between 0 and 3.
    const core::TLangKey* modes[] = {&lang::sCount1, &lang::sCount2, &lang::sCount3,
                                     &lang::sCount4};
    return core::FormatText(language.Text(lang::sRatioUsed),
                            {RatioName(ratio), language.Text(*modes[ratio.Type]),
                             std::to_string(count.Downloaded), std::to_string(count.Allowed)});
}

} // namespace server
