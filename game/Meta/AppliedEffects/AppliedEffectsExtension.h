#pragma once

#include <memory>
#include <span>
#include <vector>

namespace game {

class BoosterEffectData;
class IAppliedEffectInfo;
class ILocksResolver;
class ParamModificatorEffectInfo;
struct EffectToApply;

// Builds the display records of parameter effects and breaks them down for the applied-effects window.
class AppliedEffectsExtension {
public:
    using Records = std::vector<std::unique_ptr<ParamModificatorEffectInfo>>;

    // The record of a parameter-modifying definition at `stacks`. Throws NotImplementedException for any
    // other definition.
    static std::unique_ptr<ParamModificatorEffectInfo> GetEffectInfo(const BoosterEffectData& definition,
                                                                     float stacks);
    static std::unique_ptr<ParamModificatorEffectInfo> GetEffectInfo(const EffectToApply& effectToApply);
    // One record per weapon type and enemy tag, records that compare equal merged into the first with
    // the values summed, those with a locked condition left out, sorted by faction, parameter and number
    // of conditions (stable). Records that are not parameter records are left out.
    static Records BreakDownToSeparateEffects(std::span<const IAppliedEffectInfo* const> records,
                                              ILocksResolver& locksResolver);
    static Records BreakDown(std::span<const ParamModificatorEffectInfo* const> records,
                             ILocksResolver& locksResolver);
};

}  // namespace game
