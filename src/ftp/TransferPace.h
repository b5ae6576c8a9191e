// Bandwidth caps of transfers: a token bucket per transfer (the account's
// cap) and a server-wide rate shared fairly among the transfers running
// under it. A paced transfer moves only what its buckets hold; when they are
// empty it waits for a millisecond timer instead of sending or reading, so
// the peer is held back by TCP's own flow control. Buckets start empty and
// refill continuously, so no transfer ever moves more than rate × time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace net {
class EventLoop;
}

namespace ftp {

// A bucket refilled up to `Capacity`. As a pool's member it also says
// whether its transfer wants bytes: it asked lately (tick in milliseconds),
// or it waits for its timer.
struct TTokenBucket {
    static constexpr int64_t kNever = INT64_MIN / 2;

    double Tokens = 0;
    double Capacity = 0;
    int64_t LastAsked = kNever;
    bool Waiting = false;
};

// A server-wide rate (bytes a second, 0: none) shared by the transfers that
// joined it and are busy: each busy one gets an equal share of every
// refill, and a share a transfer cannot hold (it moves less than its share)
// goes to the others. A transfer whose client sends or takes nothing asks
// for nothing: after a short while it takes no share, so idle transfers
// never slow the busy ones; it is busy again from its next request.
// Does not own its members; a member leaves before it goes.
class TRatePool {
  public:
    TRatePool() = default;
    TRatePool(const TRatePool&) = delete;
    TRatePool& operator=(const TRatePool&) = delete;

    void SetRate(int64_t bytesPerSecond);
    int64_t Rate() const { return rate_; }
    size_t Members() const { return members_.size(); }

    void Join(TTokenBucket& member, int64_t now);
    void Leave(TTokenBucket& member);
    // Hands out what accrued since the last refill (tick in milliseconds)
    // to the members busy now.
    void Refill(int64_t now);
    // Bytes a second one busy member gets (as of the last refill).
    double FairShare() const;

    // How long a member that stopped asking still counts as busy: longer
    // than a paced transfer's pause between two steps.
    static constexpr int64_t kBusyMs = 250;
    static bool Busy(const TTokenBucket& member, int64_t now);

  private:
    int64_t rate_ = 0;
    int64_t lastTick_ = 0;
    size_t busy_ = 0;
    std::vector<TTokenBucket*> members_;
};

// The pace of one transfer: its own cap (bytes a second, 0: none) and its
// share of a pool (none, or a pool without a rate: no share). Owns its timer.
class TTransferPace {
  public:
    TTransferPace(net::EventLoop& loop, int64_t ownRate, TRatePool* pool, int64_t now);
    ~TTransferPace();
    TTransferPace(const TTransferPace&) = delete;
    TTransferPace& operator=(const TTransferPace&) = delete;

    // Bytes the transfer may move now, at most `most`; 0 until a step is
    // worth moving (or all of `most`, when less).
    int64_t Allowance(int64_t now, int64_t most);
    // The transfer moved `bytes` (may exceed the allowance a little, as
    // text that grew when converted: the next steps wait for it).
    void Spend(int64_t bytes);
    // Runs `resume` once, when the next step should be there. A new wait
    // replaces one that is still set.
    void WaitThen(int64_t now, std::function<void()> resume);
    bool Waiting() const { return timer_ != 0; }

  private:
    // What the buckets hold now (may be below zero after an overdraft);
    // infinite when no cap is in force.
    double Available(int64_t now);
    double EffectiveRate() const;
    int64_t Step() const;

    net::EventLoop& loop_;
    int64_t ownRate_;
    TTokenBucket own_;
    int64_t ownTick_;
    TRatePool* pool_;
    TTokenBucket share_;
    uint64_t timer_ = 0;
};

} // namespace ftp
