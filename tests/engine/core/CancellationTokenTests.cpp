#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/core/detail/FramePool.h"
#include "tests/support/AllocationCounter.h"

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

namespace cancellation_pool_tests {

// One generation of a source's life as the battle lives it: a linked child, a callback on each, cancelled
// through the parent or dropped unseen. Returns whether the callbacks ran.
int OneGeneration(const CancellationToken& outer, bool cancel) {
    int calls = 0;
    CancellationTokenSource source;
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({source.Token(), outer});
    auto onSource = source.Token().Register([&calls] { ++calls; });
    auto onChild = child.Token().Register([&calls] { ++calls; });
    if (cancel) source.Cancel();
    return calls;
}

}  // namespace cancellation_pool_tests

// Each new source takes the memory an earlier one gave back: what was registered on the earlier one
// never runs for it, and after warm-up a source, its linked child and their registrations take nothing
// from the heap.
TEST(CancellationTokenTests, ANewSourceReusesTheMemoryOfOneGoneButNoneOfItsRegistrations) {
    using namespace cancellation_pool_tests;
    CancellationTokenSource outer;
    const CancellationToken outerToken = outer.Token();
    EXPECT_EQ(OneGeneration(outerToken, true), 2);
    EXPECT_EQ(OneGeneration(outerToken, false), 0);

    std::vector<int> ran(40, -1);
    testing_support::AllocationCounter allocations;
    for (int g = 0; g < 40; ++g) ran[static_cast<std::size_t>(g)] = OneGeneration(outerToken, g % 3 == 0);
    const auto made = allocations.Count();
    for (int g = 0; g < 40; ++g) EXPECT_EQ(ran[static_cast<std::size_t>(g)], g % 3 == 0 ? 2 : 0) << g;
    if (engine::detail::FramePoolEnabled()) {
        EXPECT_EQ(made, 0u);
    }

    // A registration kept past its source's end (it keeps that source's block alive), disposed once a
    // new source is made, leaves the new one's callbacks alone.
    int stale = 0, fresh = 0;
    engine::CancellationRegistration kept;
    {
        CancellationTokenSource old;
        kept = old.Token().Register([&stale] { ++stale; });
    }
    CancellationTokenSource next;
    auto registration = next.Token().Register([&fresh] { ++fresh; });
    kept.Dispose();
    next.Cancel();
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
    EXPECT_FALSE(outer.IsCancellationRequested());
}

// A linked child is cancelled where it was linked among its parent's callbacks: the latest first, and a
// callback that throws is logged while the rest still run.
TEST(CancellationTokenTests, ALinkedChildIsCancelledInItsPlaceAmongTheParentsCallbacks) {
    std::string order;
    CancellationTokenSource parent;
    auto a = parent.Token().Register([&order] { order += 'A'; });
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    auto c = child.Token().Register([&order] { order += 'C'; });
    auto b = parent.Token().Register([&order] {
        order += 'B';
        throw std::runtime_error("callback failed");
    });
    parent.Cancel();
    EXPECT_EQ(order, "BCA");
    EXPECT_TRUE(child.IsCancellationRequested());
}

// A source cancelled and destroyed on another thread runs its callbacks there and frees its block
// there (nothing else holds it by then); the thread that made it goes on making sources.
TEST(CancellationTokenTests, ASourceCancelledAndDestroyedOnAnotherThreadStaysSound) {
    for (int round = 0; round < 20; ++round) {
        auto source = std::make_optional<CancellationTokenSource>();
        auto child = std::make_optional(CancellationTokenSource::CreateLinkedTokenSource({source->Token()}));
        const CancellationToken childToken = child->Token();
        std::thread::id ranOn;
        auto registration = source->Token().Register([&ranOn] { ranOn = std::this_thread::get_id(); });
        std::thread worker([&source, &child, &registration] {
            source->Cancel();
            // The child's link and the registration hold the source's block too: dropped here first,
            // the source's own end on this thread is the block's last release.
            registration.Dispose();
            child.reset();
            source.reset();
            // The worker makes and drops sources of its own too.
            CancellationTokenSource own;
            own.Cancel();
        });
        const std::thread::id workerId = worker.get_id();
        worker.join();
        EXPECT_EQ(ranOn, workerId);
        EXPECT_TRUE(childToken.IsCancellationRequested());
        CancellationTokenSource after;
        EXPECT_FALSE(after.IsCancellationRequested());
    }
}

// A parent cancelled on a worker while the main thread drops its linked children: every child kept is
// cancelled, and a child dropped meanwhile is neither reached nor freed twice.
TEST(CancellationTokenTests, AParentCancelledOnAWorkerWhileItsChildrenGoStaysSound) {
    for (int round = 0; round < 10; ++round) {
        CancellationTokenSource parent;
        std::vector<CancellationTokenSource> children;
        std::vector<CancellationToken> kept;
        for (int i = 0; i < 200; ++i) {
            children.push_back(CancellationTokenSource::CreateLinkedTokenSource({parent.Token()}));
            if (i % 2 == 0) kept.push_back(children.back().Token());
        }
        std::atomic<bool> go{false};
        std::thread worker([&] {
            while (!go.load()) std::this_thread::yield();
            parent.Cancel();
        });
        go = true;
        for (std::size_t i = children.size(); i-- > 0;) {
            if (i % 2 == 1) children[i] = CancellationTokenSource();
        }
        worker.join();
        for (const CancellationToken& token : kept) EXPECT_TRUE(token.IsCancellationRequested());
    }
}
