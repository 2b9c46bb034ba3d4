#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Battle/Drops/DropSpawnController.h"
#include "game/Battle/Drops/GameResourceObject.h"
#include "game/Battle/Drops/PlayerPickUpHelper.h"
#include "game/Battle/Drops/ResourceHeapController.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Battle/Units/BoosterEvents.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/Drop/DropData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace drop_test {

// Drop item templates made in code, found by name; counts the loads of each name.
class Shelf final : public game::IPrototypeProvider {
public:
    engine::SceneObject* LoadPrototype(std::string_view name, engine::TypeId) override {
        ++loads[std::string(name)];
        auto found = byName.find(std::string(name));
        return found == byName.end() ? nullptr : found->second;
    }
    std::map<std::string, engine::SceneObject*> byName;
    std::map<std::string, int> loads;
};

// What the run's resource intake was told, in order.
class Resources final : public game::IBattleResourceController {
public:
    void Add(const game::ResourceRewardData&, std::string_view) override {}
    void Add(const game::GameResourceBase& resource, float count, std::string_view, bool, bool) override {
        if (record) log.push_back("add " + resource.Id() + " " + std::to_string(int(count)));
    }
    void Add(std::span<const game::RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const game::GameResourceBase& res, float count) override {
        if (record) log.push_back("lying " + res.Id() + " " + std::to_string(int(count)));
    }
    void CollectDrops() override {
        if (record) log.push_back("wave end");
    }
    void OnDropCollected(const game::GameResourceBase& res, float count) override {
        if (record) log.push_back("collected " + res.Id() + " " + std::to_string(int(count)));
    }
    float GetResourceCount(const game::GameResourceBase&) const override { return 0; }
    std::vector<std::string> log;
    // The benchmarks switch the log off: its strings are the test's allocations, not the game's.
    bool record = true;
};

class Experience final : public game::IExperienceController {
public:
    std::int32_t CurrentLevel() const override { return 0; }
    std::int32_t ExpToNextLevelLeft() const override { return 0; }
    float NormalizedProgressToNextLevel() const override { return 0; }
    bool CheckLevel() override { return false; }
    void AddExp(float count, game::UnitParameters&) override { granted += count; }
    void AddExpDirectly(float count, bool) override { granted += count; }
    float granted = 0;
};

class Sounds final : public game::ISoundPlayer {
public:
    void PlaySound(std::string_view name, engine::Transform*) override { played.emplace_back(name); }
    std::vector<std::string> played;
};

// A headless battle corner for drops: the player at the origin, a pool, the templates of a coin and an
// experience object, the drop spawner and the resource objects' services, with recording stand-ins.
class DropTestContext {
public:
    explicit DropTestContext(float pickUpRadius = 2);
    ~DropTestContext();

    // A resource object template of `resourceId`.
    game::GameResourceObject& Template(const std::string& name, const game::GameResourceBase& resource,
                                       bool giveExp);
    // A drop data with one set of one variant holding `items`.
    game::DropData& Data(const std::string& id, float chance,
                         std::vector<std::pair<std::string, std::int32_t>> items, std::int32_t dropCount = 1);
    // The live resource objects, in creation order.
    std::vector<game::GameResourceObject*> Live() const;

    units_test::UnitsTestContext units;
    game::PlayerCore& player;
    const game::GameResourceBase& coins;
    const game::GameResourceBase& exp;
    const game::GameResourceBase& gems;
    Shelf shelf;
    Resources resources;
    Experience experience;
    Sounds sounds;
    game::IdleLevelDataHolder holder;
    game::ResourceScalingModule scaling;
    engine::MessageBroker<game::EnemyKilledEvent> killed;
    engine::MessageBroker<game::ResourceDropEvent> dropped;
    engine::MessageBroker<game::ForceCollectResourceEvent> force;
    engine::MessageBroker<game::WaveFinishedEvent> waveFinished;
    engine::MessageBroker<game::NewWaveEvent> newWave;
    game::ObjectPool* pool = nullptr;
    std::unique_ptr<engine::Container> scope;
    std::unique_ptr<game::LazyPlayer> lazy;
    std::unique_ptr<game::PlayerPickUpHelper> helper;
    std::unique_ptr<game::ResourceHeapController> heap;
    std::unique_ptr<game::DropSpawnController> spawner;
};

}  // namespace drop_test
