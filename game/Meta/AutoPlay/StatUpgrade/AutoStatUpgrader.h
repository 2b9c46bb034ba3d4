#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Meta/AutoPlay/StatUpgrade/IAutoStatUpgrader.h"

namespace game {

struct ExperienceCountChanged;
struct StatUpgradedEvent;
class AutoPlayConfig;
class IdleLevelDataHolder;
class IdleParamsConfig;
class IdleProgressionController;
class IdleStatUtil;
class Level;
class LazyPlayer;
class LoadingConfig;
class ParamAvailabilityResolver;
class ParamModificatorBoosterData;
class PriceData;

// What every upgrader of a battle scene reads, gathered once by the factory.
struct AutoStatUpgraderServices {
    engine::ISubscriber<ExperienceCountChanged>& ExperienceChanged;
    engine::IPublisher<StatUpgradedEvent>& StatUpgraded;
    LazyPlayer& Player;
    const IdleParamsConfig& ParamsConfig;
    ParamAvailabilityResolver* Availability;
    IdleLevelDataHolder& LevelData;
    const LoadingConfig& Loading;
    Level* BattleLevel;
    IdleProgressionController& Progression;
    IdleStatUtil* StatUtil;
    const AutoPlayConfig& Config;
};

// The first element's count of the booster's next price, or none at the last level.
std::optional<float> NextPriceCount(const IdleProgressionController& progression,
                                    const ParamModificatorBoosterData* booster);

// Buys one stat: waits for the experience of its next price, buys, announces the automatic purchase.
class AutoStatUpgrader : public virtual IAutoStatUpgrader {
public:
    explicit AutoStatUpgrader(const AutoStatUpgraderServices& services) : Services(services) {}

    // The booster bought: the player's booster of Param, looked up once.
    virtual const ParamModificatorBoosterData* Booster();
    virtual ParamType Param() const = 0;
    engine::Task<void> Upgrade(engine::CancellationToken token) override;
    bool ShouldStop() override;

protected:
    const AutoStatUpgraderServices& Services;

private:
    const ParamModificatorBoosterData* _booster = nullptr;
    bool _boosterLooked = false;
};

// An upgrader that wants to buy while its priority, set by its group, is above 0.
class AutoStatUpgraderByPriority : public AutoStatUpgrader, public IAutoStatUpgraderByPriority {
public:
    using AutoStatUpgrader::AutoStatUpgrader;

    bool ShouldUpgrade() override { return _priority > 0; }
    float Priority() const override { return _priority; }

protected:
    float _priority = 0;
};

// Priority: the gain in PriorityParam of the next level over its price.
class GenericUpgraderByPriority : public AutoStatUpgraderByPriority {
public:
    GenericUpgraderByPriority(const AutoStatUpgraderServices& services, ParamType param)
        : AutoStatUpgraderByPriority(services), _param(param) {}

    ParamType Param() const override { return _param; }
    void UpdatePriority() override;
    virtual ParamType PriorityParam() const { return Param(); }

private:
    ParamType _param;
};

// A damage stat, valued by its gain in the player's cumulative damage.
class GenericDpsUpgrader : public GenericUpgraderByPriority {
public:
    using GenericUpgraderByPriority::GenericUpgraderByPriority;

    ParamType PriorityParam() const override { return ParamType::Damage; }
};

// Attack speed until it is maxed, then the damage multiplier.
class AttackSpeedUpgrader final : public GenericDpsUpgrader {
public:
    explicit AttackSpeedUpgrader(const AutoStatUpgraderServices& services);

    const ParamModificatorBoosterData* Booster() override;
    ParamType Param() const override { return ParamType::AttackSpeed; }
    engine::Task<void> Upgrade(engine::CancellationToken token) override;

private:
    const ParamModificatorBoosterData* AttackSpeedBooster() const;

    bool _attackSpeedMaxed = false;
};

// Regeneration, weighted against the maximum health.
class RegenUpgrader final : public GenericUpgraderByPriority {
public:
    explicit RegenUpgrader(const AutoStatUpgraderServices& services)
        : GenericUpgraderByPriority(services, ParamType::HealthChangeCount) {}

    void UpdatePriority() override;
};

// The experience modifier: bought while its price is small against the experience a chapter adds.
class ExperienceModifierUpgrader final : public AutoStatUpgrader {
public:
    using AutoStatUpgrader::AutoStatUpgrader;

    ParamType Param() const override { return ParamType::ExperienceModifier; }
    bool ShouldUpgrade() override;
};

}  // namespace game
