/*
 * Holds one reservation per session plus per-account byte and file sums keyed by the login in
 * capitals; Reserve and Release keep both maps in step, while Held and HeldBy only read them.
 */
#include "access/RatioReservations.h"

#include "common/TextUtil.h"

#include <limits>

namespace access_control {

void TRatioReservations::Reserve(int32_t session, TReservation reservation) {
    // Releasing first makes a second Reserve replace the session's earlier hold instead of adding
    // to it.
    Release(session);
    if (reservation.Amount <= 0 || reservation.Login.empty()) return;
    int64_t& sum = SumOf(byAccount_[common::UpperCase(reservation.Login)], reservation.Files);
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // The sum saturates instead of overflowing: with a sum of max minus 10 and Amount 20, it
    // becomes max.
    sum = sum > kMax - reservation.Amount ? kMax : sum + reservation.Amount;
    bySession_[session] = std::move(reservation);
}

void TRatioReservations::Release(int32_t session) {
    const auto it = bySession_.find(session);
    if (it == bySession_.end()) return;
    const TReservation& held = it->second;
    const auto account = byAccount_.find(common::UpperCase(held.Login));
    if (account != byAccount_.end()) {
        int64_t& sum = SumOf(account->second, held.Files);
        // The sum is clamped at zero, so a sum capped by saturation never goes negative.
        sum = sum > held.Amount ? sum - held.Amount : 0;
        if (account->second.Bytes == 0 && account->second.Files == 0) byAccount_.erase(account);
    }
    bySession_.erase(it);
}

int64_t TRatioReservations::Held(const std::string& login, bool files) const {
    const auto it = byAccount_.find(common::UpperCase(login));
    if (it == byAccount_.end()) return 0;
    return files ? it->second.Files : it->second.Bytes;
}

int64_t TRatioReservations::HeldBy(int32_t session, bool files) const {
    const auto it = bySession_.find(session);
    // A session that holds bytes reports 0 when asked for files, and the reverse.
    return it != bySession_.end() && it->second.Files == files ? it->second.Amount : 0;
}

} // namespace access_control
