#include "net/EventLoop.h"
#include "LoopPump.h"

#include "common/Clock.h"

#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

using net::EventLoop;

TEST(EventLoop, PostedActionsRunInOrderAndNeverInsidePost) {
    EventLoop loop;
    std::vector<int> order;
    loop.Post([&] {
        order.push_back(1);
        // Posted from a posted action: runs on a later pass, after the rest.
        loop.Post([&] { order.push_back(4); });
    });
    loop.Post([&] { order.push_back(2); });
    loop.Post([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(PumpUntil(loop, [&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EventLoop, TimersFireOnceOrRepeatAndCanBeCancelled) {
    EventLoop loop;
    int once = 0, repeated = 0, cancelled = 0;
    loop.AddTimer(5, [&] { ++once; });
    uint64_t rep = loop.AddTimer(
        5, [&] { ++repeated; }, true);
    uint64_t can = loop.AddTimer(5, [&] { ++cancelled; });
    loop.CancelTimer(can);
    ASSERT_TRUE(PumpUntil(loop, [&] { return repeated >= 3; }));
    loop.CancelTimer(rep);
    int seen = repeated;
    PumpFor(loop, 40);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeated, seen);
}

TEST(EventLoop, UnwatchedDescriptorIsNeverReportedAgain) {
    EventLoop loop;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int calls = 0;
    uint64_t token = 0;
    token = loop.Watch(fds[0], 0x001 /*EPOLLIN*/, [&](uint32_t) {
        ++calls;
        loop.Unwatch(token);
    });
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    ASSERT_TRUE(PumpUntil(loop, [&] { return calls == 1; }));
    PumpFor(loop, 30);
    EXPECT_EQ(calls, 1);
    close(fds[0]);
    close(fds[1]);
}

TEST(EventLoop, RunEndsOnQuitAndRunsChainsOfPostsWithoutAWakeUp) {
    EventLoop loop;
    loop.AddTimer(10, [&] { loop.Quit(); });
    loop.Run();
    // Under Run a post needs no wake-up: a chain of them, started from a
    // timer, runs to its end before the loop waits again (here: forever,
    // had a post been left behind).
    int steps = 0;
    std::function<void()> step = [&] {
        if (++steps == 100)
            loop.Quit();
        else
            loop.Post(step);
    };
    loop.AddTimer(1, [&] { loop.Post(step); });
    loop.Run();
    EXPECT_EQ(steps, 100);
    // Embedded again afterwards: a post shows on Fd() at once.
    loop.Post([] {});
    pollfd ready{loop.Fd(), POLLIN, 0};
    EXPECT_EQ(poll(&ready, 1, 0), 1);
}

// Another loop (a window toolkit's) waits on Fd() and calls Dispatch(0)
// whenever it is readable: timers, posts and sockets must all wake it.
TEST(EventLoop, EmbeddedLoopIsWokenByTimersPostsAndDescriptors) {
    EventLoop loop;
    auto pumpEmbedded = [&](const std::function<bool()>& done) {
        const int64_t end = common::TickCount() + 5000;
        while (!done() && common::TickCount() < end) {
            pollfd p{loop.Fd(), POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) loop.Dispatch(0);
        }
        return done();
    };
    EXPECT_EQ(loop.NextTimerMs(), -1);
    bool timer = false;
    const int64_t start = common::TickCount();
    loop.AddTimer(50, [&] { timer = true; });
    EXPECT_GT(loop.NextTimerMs(), 0);
    EXPECT_LE(loop.NextTimerMs(), 50);
    ASSERT_TRUE(pumpEmbedded([&] { return timer; }));
    EXPECT_GE(common::TickCount() - start, 45);
    EXPECT_EQ(loop.NextTimerMs(), -1);

    int posted = 0;
    loop.Post([&] {
        ++posted;
        loop.Post([&] { ++posted; }); // posted while running: a later pass
    });
    ASSERT_TRUE(pumpEmbedded([&] { return posted == 2; }));

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    bool readable = false;
    const uint64_t token =
        loop.Watch(fds[0], 0x001 /*EPOLLIN*/, [&](uint32_t) { readable = true; });
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    ASSERT_TRUE(pumpEmbedded([&] { return readable; }));
    loop.Unwatch(token);
    close(fds[0]);
    close(fds[1]);

    // A repeating timer keeps waking it; a cancelled one never fires.
    int repeats = 0, cancelled = 0;
    const uint64_t rep = loop.AddTimer(
        10, [&] { ++repeats; }, true);
    loop.CancelTimer(loop.AddTimer(5, [&] { ++cancelled; }));
    ASSERT_TRUE(pumpEmbedded([&] { return repeats >= 3; }));
    loop.CancelTimer(rep);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(loop.NextTimerMs(), -1);
}

// Every callback runs in a read epoch of its own, closed when it returns
// (even by an exception): two callbacks never share a look at a file.
TEST(EventLoop, EachCallbackRunsInAReadEpochOfItsOwn) {
    EventLoop loop;
    std::vector<uint64_t> seen;
    auto record = [&] { seen.push_back(loop.ReadEpoch().Now()); };
    EXPECT_EQ(loop.ReadEpoch().Now(), 0u);
    loop.Post(record);
    loop.Post(record);
    loop.AddTimer(0, record);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    const uint64_t token = loop.Watch(fds[0], 0x001 /*EPOLLIN*/, [&](uint32_t) { record(); });
    for (int i = 0; i < 20 && seen.size() < 4; ++i)
        loop.Dispatch(10);
    loop.Unwatch(token);
    close(fds[0]);
    close(fds[1]);
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], 0u);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(seen[i], seen[j]);
    }
    EXPECT_EQ(loop.ReadEpoch().Now(), 0u);
    loop.Post([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(loop.Dispatch(0), std::runtime_error);
    EXPECT_EQ(loop.ReadEpoch().Now(), 0u);
}
