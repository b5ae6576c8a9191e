#include "access/RatioRule.h"

#include "access/AccountKeys.h"
#include "access/SessionTotals.h"

#include <algorithm>
#include <limits>

namespace access_control {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// Wide enough for a 64-bit total times a term of 255.
__extension__ typedef __int128 TWide;

int64_t Clamp(TWide value) {
    return value > kMax ? kMax : value < 0 ? 0 : static_cast<int64_t>(value);
}

} // namespace

TRatio ReadRatio(const TAccountStore& store, const std::string& login) {
    TRatio ratio;
    ratio.On = store.ReadBool(login, keys::Ratio, false);
    if (!ratio.On) return ratio;
    // Out-of-range values (a hand-edited file) read as the nearest sound one.
    ratio.Up = std::clamp<int64_t>(store.ReadInt64(login, keys::UP, 0), 0, 255);
    ratio.Down = std::clamp<int64_t>(store.ReadInt64(login, keys::DOWN, 0), 0, 255);
    ratio.Type =
        static_cast<int>(std::clamp<int64_t>(store.ReadInt64(login, keys::TypeRatio, 0), 0, 3));
    ratio.Credit = std::max<int64_t>(store.ReadInt64(login, keys::Credit, 0), 0);
    return ratio;
}

TRatioCount CountRatio(TPolicyContext& ctx, const ftp::TFtpCtrlSocket& client, const TRatio& ratio,
                       int64_t held) {
    TRatioCount count;
    if (ratio.AllSessions()) {
        // The account's name as the session was counted, never a later USER.
        // The session's own copy holds its transfers at once; the stored
        // totals (with what waits to be stored) add other sessions'. While a
        // store is under way the two may briefly disagree: the larger holds.
        const std::string login = CountedLogin(ctx, client);
        count.Downloaded =
            std::max(ratio.Files() ? client.TotalFilesDown : client.TotalDownload,
                     CurrentTotal(ctx, login, ratio.Files() ? tkFilesDown : tkDownload));
        count.Uploaded = std::max(ratio.Files() ? client.TotalFilesUp : client.TotalUpload,
                                  CurrentTotal(ctx, login, ratio.Files() ? tkFilesUp : tkUpload));
    } else {
        count.Downloaded = ratio.Files() ? client.SessionFilesDown : client.SessionDownloadBytes;
        count.Uploaded = ratio.Files() ? client.SessionFilesUp : client.SessionUploadBytes;
    }
    count.Downloaded = Clamp(static_cast<TWide>(count.Downloaded) + std::max<int64_t>(held, 0));
    const TWide earned =
        ratio.Up > 0 ? static_cast<TWide>(count.Uploaded) * ratio.Down / ratio.Up : 0;
    count.Allowed = Clamp(earned + ratio.Credit);
    return count;
}

int64_t UploadsNeeded(const TRatio& ratio, const TRatioCount& count, int64_t more) {
    const TWide wanted = static_cast<TWide>(count.Downloaded) + std::max<int64_t>(more, 0);
    if (wanted <= count.Allowed) return 0;
    if (ratio.Up <= 0 || ratio.Down <= 0) return -1;
    // The least upload total U with Credit + U × DOWN / UP (rounded down)
    // reaching what is wanted: U = ceil((wanted - Credit) × UP / DOWN).
    const TWide beyond = wanted - ratio.Credit;
    const TWide total = (beyond * ratio.Up + ratio.Down - 1) / ratio.Down;
    return std::max<int64_t>(Clamp(total - count.Uploaded), 1);
}

} // namespace access_control
