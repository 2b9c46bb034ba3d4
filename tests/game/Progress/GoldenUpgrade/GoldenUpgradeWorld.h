/*
 * Builds a golden upgrade module by hand on top of the equipment test world, with fake locks and
 * waves and its own message brokers. The constructor registers the four booster records and the
 * configuration that refers to them; a test then adds golden levels and changes the public
 * members, and the first request for the module builds the world and connects everything. The
 * state is the very object the module works on, so tests can both prepare and inspect it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "tests/game/Progress/CombatMastership/CombatMasteryWorld.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace golden_test {

// The golden upgrade over the equipment's test world (its wallet and analytics): the four stats'
// effects "Golden0" to "Golden3" and the golden levels the test adds before the module is made.
class GoldenUpgradeWorld {
public:
    GoldenUpgradeWorld() {
        game::GoldenUpgradeBoostersConfig boosters;
        for (int s = 0; s < 4; ++s) {
            // The stat refers to its effect by name, so a record with that same name has to exist.
            world.Records().Add(game::ParamModificatorBoosterData{}, "Golden" + std::to_string(s));
            game::StatVisualSettings stat;
            stat.Booster = game::DefinitionReference<game::BoosterEffectData>("Golden" + std::to_string(s));
            boosters.Stats.push_back(stat);
        }
        boosters.FeatureLock = std::make_shared<game::ByCompletedWavesLock>();
        boosters.mocktailSprites = {{0.0f, "Empty"}, {0.5f, "Half"}, {0.9f, "Full"}};
        // Points at the stored record, not at the local one that was moved from.
        config = &world.Records().Add(std::move(boosters));
    }

    // The value is the first stat's; the others get two, three and four times it, so 10 gives
    // 10/20/30/40.
    void AddLevel(float value, std::int32_t price, std::int32_t cap, std::int32_t levelUpPrice,
                  std::int32_t wave, float increase) {
        world.Records().Add(game::GoldenUpgradeProgressionConfig(value, value * 2, value * 3, value * 4,
                                                                 price, cap, levelUpPrice, wave, increase));
    }

    game::GoldenUpgradeModule& Module() {
        // Later calls return the same module, so the world is built once.
        if (_module) return *_module;
        world.Build();
        engine::ContainerBuilder builder;
        // Registers the public member itself, so a test's writes to it reach the module.
        builder.RegisterInstance(state);
        _states = builder.Build();
        _lazy = std::make_unique<game::LazyState<game::GoldenUpgradeState>>(*_states);
        _module = std::make_unique<game::GoldenUpgradeModule>(*_lazy, world.Records().Provider(), waves,
                                                              world.Wallet(), locks, world.Analytics(), apply,
                                                              before, after, featureChanged);
        // The first use reads the record, which pads it to the stats.
        (void)_module->State();
        return *_module;
    }

    equipment_test::EquipmentWorld world;
    const game::GoldenUpgradeBoostersConfig* config = nullptr;
    game::GoldenUpgradeState state;
    mastery_test::FakeLocks locks;
    mastery_test::FakeWaves waves;
    engine::MessageBroker<game::ApplyBoosterEffectEvent> apply;
    engine::MessageBroker<game::BeforeStatChanged> before;
    engine::MessageBroker<game::AfterStatChanged> after;
    engine::MessageBroker<game::FeatureChangeEvent> featureChanged;

private:
    // Each of these three uses the one before it. Members are destroyed in reverse order, so the
    // module goes first and the container last; keep this order.
    std::unique_ptr<engine::Container> _states;
    std::unique_ptr<game::LazyState<game::GoldenUpgradeState>> _lazy;
    std::unique_ptr<game::GoldenUpgradeModule> _module;
};

}  // namespace golden_test
