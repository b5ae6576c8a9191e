/*
 * Checks TObservers. Add registers a callback and returns a TSubscription, and Notify calls the
 * callbacks still subscribed. A subscription removes its callback when it is reset or destroyed,
 * even during a notification or after the list itself is gone.
 */
#include "common/Observers.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using common::TObservers;
using common::TSubscription;

TEST(Observers, EachObserverHearsUntilItsSubscriptionGoes) {
    TObservers<int> observers;
    std::vector<int> a, b;
    auto first = observers.Add([&](int v) { a.push_back(v); });
    {
        auto second = observers.Add([&](int v) { b.push_back(v); });
        observers.Notify(1);
    }
    observers.Notify(2);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(b, (std::vector<int>{1}));
    EXPECT_EQ(observers.Count(), 1u);
}

TEST(Observers, RemovalDuringANotificationIsSafe) {
    TObservers<> observers;
    int firstCalls = 0, secondCalls = 0;
    TSubscription second;
    // The first observer removes the second (and itself) while being told.
    TSubscription first = observers.Add([&] {
        ++firstCalls;
        second.Reset();
        first.Reset();
    });
    second = observers.Add([&] { ++secondCalls; });
    // The first callback resets the second before its turn, so the second never runs, and the list
    // is empty for the next Notify.
    observers.Notify();
    observers.Notify();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(observers.Count(), 0u);
}

TEST(Observers, SubscriptionMayOutliveTheList) {
    TSubscription kept;
    {
        auto observers = std::make_unique<TObservers<int>>();
        kept = observers->Add([](int) {});
    }
    kept.Reset(); // the list is gone: nothing to remove, nothing touched
    SUCCEED();
}
