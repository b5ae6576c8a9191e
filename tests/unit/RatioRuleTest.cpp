// The ratio's arithmetic: what uploads earn, and how much more must be
// uploaded before a download, at the edges (no credit, terms of 0, huge
// totals); and what running downloads hold against their account.
#include "access/RatioRule.h"
#include "access/RatioReservations.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using access_control::TRatio;
using access_control::TRatioCount;
using access_control::TRatioReservations;
using access_control::UploadsNeeded;

TRatio Ratio(int64_t up, int64_t down, int type, int64_t credit) {
    TRatio r;
    r.On = true;
    r.Up = up;
    r.Down = down;
    r.Type = type;
    r.Credit = credit;
    return r;
}

TEST(RatioRule, UploadsNeededTable) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        const char* name;
        TRatio ratio;
        int64_t downloaded, uploaded, allowed, more, needed;
    } const cases[] = {
        {"within the credit", Ratio(1, 2, 0, 1), 0, 0, 1, 1, 0},
        {"credit spent, one upload earns two", Ratio(1, 2, 0, 1), 1, 0, 1, 1, 1},
        {"exactly at the limit after the download", Ratio(1, 1, 1, 1000), 400, 0, 1000, 600, 0},
        {"bytes beyond the credit", Ratio(1, 1, 1, 1000), 600, 0, 1000, 600, 200},
        {"uploads counted already", Ratio(2, 1, 3, 0), 1000, 2000, 1000, 600, 1200},
        {"rounding up: three uploads earn one", Ratio(3, 1, 0, 0), 0, 1, 0, 1, 2},
        {"uploads earn nothing (UP 0)", Ratio(0, 1, 0, 1), 1, 5, 1, 1, -1},
        {"uploads earn nothing (DOWN 0)", Ratio(1, 0, 0, 0), 0, 5, 0, 1, -1},
        {"huge totals do not overflow", Ratio(255, 1, 3, 0), kMax / 2, 0, 0, kMax / 2, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TRatioCount count{c.downloaded, c.uploaded, c.allowed};
        EXPECT_EQ(UploadsNeeded(c.ratio, count, c.more), c.needed);
    }
}

TEST(RatioReservations, RunningDownloadsHoldTheirAmountUntilReleased) {
    TRatioReservations held;
    // Two sessions of one account (its name in any letter case) and one of another.
    held.Reserve(1, {"bob", false, 300'000});
    held.Reserve(2, {"BOB", false, 200'000});
    held.Reserve(3, {"ann", true, 1});
    EXPECT_EQ(held.Held("Bob", false), 500'000);
    EXPECT_EQ(held.Held("bob", true), 0);
    EXPECT_EQ(held.Held("ann", true), 1);
    EXPECT_EQ(held.HeldBy(2, false), 200'000);
    EXPECT_EQ(held.HeldBy(2, true), 0);
    // A session holds one reservation: a new one replaces the old.
    held.Reserve(1, {"bob", true, 1});
    EXPECT_EQ(held.Held("bob", false), 200'000);
    EXPECT_EQ(held.Held("bob", true), 1);
    // Released once (an end, then the disconnection): given back once.
    held.Release(2);
    held.Release(2);
    EXPECT_EQ(held.Held("bob", false), 0);
    EXPECT_EQ(held.Held("bob", true), 1);
    held.Release(1);
    held.Release(3);
    held.Release(99);
    EXPECT_EQ(held.Held("bob", true), 0);
    EXPECT_EQ(held.Held("ann", true), 0);
    // Nothing to hold (an empty file, or nothing past the restart point).
    held.Reserve(4, {"bob", false, 0});
    EXPECT_EQ(held.HeldBy(4, false), 0);
}

} // namespace
