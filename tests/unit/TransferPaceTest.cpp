// The pace of capped transfers: a transfer never moves more than its rate
// allows since it started, comes close to it, and a server-wide rate is
// shared equally among the busy transfers, a share one transfer cannot take
// (or does not ask for) going to the others.
#include "ftp/TransferPace.h"
#include "net/EventLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ftp::TRatePool;
using ftp::TTokenBucket;
using ftp::TTransferPace;

// Moves as much as the pace allows every `stepMs` for `ms` milliseconds;
// checks at every step that the total stays within rate × elapsed time.
int64_t Drive(TTransferPace& pace, int64_t rate, int64_t ms, int64_t stepMs) {
    int64_t total = 0;
    for (int64_t t = 0; t <= ms; t += stepMs) {
        const int64_t may = pace.Allowance(t, 1 << 20);
        pace.Spend(may);
        total += may;
        EXPECT_LE(total, rate * t / 1000 + 1) << "at " << t << " ms";
    }
    return total;
}

TEST(TransferPace, NeverAheadOfItsRateAndCloseBehindIt) {
    net::EventLoop loop;
    struct Case {
        int64_t rate, stepMs;
    } const cases[] = {{1024, 50}, {256 * 1024, 3}, {10'000'384, 1}, {10'000'384, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        TTransferPace pace(loop, c.rate, nullptr, 0);
        const int64_t total = Drive(pace, c.rate, 4000, c.stepMs);
        // Behind by at most a step's worth of waiting and one bucket.
        EXPECT_GE(total, c.rate * 4 - c.rate / 10 - 2 * 256 * 1024 - 1024);
    }
}

TEST(TransferPace, NoCapAllowsEverythingAtOnce) {
    net::EventLoop loop;
    TRatePool pool; // no rate
    TTransferPace pace(loop, 0, &pool, 0);
    EXPECT_EQ(pace.Allowance(0, 12345), 12345);
}

TEST(TransferPace, TheTighterOfTheAccountCapAndTheShareHolds) {
    net::EventLoop loop;
    TRatePool pool;
    pool.SetRate(400'000);
    std::vector<std::unique_ptr<TTransferPace>> others;
    for (int i = 0; i < 3; ++i)
        others.push_back(std::make_unique<TTransferPace>(loop, 0, &pool, 0));
    // Four share 400 000 B/s: 100 000 each, below this one's own 300 000.
    TTransferPace capped(loop, 300'000, &pool, 0);
    int64_t total = 0;
    for (int64_t t = 0; t <= 2000; t += 5) {
        for (auto& o : others)
            o->Spend(o->Allowance(t, 1 << 20));
        const int64_t may = capped.Allowance(t, 1 << 20);
        capped.Spend(may);
        total += may;
        EXPECT_LE(total, 100'000 * t / 1000 + 1);
    }
    EXPECT_GE(total, 150'000);
}

TEST(RatePool, EqualSharesAndWhatOneCannotTakeGoesToTheOthers) {
    TRatePool pool;
    pool.SetRate(40'000);
    TTokenBucket members[4];
    for (auto& m : members) {
        pool.Join(m, 0);
        m.LastAsked = 0; // all four want bytes
    }
    pool.Refill(100); // 4 000 bytes accrued
    for (auto& m : members)
        EXPECT_NEAR(m.Tokens, 1000, 1e-6);
    // One is full (its client is slow): the next 4 000 go to the three others.
    members[0].Tokens = members[0].Capacity;
    for (int i = 1; i < 4; ++i) {
        members[i].Tokens = 0;
        members[i].Waiting = true;
    }
    pool.Refill(200);
    EXPECT_NEAR(members[0].Tokens, members[0].Capacity, 1e-6);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(members[i].Tokens, 4000.0 / 3, 1e-6);
    // A member that left takes nothing; nothing accrues with nobody there.
    for (auto& m : members)
        pool.Leave(m);
    EXPECT_EQ(pool.Members(), 0u);
    TTokenBucket late;
    pool.Refill(10'000);
    pool.Join(late, 10'000);
    EXPECT_EQ(late.Tokens, 0);
}

TEST(TransferPace, IdleTransfersTakeNoShareOfThePool) {
    net::EventLoop loop;
    TRatePool pool;
    pool.SetRate(1'000'000);
    // Forty transfers whose clients send or take nothing: they never ask.
    std::vector<std::unique_ptr<TTransferPace>> idle;
    for (int i = 0; i < 40; ++i)
        idle.push_back(std::make_unique<TTransferPace>(loop, 0, &pool, 0));
    TTransferPace busy(loop, 0, &pool, 0);
    // Alone at work, it comes close to the whole rate, never beyond it.
    const int64_t alone = Drive(busy, 1'000'000, 2000, 5);
    EXPECT_GE(alone, 1'800'000);
    // One of the idle ones starts: from then on the two share equally.
    TTransferPace& woken = *idle.front();
    int64_t first = 0, second = 0;
    for (int64_t t = 2005; t <= 4000; t += 5) {
        const int64_t a = busy.Allowance(t, 1 << 20);
        busy.Spend(a);
        first += a;
        const int64_t b = woken.Allowance(t, 1 << 20);
        woken.Spend(b);
        second += b;
        EXPECT_LE(first + second, 1'000'000 * (t - 2000) / 1000 + 100'000) << "at " << t;
    }
    EXPECT_NEAR(static_cast<double>(first), 1'000'000.0, 150'000);
    EXPECT_NEAR(static_cast<double>(second), 1'000'000.0, 150'000);
}

TEST(TransferPace, AnOverdraftIsPaidBackBeforeMoreMoves) {
    // Text that grew when converted may spend more than was allowed: the
    // pace then waits, it never reads a debt as "no cap".
    net::EventLoop loop;
    for (bool pooled : {false, true}) {
        SCOPED_TRACE(pooled);
        TRatePool pool;
        pool.SetRate(pooled ? 10'240 : 0);
        TTransferPace pace(loop, pooled ? 0 : 10'240, &pool, 0);
        const int64_t may = pace.Allowance(200, 1 << 20);
        ASSERT_GT(may, 0);
        pace.Spend(2 * may + 4096);
        EXPECT_EQ(pace.Allowance(300, 1 << 20), 0);
        EXPECT_EQ(pace.Allowance(600, 1 << 20), 0);
        EXPECT_GT(pace.Allowance(1000, 1 << 20), 0);
    }
}

TEST(TransferPace, WaitThenRunsOnceFromTheLoopAndAGonePaceCancelsIt) {
    net::EventLoop loop;
    int runs = 0;
    {
        TTransferPace pace(loop, 1024 * 1024, nullptr, 0);
        pace.WaitThen(0, [&] { ++runs; });
        EXPECT_TRUE(pace.Waiting());
        for (int i = 0; i < 200 && runs == 0; ++i)
            loop.Dispatch(10);
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(pace.Waiting());
        pace.WaitThen(0, [&] { ++runs; });
    }
    for (int i = 0; i < 10; ++i)
        loop.Dispatch(10);
    EXPECT_EQ(runs, 1);
}

} // namespace
