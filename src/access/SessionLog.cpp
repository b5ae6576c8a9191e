#include "access/SessionLog.h"

#include "common/TextUtil.h"

namespace access_control {

void AddSessionEntry(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client,
                     const std::string& message) {
    ctx.Log.AddClientEntry(client.ID, message);
}

void AddUserIpEntry(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client,
                    const core::TLangKey& key, const std::string& userName) {
    const auto& markup = ctx.Log.Markup();
    AddSessionEntry(ctx, client,
                    core::FormatText(ctx.Language.Text(key),
                                     {markup.User(userName), markup.IP(client.PeerAddr())}));
}

std::string FormatConnectedTime(int64_t elapsedMs) {
    const int64_t s = elapsedMs < 0 ? 0 : elapsedMs / 1000;
    const int64_t hours = (s % 86400) / 3600;
    const int64_t minutes = (s % 3600) / 60;
    const int64_t seconds = s % 60;
    return common::Format("%02lld:%02lld:%02lld", static_cast<long long>(hours),
                          static_cast<long long>(minutes), static_cast<long long>(seconds));
}

} // namespace access_control
