#include "net/EventLoop.h"
#include "LoopPump.h"

#include <gtest/gtest.h>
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

TEST(EventLoop, RunEndsOnQuit) {
    EventLoop loop;
    loop.AddTimer(10, [&] { loop.Quit(); });
    loop.Run();
    SUCCEED();
}
