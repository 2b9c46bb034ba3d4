#pragma once

#include <cstdint>

namespace game {

class UnitParameters;

// The experience a run collects and spends on in-run upgrades.
class IExperienceController {
public:
    virtual ~IExperienceController() = default;

    virtual std::int32_t CurrentLevel() const = 0;
    virtual std::int32_t ExpToNextLevelLeft() const = 0;
    virtual float NormalizedProgressToNextLevel() const = 0;
    virtual bool CheckLevel() = 0;
    // `count` times the experience modifier of `unitParameters`.
    virtual void AddExp(float count, UnitParameters& unitParameters) = 0;
    // Already final amounts (effect cards, in-battle ad rewards).
    virtual void AddExpDirectly(float count, bool showPopup) = 0;
};

}  // namespace game
