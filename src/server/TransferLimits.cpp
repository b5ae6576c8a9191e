#include "server/TransferLimits.h"

#include "access/AccountKeys.h"
#include "access/RatioRule.h"
#include "access/SessionTotals.h"
#include "common/FileSystem.h"
#include "core/LanguageKeys.h"

#include <algorithm>

namespace server {

namespace lang = core::lang;
namespace keys = access_control::keys;

namespace {

// Kilobytes a second as bytes a second (0 and below: no cap).
int64_t BytesPerSecond(int64_t kilobytes) {
    return kilobytes > 0 ? kilobytes * 1024 : 0;
}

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
        event = [this, upload, check = std::move(event)](TFtpServer& s, TFtpCtrlSocket& c,
                                                         TFtpString& path, bool& allowed) {
            // SECURITY: without the access check nothing is allowed.
            if (check)
                check(s, c, path, allowed);
            else
                allowed = false;
            if (allowed) AfterCheck(s, c, path, allowed, upload);
        };
    }
}

void TTransferLimits::AfterCheck(ftp::TFtpServer& server, ftp::TFtpCtrlSocket& client,
                                 const std::string& path, bool& allowed, bool upload) {
    const core::TTransferCaps caps = settings_.ReadTransferCaps();
    if (!upload && caps.EnforceRatios) {
        const int64_t size = std::max<int64_t>(common::FileSizeOf(path, client.ActLinks), 0);
        std::string refusal = RatioRefusal(client, size);
        if (!refusal.empty()) {
            allowed = false;
            client.RefusalReply = std::move(refusal);
            return;
        }
    }
    const std::string login = access_control::CountedLogin(policy_, client);
    client.RateLimit = BytesPerSecond(
        policy_.Accounts.ReadInt64(login, upload ? keys::MaxUploadSpeed : keys::MaxSpeed, 0));
    if (upload)
        server.UploadRate.SetRate(BytesPerSecond(caps.MaxUploadRate));
    else
        server.DownloadRate.SetRate(BytesPerSecond(caps.MaxDownloadRate));
}

std::string TTransferLimits::RatioRefusal(const ftp::TFtpCtrlSocket& client, int64_t bytes) {
    const access_control::TRatio ratio =
        access_control::ReadRatio(policy_.Accounts, access_control::CountedLogin(policy_, client));
    if (!ratio.On) return {};
    const access_control::TRatioCount count = access_control::CountRatio(policy_, client, ratio);
    const int64_t needed = access_control::UploadsNeeded(ratio, count, ratio.Files() ? 1 : bytes);
    if (needed == 0) return {};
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
    const access_control::TRatio ratio =
        access_control::ReadRatio(policy_.Accounts, access_control::CountedLogin(policy_, client));
    if (!ratio.On || !settings_.ReadTransferCaps().EnforceRatios)
        return language.Text(lang::sRatioOff);
    const access_control::TRatioCount count = access_control::CountRatio(policy_, client, ratio);
    const core::TLangKey* modes[] = {&lang::sCount1, &lang::sCount2, &lang::sCount3,
                                     &lang::sCount4};
    return core::FormatText(language.Text(lang::sRatioUsed),
                            {RatioName(ratio), language.Text(*modes[ratio.Type]),
                             std::to_string(count.Downloaded), std::to_string(count.Allowed)});
}

} // namespace server
