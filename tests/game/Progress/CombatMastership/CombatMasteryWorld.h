/*
 * Builds a CombatMasteryModule on top of the equipment test world, with its configuration
 * registered as records from code and its lock and wave answers set by the test. The constructor
 * registers the part groups, boosters, ladders and main config, which refer to one another by
 * string id. Module() then builds the world and the module over the record in `state`. After that
 * a test changes the equipment or the two fakes and follows the module through the public brokers,
 * which are the ones handed to it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace mastery_test {

// The feature's lock as the test sets it.
class FakeLocks final : public game::ILocksResolver {
public:
    // A missing lock counts as unlocked even when `open` is false. A real lock's contents are not
    // looked at.
    bool IsUnlocked(const game::Lock* lock) override { return lock == nullptr || open; }
    bool open = true;
};

// The highest main-mode wave as the test sets it.
class FakeWaves final : public game::ILevelPassStatistic {
public:
    // Waves are numbered from zero, so the count is one more than the highest: highestWave 0 gives
    // 1 and highestWave 20 gives 21. The mode is ignored.
    int WavesCount(game::LevelMode) const override { return highestWave + 1; }
    int highestWave = 0;
};

// Combat mastery over the equipment's test world: a chair group "Chair_Group", a weapon group
// "Laser_Group" and a gadget group "Coke_Group", each with a five-step ladder (requirements 0, 10,
// 30, 60, 100; buffs "Left<k>" and "Right<k>" of k stacks, "Right2" acting on enemies), two wave
// blocks (wave 0 capped at level 2, wave 20 capped at level 4) and a journey of 1, 2 (buff "Journey2"),
// 4 and 6 (buff "Journey6") levels.
class CombatMasteryWorld {
public:
    CombatMasteryWorld() {
        world.AddBodyGroup("Chair_Group", {{game::PartTier::Tier1, "Chair_T1"}}, {});
        world.AddWeaponGroup("Laser_Group", {{game::PartTier::Tier1, "Laser_T1"}}, {});
        world.AddGadgetGroup("Coke_Group", {{game::PartTier::Tier1, "Coke_T1"}}, {});
        world.AddGamepadGroup("Pad_Group", {{game::PartTier::Tier1, "Pad_T1"}}, {});
        // Four pairs serve five steps because Ladder() gives its first step no buff. These ids
        // must match the ones Ladder() builds.
        for (int k = 1; k <= 4; ++k) {
            Booster("Left" + std::to_string(k), false);
            Booster("Right" + std::to_string(k), k == 2);
        }
        Booster("Journey2", false);
        Booster("Journey6", true);
        game::CombatMasteryProgressionConfig ladders;
        // Pad_Group gets a part but no ladder, so a test can equip something without a mastery
        // progression.
        ladders.ChairMastery.Entries.push_back(
            {game::DefinitionReference<game::BodyPartTiersGroup>("Chair_Group"), Ladder()});
        ladders.WeaponsMastery.Entries.push_back(
            {game::DefinitionReference<game::WeaponPartTiersGroup>("Laser_Group"), Ladder()});
        ladders.GadgetsMastery.Entries.push_back(
            {game::DefinitionReference<game::GadgetPartTiersGroup>("Coke_Group"), Ladder()});
        // main.PartsProgression below finds the ladders by this id, so the two strings must agree.
        world.Records().Add(std::move(ladders), "Ladders");
        game::CombatMasteryMainConfig main;
        auto lock = std::make_shared<game::ByCompletedWavesLock>();
        // FakeLocks does not read this wave; in these tests the feature opens and closes with
        // `locks.open`.
        lock->Wave = 3;
        main.Lock = lock;
        main.MasteryLevelsBlock = {{0, 1, 2, "Block1", ""}, {20, 2, 4, "Block2", ""}};
        main.GlobalProgression = {Step(1, ""), Step(2, "Journey2"), Step(4, ""), Step(6, "Journey6")};
        main.PartsProgression = game::DefinitionReference<game::CombatMasteryProgressionConfig>("Ladders");
        main.StartBoostData = {{game::PartTier::Tier2, 30, 65.0f}};
        // `main` is moved from here, so `config` points at the stored record and not at the local.
        config = &world.Records().Add(std::move(main), std::string(game::CombatMasteryModule::ConfigId));
    }

    // The module over a saved record `state` (a new record unless the test filled one first).
    game::CombatMasteryModule& Module() {
        // Later calls return the module built first, so the world is built once and a test may
        // call Module() wherever it needs it.
        if (_module) return *_module;
        world.Build();
        engine::ContainerBuilder builder;
        builder.RegisterInstance(state);
        _states = builder.Build();
        _lazy = std::make_unique<game::LazyState<game::CombatMasteryModuleState>>(*_states);
        // The brokers are this class's own members, while the EquipmentChanged subscriber is
        // resolved from the equipment world, the same world that Equip() changes.
        _module = std::make_unique<game::CombatMasteryModule>(
            *_lazy, world.Records().Provider(), world.Equipment(), locks, waves, apply, remove, before, after,
            unlock, featureChanged, world.Resolve<engine::ISubscriber<game::EquipmentChanged>>());
        return *_module;
    }

    // Puts a new part of `defId` in `slot`.
    void Equip(game::EquipType slot, const std::string& defId, game::PartType type) {
        auto part = std::make_shared<game::PartInventoryData>(
            defId, type, game::PartTier::Tier1, 1, "Preset", game::RarityType::Common,
            game::IPartInventoryData::RarityIdMap{}, engine::DateTime());
        // The fresh Guid makes two calls with one `defId` produce two distinct items.
        world.Equipment().PutInSlot(slot, game::UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }
    // The gadget slot is left out, so Coke_Group has a ladder but no equipped part after this
    // call.
    void EquipChairLaserAndPad() {
        Equip(game::EquipType::PartBody, "Chair_T1", game::PartType::Body);
        Equip(game::EquipType::MainWeapon, "Laser_T1", game::PartType::Weapon);
        Equip(game::EquipType::PartGamepad, "Pad_T1", game::PartType::Gamepad);
    }

    // Returns the address of the registered record, so a test can compare effects by identity. The
    // id must be one that the constructor registered.
    const game::BoosterEffectData* Effect(const std::string& id) {
        return &world.Records().Provider().Get<game::BoosterEffectData>(id);
    }

    equipment_test::EquipmentWorld world;
    const game::CombatMasteryMainConfig* config = nullptr;
    game::CombatMasteryModuleState state;
    FakeLocks locks;
    FakeWaves waves;
    engine::MessageBroker<game::ApplyBoosterEffectEvent> apply;
    engine::MessageBroker<game::RemoveBoosterEffectEvent> remove;
    engine::MessageBroker<game::BeforeStatChanged> before;
    engine::MessageBroker<game::AfterStatChanged> after;
    engine::MessageBroker<game::CombatMasteryUnlockEvent> unlock;
    engine::MessageBroker<game::FeatureChangeEvent> featureChanged;

private:
    void Booster(const std::string& id, bool forEnemies) {
        game::ParamModificatorBoosterData booster;
        booster.applyToEnemies = forEnemies;
        world.Records().Add(std::move(booster), id);
    }
    // For example, the step at k = 3 asks for 60 experience and carries Left3 and Right3 with
    // three stacks each.
    static game::CombatMasteryProgression Ladder() {
        game::CombatMasteryProgression ladder;
        const float required[] = {0, 10, 30, 60, 100};
        for (int k = 0; k < 5; ++k) {
            game::CombatMasteryProgressStep step;
            step.RequiredExperience = required[k];
            if (k > 0) {
                step.Left = game::EffectToApply(
                    game::DefinitionReference<game::BoosterEffectData>("Left" + std::to_string(k)), k);
                step.Right = game::EffectToApply(
                    game::DefinitionReference<game::BoosterEffectData>("Right" + std::to_string(k)), k);
            }
            ladder.Steps.push_back(std::move(step));
        }
        return ladder;
    }
    static game::CombatMasteryGlobalStep Step(std::int32_t required, const std::string& buff) {
        game::CombatMasteryGlobalStep step;
        step.RequiredMasteryLevels = required;
        // An empty name leaves Buff unset, so the step counts levels but grants nothing; a named
        // buff has one stack.
        if (!buff.empty())
            step.Buff = game::Optional<game::EffectToApply>(
                game::EffectToApply(game::DefinitionReference<game::BoosterEffectData>(buff), 1));
        return step;
    }

    // Members are destroyed in reverse order: the module first, then the lazy state it was given,
    // then the container behind that state. The fakes, brokers and world above outlive all three,
    // so keep this order when adding members.
    std::unique_ptr<engine::Container> _states;
    std::unique_ptr<game::LazyState<game::CombatMasteryModuleState>> _lazy;
    std::unique_ptr<game::CombatMasteryModule> _module;
};

}  // namespace mastery_test
