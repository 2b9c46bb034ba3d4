/*
 * Checks how an event calls its handlers, above all when a handler changes or destroys the event
 * while it is running. Adding a handler yields an id, and that id removes it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Utils/Event.h"

using game::Event;

TEST(EventTests, InvokeCallsTheHandlersInTheOrderTheyWereAdded) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(EventTests, AHandlerRemovedDuringAnInvokeIsSkippedAndOneAddedWaitsForTheNext) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead and captured by reference, as the id exists only once the second handler is
    // added. The removal takes effect within the running Invoke, the addition from the next one.
    Event<>::HandlerId second = 0;
    event.Add([&] {
        calls.push_back("first");
        event.Remove(second);
        event.Add([&] { calls.push_back("added"); });
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTests, AHandlerThatDestroysTheOwnerEndsTheInvokeSafely) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int later = 0;
    // This destroys the event whose Invoke is still on the stack, so Invoke must not touch its
    // members afterwards, nor call the next handler.
    owner->changed.Add([&] { owner.reset(); });
    owner->changed.Add([&] { ++later; });
    owner->changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(EventTests, RemovingAnUnknownIdAndCopyingAnOwnerLeaveTheHandlersAlone) {
    Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    event.Remove(0);
    event.Remove(42);
    // The copy starts without handlers, so invoking both leaves the count at 1.
    Event<> copy = event;
    EXPECT_TRUE(event.HasHandlers());
    EXPECT_FALSE(copy.HasHandlers());
    event.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
}
