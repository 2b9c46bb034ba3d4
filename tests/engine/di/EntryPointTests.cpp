/*
 * Tests how a scope drives its entry points: while being built it makes them, then runs
 * Initialize, PostInitialize, the build callbacks, Start and StartAsync in that order, and
 * afterwards it ticks them with the engine's frames until disposal. Entry and AsyncJob write what
 * happens to them into a shared Journal, whose text gives the exact order. Tests that need frames
 * create a HeadlessWorld and advance it by hand, and LogCapture gathers errors that are logged
 * instead of thrown. The Journal is declared before the builder because the entry objects keep a
 * reference to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "tests/engine/di/DiTesting.h"
#include "tests/support/HeadlessWorld.h"

using engine::Container;
using engine::ContainerBuilder;
using engine::Lifespan;

namespace entry_point_tests {

using di_testing::Journal;
using di_testing::LogCapture;

// Implements every synchronous entry point and writes each call to the journal.
template <char Name>
class Entry : public engine::IInitializeEntry,
              public engine::IPostInitializeEntry,
              public engine::IStartEntry,
              public engine::ITickEntry,
              public engine::ILateTickEntry,
              public engine::IFixedTickEntry {
public:
    using Dependencies = engine::TypeList<Journal&>;
    // The template's character is the prefix in the journal and also makes Entry<'A'> and
    // Entry<'B'> distinct types, so each can be registered and resolved by itself.
    explicit Entry(Journal& journal) : _journal(journal) { Write("new"); }
    void Initialize() override { Write("init"); }
    void PostInitialize() override { Write("post"); }
    void Start() override { Write("start"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void FixedTick() override { Write("fixed"); }

private:
    void Write(const char* what) { _journal.lines.push_back(std::string(1, Name) + ":" + what); }
    Journal& _journal;
};

// Starts, waits `frames` frames with the scope's token, then fails or finishes.
class AsyncJob : public engine::IStartEntry, public engine::IAsyncStartEntry {
public:
    using Dependencies = engine::TypeList<Journal&>;
    explicit AsyncJob(Journal& journal) : _journal(journal) {}
    void Start() override { _journal.lines.push_back("start"); }
    // Runs up to its first wait while the scope is being built. With frames at 2 it waits twice
    // and finishes in the second frame. Disposing the scope cancels the token, which ends the job
    // before its last line.
    engine::Task<void> StartAsync(engine::CancellationToken token) override {
        _journal.lines.push_back(token.CanBeCanceled() ? "async" : "async(no token)");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame(token);
        if (fail) throw std::runtime_error("async failed");
        _journal.lines.push_back("async done");
    }
    int frames = 2;
    bool fail = false;

private:
    Journal& _journal;
};
// Sets fail in the constructor because the container makes the object and starts it within Build,
// before a test could change the field.
struct FailingJob : AsyncJob {
    using Dependencies = engine::TypeList<Journal&>;
    explicit FailingJob(Journal& journal) : AsyncJob(journal) { fail = true; }
};

class Faulty : public engine::ITickEntry {
public:
    void Tick() override { throw std::runtime_error("tick failed"); }
};

class Ticks : public engine::ITickEntry {
public:
    void Tick() override { ++count; }
    int count = 0;
};

// Each phase finishes for all entries before the next begins, and the callbacks run between
// PostInitialize and Start wherever they were registered. The transient C writes "new" once, so
// one object serves all its phases.
TEST(EntryPointTests, BuildRunsEachPhaseForEveryEntryPointInRegistrationOrder) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Entry<'A'>>(Lifespan::Singleton).AsInterfaces();
    builder.RegisterBuildCallback([&journal](Container&) { journal.lines.push_back("callback1"); });
    builder.RegisterEntryPoint<Entry<'B'>>(Lifespan::Scoped);
    builder.RegisterBuildCallback([&journal](Container&) { journal.lines.push_back("callback2"); });
    builder.Register<Entry<'C'>>(Lifespan::Transient).AsSelfAndInterfaces();
    auto root = builder.Build();
    EXPECT_EQ(journal.Text(),
              "A:new B:new C:new A:init B:init C:init A:post B:post C:post callback1 callback2 "
              "A:start B:start C:start ");
}

TEST(EntryPointTests, AsyncStartFollowsEveryStartAndRunsOnWithTheScopesToken) {
    testing_support::HeadlessWorld world;
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<AsyncJob>();
    builder.RegisterEntryPoint<Entry<'B'>>();
    auto root = builder.Build();
    // AsyncJob is registered first, yet its async line comes last, because StartAsync waits until
    // all entries have had their Start.
    EXPECT_EQ(journal.Text(), "B:new B:init B:post start B:start async ");
    journal.lines.clear();
    world.Frames(2);
    // The job resumes between Tick and LateTick, so in the second frame its last line falls
    // between those two.
    EXPECT_EQ(journal.Text(), "B:tick B:late B:fixed B:tick async done B:late ");
}

// Both jobs are one wait from finishing when the child is disposed. The child's job ends silently;
// the root's goes on, throws after its second wait and gives the one logged line. Neither writes
// "async done".
TEST(EntryPointTests, AnAsyncStartThatFailsIsLoggedAndOneCancelledByDisposalIsNot) {
    LogCapture log;
    testing_support::HeadlessWorld world;
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<FailingJob>();
    auto root = builder.Build();
    auto child = root->CreateChild([](ContainerBuilder& b) { b.RegisterEntryPoint<AsyncJob>(); });
    world.Frames(1);
    child.reset();  // its job is still waiting
    world.Frames(3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "entry_point_tests::FailingJob.StartAsync threw: async failed");
    EXPECT_EQ(journal.Text(), "start async start async ");
}

// Exposing L with As<IStartEntry> is not enough to have it started: the journal stays empty,
// without even "L:new". S is made only when resolved, and even then no phase is called on it.
TEST(EntryPointTests, RegistrationsNotExposedThroughInterfacesAreNeitherMadeNorCalled) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Entry<'S'>>(Lifespan::Singleton);
    builder.Register<Entry<'L'>>(Lifespan::Singleton).As<engine::IStartEntry>();
    auto root = builder.Build();
    EXPECT_EQ(journal.Text(), "");
    root->Resolve<Entry<'S'>>();
    EXPECT_EQ(journal.Text(), "S:new ");
}

// R is scoped, so a child that resolved it would get its own object, but building the child runs
// only what the child itself registered.
TEST(EntryPointTests, AChildScopeDoesNotRunItsParentsEntryPointsAgain) {
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<Entry<'R'>>(Lifespan::Scoped);
    auto root = builder.Build();
    journal.lines.clear();
    auto child = root->CreateChild([](ContainerBuilder& b) { b.RegisterEntryPoint<Entry<'C'>>(); });
    EXPECT_EQ(journal.Text(), "C:new C:init C:post C:start ");
}

TEST(EntryPointTests, BuildCallbacksSeeTheBuiltScope) {
    Journal journal;
    Container* seen = nullptr;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterBuildCallback([&](Container& c) {
        seen = &c;
        c.Resolve<Journal>().lines.push_back("resolved");
    });
    auto root = builder.Build();
    EXPECT_EQ(seen, root.get());
    EXPECT_EQ(journal.Text(), "resolved ");
}

TEST(EntryPointTests, TicksRunEveryFrameAtTheirStagesUntilTheScopeIsDisposed) {
    testing_support::HeadlessWorld world;
    Journal journal;
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<Entry<'A'>>();
    auto root = builder.Build();
    auto child = root->CreateChild([](ContainerBuilder& b) { b.RegisterEntryPoint<Entry<'B'>>(); });
    journal.lines.clear();
    // 1/60 s frames and 0.02 s fixed steps: the second frame holds the first fixed step.
    world.Frames(2);
    EXPECT_EQ(journal.Text(), "A:tick B:tick A:late B:late A:fixed B:fixed A:tick B:tick A:late B:late ");
    journal.lines.clear();
    child.reset();
    world.Frames(1);
    // After three frames 0.05 s have passed, which holds two steps of 0.02 s, so this frame brings
    // the second fixed step.
    EXPECT_EQ(journal.Text(), "A:fixed A:tick A:late ");
    journal.lines.clear();
    root->Dispose();
    world.Frames(3);
    EXPECT_EQ(journal.Text(), "");
}

// Faulty is registered first, so in each frame it throws before Ticks has its turn. Three frames
// must still give three counts and three logged lines: a throwing entry is neither removed nor
// able to stop the others.
TEST(EntryPointTests, AThrowingTickIsLoggedAndTheOthersStillTickEveryFrame) {
    LogCapture log;
    testing_support::HeadlessWorld world;
    ContainerBuilder builder;
    builder.RegisterEntryPoint<Faulty>();
    builder.RegisterEntryPoint<Ticks>().AsSelf();
    auto root = builder.Build();
    world.Frames(3);
    EXPECT_EQ(root->Resolve<Ticks>().count, 3);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "entry_point_tests::Faulty.Tick threw: tick failed");
}

TEST(EntryPointTests, AScopeBuiltDuringATickTicksFromTheNextFrame) {
    testing_support::HeadlessWorld world;
    std::unique_ptr<Container> late;
    struct Spawner : engine::ITickEntry {
        std::function<void()> onTick;
        void Tick() override { onTick(); }
    };
    Spawner spawner;
    ContainerBuilder builder;
    builder.RegisterInstance(spawner).AsInterfaces();
    auto root = builder.Build();
    // Set after Build because the lambda needs root, and before the first frame because calling an
    // empty std::function throws.
    spawner.onTick = [&] {
        if (!late)
            late = root->CreateChild([](ContainerBuilder& b) { b.RegisterEntryPoint<Ticks>().AsSelf(); });
    };
    world.Frames(1);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->Resolve<Ticks>().count, 0);
    world.Frames(1);
    EXPECT_EQ(late->Resolve<Ticks>().count, 1);
}

TEST(EntryPointTests, AScopeDisposedByAnotherTickIsSkippedInThatFrame) {
    testing_support::HeadlessWorld world;
    std::unique_ptr<Container> victim;
    struct Killer : engine::ITickEntry {
        std::function<void()> onTick;
        void Tick() override { onTick(); }
    };
    Killer killer;
    ContainerBuilder builder;
    builder.RegisterInstance(killer).AsInterfaces();
    auto root = builder.Build();
    // Faulty throws whenever it ticks, and the root's entries tick before the child's, so an empty
    // log shows that the disposed scope was skipped within the same frame.
    victim = root->CreateChild([](ContainerBuilder& b) { b.RegisterEntryPoint<Faulty>(); });
    killer.onTick = [&] { victim.reset(); };
    LogCapture log;
    world.Frames(2);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(EntryPointTests, TickEntryPointsWithoutAnEngineAreReported) {
    LogCapture log;
    ContainerBuilder builder;
    builder.RegisterEntryPoint<Ticks>();
    auto root = builder.Build();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("will not tick"), std::string::npos);
}

}  // namespace entry_point_tests
