#include "ftp/TransferPace.h"

#include "net/EventLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ftp {

namespace {

// The smallest move worth a system call and a wake-up: a fiftieth of a
// second's worth, between 1 KiB and 256 KiB.
int64_t StepFor(double rate) {
    return std::clamp<int64_t>(static_cast<int64_t>(rate / 50), 1024, 256 * 1024);
}

// What a bucket may save up while its transfer cannot move (a full socket):
// a tenth of a second's worth, and two steps at least.
double CapacityFor(double rate) {
    return std::max(2.0 * static_cast<double>(StepFor(rate)), rate / 10);
}

} // namespace

// ---- the server-wide pool ------------------------------------------------------

void TRatePool::SetRate(int64_t bytesPerSecond) {
    rate_ = bytesPerSecond > 0 ? bytesPerSecond : 0;
}

double TRatePool::FairShare() const {
    return static_cast<double>(rate_) / static_cast<double>(std::max<size_t>(busy_, 1));
}

bool TRatePool::Busy(const TTokenBucket& member, int64_t now) {
    return member.Waiting || now - member.LastAsked <= kBusyMs;
}

void TRatePool::Join(TTokenBucket& member, int64_t now) {
    Refill(now); // what accrued before it joined is not its share
    member.Tokens = 0;
    members_.push_back(&member);
}

void TRatePool::Leave(TTokenBucket& member) {
    members_.erase(std::remove(members_.begin(), members_.end(), &member), members_.end());
}

void TRatePool::Refill(int64_t now) {
    const int64_t elapsed = now - lastTick_;
    if (elapsed <= 0) return;
    lastTick_ = now;
    busy_ = static_cast<size_t>(std::count_if(
        members_.begin(), members_.end(), [now](const TTokenBucket* m) { return Busy(*m, now); }));
    if (rate_ <= 0 || busy_ == 0) return; // nothing accrues unused
    double left = static_cast<double>(rate_) * static_cast<double>(elapsed) / 1000.0;
    const double capacity = CapacityFor(FairShare());
    // Equal parts to the busy ones with room; what a full one cannot take
    // goes round again to the others, until it is all given or all are full.
    for (size_t round = 0; round < busy_ && left > 0.5; ++round) {
        size_t open = 0;
        for (TTokenBucket* member : members_) {
            if (!Busy(*member, now)) continue;
            member->Capacity = capacity;
            if (member->Tokens < member->Capacity) ++open;
        }
        if (open == 0) break;
        const double part = left / static_cast<double>(open);
        for (TTokenBucket* member : members_) {
            if (!Busy(*member, now)) continue;
            const double taken = std::min(part, member->Capacity - member->Tokens);
            if (taken <= 0) continue;
            member->Tokens += taken;
            left -= taken;
        }
    }
}

// ---- one transfer -------------------------------------------------------------

TTransferPace::TTransferPace(net::EventLoop& loop, int64_t ownRate, TRatePool* pool, int64_t now)
    : loop_(loop), ownRate_(ownRate > 0 ? ownRate : 0), ownTick_(now), pool_(pool) {
    own_.Capacity = CapacityFor(static_cast<double>(ownRate_));
    if (pool_) pool_->Join(share_, now);
}

TTransferPace::~TTransferPace() {
    if (timer_) loop_.CancelTimer(timer_);
    if (pool_) pool_->Leave(share_);
}

double TTransferPace::EffectiveRate() const {
    double rate = ownRate_ > 0 ? static_cast<double>(ownRate_) : 0;
    if (pool_ && pool_->Rate() > 0)
        rate = rate > 0 ? std::min(rate, pool_->FairShare()) : pool_->FairShare();
    return rate;
}

int64_t TTransferPace::Step() const {
    const double rate = EffectiveRate();
    return rate > 0 ? StepFor(rate) : 0;
}

double TTransferPace::Available(int64_t now) {
    double available = std::numeric_limits<double>::infinity();
    if (ownRate_ > 0) {
        const int64_t elapsed = now - ownTick_;
        if (elapsed > 0) {
            ownTick_ = now;
            own_.Tokens =
                std::min(own_.Capacity, own_.Tokens + static_cast<double>(ownRate_) *
                                                          static_cast<double>(elapsed) / 1000.0);
        }
        available = own_.Tokens;
    }
    if (pool_ && pool_->Rate() > 0) {
        // Asking makes it busy: this refill counts it among the sharers.
        share_.LastAsked = std::max(share_.LastAsked, now);
        pool_->Refill(now);
        available = std::min(available, share_.Tokens);
    }
    return available;
}

int64_t TTransferPace::Allowance(int64_t now, int64_t most) {
    const double available = Available(now);
    if (std::isinf(available) || most <= 0) return most; // no cap in force
    if (available < static_cast<double>(std::min(Step(), most))) return 0;
    return std::min(static_cast<int64_t>(available), most);
}

void TTransferPace::Spend(int64_t bytes) {
    if (bytes <= 0) return;
    if (ownRate_ > 0) own_.Tokens -= static_cast<double>(bytes);
    if (pool_ && pool_->Rate() > 0) share_.Tokens -= static_cast<double>(bytes);
}

void TTransferPace::WaitThen(int64_t now, std::function<void()> resume) {
    if (timer_) loop_.CancelTimer(timer_);
    // Waiting for its share is wanting it: busy until the timer comes.
    share_.Waiting = true;
    const double available = Available(now);
    const double rate = EffectiveRate();
    // Until the step is there (an overdraft paid back first); at least a
    // millisecond, at most a second (a rate changed meanwhile is looked at
    // again then).
    const double deficit = static_cast<double>(Step()) - available;
    const int64_t ms =
        rate > 0 && std::isfinite(available)
            ? std::clamp<int64_t>(static_cast<int64_t>(std::ceil(deficit * 1000 / rate)), 1, 1000)
            : 1;
    timer_ = loop_.AddTimer(ms, [this, due = now + ms, resume = std::move(resume)] {
        timer_ = 0;
        share_.Waiting = false;
        share_.LastAsked = std::max(share_.LastAsked, due);
        resume();
    });
}

} // namespace ftp
