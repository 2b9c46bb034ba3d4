#pragma once

namespace game {

class BoosterEffectData;

// The in-run stat upgrades as unlock conditions read them; a battle run answers.
class IStatProgressionFacts {
public:
    virtual ~IStatProgressionFacts() = default;
    // Whether the run has a stat upgrade for `booster`.
    virtual bool IsStatBooster(const BoosterEffectData& booster) const = 0;
    // Whether that upgrade is at its last level; only for a stat booster.
    virtual bool IsMaxLvl(const BoosterEffectData& booster) const = 0;
};

}  // namespace game
