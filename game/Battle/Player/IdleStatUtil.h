#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace engine {
class Container;
}

namespace game {

class ILocalizationManager;
class IdleParamsConfig;
class IdleProgressionController;
class LazyPlayer;
class ModifyingParametersBoosterData;
class ParamModificatorBoosterData;

// The numbers and texts of the upgradable stats of the player unit: the HUD's stat buttons, the stat
// panels, auto play's ranking and the analytics levels. One per scope; the reads of upgrade levels
// need the run's progression controller, found on first need, so they work only inside a run.
class IdleStatUtil {
public:
    static constexpr std::string_view PerSec = "PerSecond";
    static constexpr float MaxNotFormattedHealth = 1000000;

    using Dependencies =
        engine::TypeList<engine::Container&, IdleParamsConfig&, ILocalizationManager&, LazyPlayer&>;
    IdleStatUtil(engine::Container& objectResolver, IdleParamsConfig& statsConfig,
                 ILocalizationManager& localizationManager, LazyPlayer& player);
    virtual ~IdleStatUtil() = default;

    // The stat's current value; 0 for a type that is no stat.
    virtual float GetStatValue(ParamType type) const;
    // The stat's value after buying the booster's next level (asked below the last level only). The
    // trial stacks are added and taken back with the holder's messages silenced.
    float GetStatValueAfterUpgrade(const ParamModificatorBoosterData* booster, ParamType stat) const;
    // The stat booster's value x the stacks bought in the run; 0 for a type without a booster.
    float GetParamModificatorValue(ParamType type) const;
    float GetCumulativeDamageValue() const;

    std::string GetCurrentValue(ParamType type) const;
    // The text of a parameter booster on a stat button.
    std::string GetCurrentValue(const ModifyingParametersBoosterData& boosterEffectData) const;
    std::string GetMaxHealth() const;
    std::string GetHealthChangeCount() const;
    std::string GetParamModificatorInPercent(ParamType type) const;
    std::string GetCumulativeDamage() const;
    // Whole numbers without decimals, others with two (invariant culture).
    static std::string FormatVal(float val);

    // Upgrades bought in the run; 0 for a type or booster without a progression.
    std::int32_t GetAnalyticsLevel(ParamType type) const;
    std::int32_t GetAnalyticsLevel(const ParamModificatorBoosterData* booster) const;

protected:
    // For test doubles that override GetStatValue.
    IdleStatUtil() = default;

private:
    IdleProgressionController& ProgressionController() const;

    engine::Container* _objectResolver = nullptr;
    IdleParamsConfig* _statsConfig = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    LazyPlayer* _player = nullptr;
    mutable IdleProgressionController* _progressionController = nullptr;
};

}  // namespace game
