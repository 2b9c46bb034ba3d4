#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Battle/Session/BattleRunEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Prices/PriceData.h"

namespace game {

class BoosterEffectData;
class GameResourceBase;
class IDefinitionsProvider;
class IdleExperienceController;
class IdleParamsConfig;
class IIdleProgressionConfig;
class Unit;

// What a player unit shows when a stat upgrade is bought; the player implements it when it has the
// visual.
class IStatUpgradeEffectSpawner {
public:
    virtual ~IStatUpgradeEffectSpawner() = default;
    virtual void SpawnUpgradeStatsEffect() = 0;
};

// The run's in-run stat upgrades: how often each stat was bought, the next price in run experience and
// the purchase. One per run (run scope), so levels start at 0 with a run and carry across its chapters.
// Every operation but IsStatBooster expects a stat booster (asserted). Main thread only.
class IdleProgressionController {
public:
    // One stat's table rows and the upgrades bought.
    class IdleProgression {
    public:
        IdleProgression(std::vector<const IIdleProgressionConfig*> config, const GameResourceBase& res);

        bool IsMaxLvl() const { return _level >= static_cast<std::int32_t>(_config.size()); }
        // Null at the last level; every entry of the row's price is paid in run experience.
        const PriceData* GetNextPrice() const;
        // Only below the last level.
        std::int32_t GetUpgradeStacks() const;
        void IncreaseLevel();
        // Sum of the bought rows' stacks.
        std::int32_t GetCurrentStacks() const;
        std::int32_t GetCurrentLevel() const { return _level; }

    private:
        void BuildPrice();

        std::vector<const IIdleProgressionConfig*> _config;
        const GameResourceBase* _res;
        std::int32_t _level = 0;
        std::int32_t _currentStacks = 0;
        PriceData _nextPrice;
    };

    using Dependencies = engine::TypeList<IDefinitionsProvider&, engine::IPublisher<UpgradeAppliedEvent>&,
                                          IdleParamsConfig&, IdleExperienceController&>;
    // Builds one progression per stat entry with a player booster. Throws ArgumentException for two
    // entries with one booster, and what the table lookup throws for an unknown sheet id.
    IdleProgressionController(IDefinitionsProvider& definitions,
                              engine::IPublisher<UpgradeAppliedEvent>& publisher,
                              IdleParamsConfig& idleParamsConfig,
                              IdleExperienceController& idleExperienceController);
    virtual ~IdleProgressionController() = default;
    IdleProgressionController(const IdleProgressionController&) = delete;
    IdleProgressionController& operator=(const IdleProgressionController&) = delete;

    bool IsStatBooster(const BoosterEffectData* booster) const;
    bool IsMaxLvl(const BoosterEffectData* booster) const;
    std::int32_t GetLevel(const BoosterEffectData* booster) const;
    // Null at the last level. The price stays valid until the stat's next purchase.
    virtual const PriceData* GetNextPrice(const BoosterEffectData* booster) const;
    // Whether the run's experience covers the first element of the price (false for none or an empty one).
    bool CanUpgrade(const PriceData* price) const;
    std::int32_t GetUpgradeStacks(const BoosterEffectData* booster) const;
    std::int32_t GetCurrentStacks(const BoosterEffectData* booster) const;
    // The booster's value x the stacks bought in the run.
    float GetCurrentValue(const ParamModificatorBoosterData* booster) const;
    // Buys the stat's next level: spends the experience, adds the row's stacks to the player and
    // publishes UpgradeAppliedEvent. False, with nothing changed, at the last level or when the
    // experience does not cover the price.
    bool TryUpgrade(Unit& player, const BoosterEffectData* booster);

protected:
    // For test doubles that set their own prices.
    IdleProgressionController() = default;

private:
    const IdleProgression& Progression(const BoosterEffectData* booster) const;

    IDefinitionsProvider* _definitions = nullptr;
    IdleExperienceController* _idleExperienceController = nullptr;
    std::unordered_map<const BoosterEffectData*, IdleProgression> _progressions;
    engine::IPublisher<UpgradeAppliedEvent>* _publisher = nullptr;
    IdleParamsConfig* _idleParamsConfig = nullptr;
    const GameResourceBase* _res = nullptr;
};

}  // namespace game
