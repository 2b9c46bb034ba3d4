/*
 * Checks when the Ticker builds its modules, in which order it ticks them and what one throwing
 * module does to the rest. Build wires three numbered modules and the Ticker into a container as
 * singletons. The modules share the fixture's TickLog, so the order of its entries is the order of
 * the ticks. The tests drive the Ticker by hand or through the frames of a headless engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Time/Ticker.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {

// What the ticked modules did, in order.
struct TickLog {
    std::vector<std::string> ticks;
    int built = 0;
};

// The number makes each instantiation a type of its own, so three modules can be separate
// singletons behind one interface.
template <int N>
class TickedModule final : public ITickableWrapper {
public:
    using Interfaces = engine::TypeList<ITickableWrapper>;
    using Dependencies = engine::TypeList<TickLog&>;
    explicit TickedModule(TickLog& log) : _log(log) { ++_log.built; }
    void Tick() override {
        // Logged before the throw, so a failing module still appears in the tick order.
        _log.ticks.push_back("M" + std::to_string(N));
        if (failing) throw std::runtime_error("module " + std::to_string(N) + " failed");
    }
    bool failing = false;

private:
    TickLog& _log;
};

class TickerTests : public ::testing::Test {
protected:
    std::unique_ptr<engine::Container> Build() {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(log);
        builder.Register<TickedModule<1>>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<TickedModule<2>>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<TickedModule<3>>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<Ticker>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        return builder.Build();
    }

    TickLog log;
};

TEST_F(TickerTests, NothingTicksBeforeStartAndModulesAreBuiltByIt) {
    auto root = Build();
    Ticker& ticker = root->Resolve<Ticker>();
    ticker.Tick();
    EXPECT_TRUE(log.ticks.empty());
    // The modules are ticked entry points of nothing but the Ticker: none exists yet.
    EXPECT_EQ(log.built, 0);

    ticker.Start();
    EXPECT_EQ(log.built, 3);
    ticker.Tick();
    ticker.Tick();
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"M1", "M2", "M3", "M1", "M2", "M3"}));
}

TEST_F(TickerTests, AFailingModuleIsLoggedAndTheOthersStillTick) {
    auto root = Build();
    Ticker& ticker = root->Resolve<Ticker>();
    ticker.Start();
    // Resolving the singleton by its own type gives the instance the Ticker already uses, so the
    // flag acts on the next tick.
    root->Resolve<TickedModule<2>>().failing = true;
    LogCapture capture;
    ticker.Tick();
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"M1", "M2", "M3"}));
    ASSERT_EQ(capture.Count(engine::LogType::Exception), 1);
    EXPECT_EQ(capture.Entries().back().message, "module 2 failed");
}

TEST_F(TickerTests, TheContainerTicksItEveryFrameAndItIsAnAfterSignInStart) {
    // Declared before the container, so the container and its Ticker are destroyed while the
    // engine still exists.
    testing_support::HeadlessWorld world;
    auto root = Build();
    const auto starts = root->ResolveAll<IAfterAuthStartable>();
    ASSERT_EQ(starts.size(), 1u);
    world.Frames(1);
    EXPECT_TRUE(log.ticks.empty());
    starts[0]->Start();
    world.Frames(2);
    EXPECT_EQ(log.ticks, (std::vector<std::string>{"M1", "M2", "M3", "M1", "M2", "M3"}));
}

}  // namespace game::test
