#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/RunRecord/ResourceController/BattleResourceData.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/QuickAds/QuickAdBattleRunData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/LevelMode.h"
#include "game/Data/Units/EnemyTag.h"

namespace engine {
class SceneObject;
}

namespace game {

class IDefinitionsProvider;
class GameResourceBase;

// Display data of a temporary pet; compared by value when it keys a table.
struct PetUIData {
    std::string Name;
    std::int32_t Level = 0;
    std::int32_t MaxLevel = 0;
    std::string Sprite;

    bool operator==(const PetUIData&) const = default;
};

// A pet granted for a limited time in the run: its start effects (with their stacks), the unit template
// it is made from and the time left. Serial tells grants apart where the list moves its entries.
struct TemporaryPetBattleRunData {
    std::uint64_t Serial = 0;
    std::vector<BoosterEffectInfo> StartEffects;
    const engine::SceneObject* PetTemplate = nullptr;
    PetUIData UIData;
    float InitialDuration = 0;
    float Duration = 0;

    TemporaryPetBattleRunData(std::vector<BoosterEffectInfo> startEffects,
                              const engine::SceneObject* petTemplate, PetUIData uiData, float duration)
        : Serial(NextSerial()),
          StartEffects(std::move(startEffects)),
          PetTemplate(petTemplate),
          UIData(std::move(uiData)),
          InitialDuration(duration),
          Duration(duration) {}

private:
    static std::uint64_t NextSerial() {
        static std::uint64_t last = 0;
        return ++last;
    }
};

// The record of the current run, one per run scope: carried over from chapter to chapter of the run.
// Tables keep the order their keys were first added. Main thread only.
class BattleRunData {
public:
    using Dependencies =
        engine::TypeList<engine::ISubscriber<EnemyKilledEvent>&, engine::ISubscriber<AdWatchEvent>&,
                         engine::ISubscriber<AdFailEvent>&, IDefinitionsProvider&, engine::FrameLoop&>;
    BattleRunData(engine::ISubscriber<EnemyKilledEvent>& enemyKilled,
                  engine::ISubscriber<AdWatchEvent>& adWatch, engine::ISubscriber<AdFailEvent>& adFail,
                  IDefinitionsProvider& definitionsProvider, engine::FrameLoop& loop);
    ~BattleRunData();
    BattleRunData(const BattleRunData&) = delete;
    BattleRunData& operator=(const BattleRunData&) = delete;

    bool startBoostersSetup = false;
    // The player's current health; carried into the next chapter scene.
    std::optional<float> health;
    std::int32_t starsCount = 0;
    std::vector<std::pair<EnemyTag, std::vector<const BoosterEffectData*>>> enemyLevelingBoosters;
    // The effects of the enemy cards applied in this run, given to every enemy spawned afterwards.
    std::vector<EffectToApply> EnemyAdditionalEffects;
    float waveCapacityMultiplier = 1;
    engine::TimeSpan totalTime;
    // Unscaled seconds of frames whose time scale was above 0.
    float PlayTime = 0;
    float AdTime = 0;
    std::int32_t AdsWatched = 0;
    std::int32_t revivesUsedInRun = 0;
    std::int32_t numbersKilledEnemy = 0;
    bool LevelStartAnalyticsSent = false;
    bool CheatImmortal = false;
    bool CheatMaxDamage = false;
    bool CheatInfinityReroll = false;
    bool AutoPlayEnabled = false;
    game::BattleResourceData BattleResourceData;
    game::QuickAdBattleRunData QuickAdBattleData;
    std::vector<TemporaryPetBattleRunData> TemporaryPets;
    std::vector<std::pair<EquipType, float>> DamageDealtByEquippedItem;
    std::vector<std::pair<PetUIData, float>> DamageDealtByTemporaryPet;
    std::vector<std::pair<EquipType, std::int32_t>> SkillUsageCumulative;
    std::uint32_t PassedWavesCount = 0;
    // 1-based.
    std::uint32_t StartWaveNumber = 0;
    engine::ReactiveProperty<float> DamageDealt{0.0f};

    std::uint32_t CurrentWaveNumber() const { return PassedWavesCount + StartWaveNumber; }
    // Rounded half to even; 0 when the resource was not collected.
    std::int32_t GetCollectedResourceCount(const GameResourceBase& resource) const;
    // The collected count of the mode's main resource when the mode saves it; 0 otherwise (also for None,
    // which has no main resource).
    std::int32_t GetModeMainResourceCount(LevelMode mode) const;
    void AddDealtDamage(float damage) { DamageDealt.SetValue(DamageDealt.Value() + damage); }
    void SetDealtDamage(float damage) { DamageDealt.SetValue(damage); }
    // PlayTime keeps its value.
    void StopTimer();
    void Dispose();

private:
    engine::DisposableBag _subscription;
    IDefinitionsProvider& _definitionsProvider;
    engine::FrameLoop& _loop;
    // Counts PlayTime each frame until cancelled.
    engine::Task<void> CountPlayTime(engine::CancellationToken token);
    engine::CancellationTokenSource _timerCts;
};

}  // namespace game
