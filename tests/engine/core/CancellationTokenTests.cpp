#include <gtest/gtest.h>

#include <string>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;

TEST(CancellationTokenTests, NoneTokenIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    int calls = 0;
    auto reg = none.Register([&] { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(CancellationTokenTests, CancelRunsCallbacksOnceLatestFirst) {
    CancellationTokenSource source;
    std::string order;
    auto a = source.Token().Register([&] { order += "a"; });
    auto b = source.Token().Register([&] { order += "b"; });
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(order, "ba");
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), engine::OperationCanceledException);
}

TEST(CancellationTokenTests, DisposedRegistrationIsNotCalled) {
    CancellationTokenSource source;
    int calls = 0;
    {
        auto reg = source.Token().Register([&] { ++calls; });
    }
    auto kept = source.Token().Register([&] { calls += 10; });
    source.Cancel();
    EXPECT_EQ(calls, 10);
}

TEST(CancellationTokenTests, RegisteringOnACancelledTokenCallsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    auto reg = source.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CancellationTokenTests, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    auto linked2 = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    b.Cancel();
    EXPECT_TRUE(linked2.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
}

TEST(CancellationTokenTests, LinkedToAlreadyCancelledParentStartsCancelled) {
    CancellationTokenSource parent;
    parent.Cancel();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(CancellationTokenTests, DisposedLinkedSourceNoLongerFollowsItsParent) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    CancellationToken token = linked.Token();
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(CancellationTokenTests, TokenOutlivesItsSource) {
    CancellationToken token;
    {
        CancellationTokenSource source;
        token = source.Token();
        source.Cancel();
    }
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(CancellationTokenTests, ThrowingCallbackDoesNotStopTheOthers) {
    CancellationTokenSource source;
    int calls = 0;
    auto a = source.Token().Register([&] { ++calls; });
    auto b = source.Token().Register([] { throw std::runtime_error("x"); });
    source.Cancel();
    EXPECT_EQ(calls, 1);
}

// A source serves on only while a cancel would reach no one: any token kept, callback registered or
// earlier cancel refuses; a linked source that serves on still follows its parent.
TEST(CancellationTokenTests, ASourceResetsOnlyWhileNoOneCouldSeeItsCancel) {
    CancellationTokenSource source;
    EXPECT_TRUE(source.TryReset());
    {
        const CancellationToken kept = source.Token();
        EXPECT_FALSE(source.TryReset());
    }
    EXPECT_TRUE(source.TryReset());
    {
        int calls = 0;
        auto registration = source.Token().Register([&] { ++calls; });
        EXPECT_FALSE(source.TryReset());
        registration.Dispose();
        EXPECT_TRUE(source.TryReset());
        EXPECT_EQ(calls, 0);
    }
    source.Cancel();
    EXPECT_FALSE(source.TryReset());

    CancellationTokenSource parent;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    EXPECT_TRUE(linked.TryReset());
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(linked.TryReset());
}
