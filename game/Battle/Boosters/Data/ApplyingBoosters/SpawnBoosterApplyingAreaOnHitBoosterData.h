#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"
#include "game/Data/Booster/ProjectileBoosters/ProjectileBoosterInterfaces.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// What a ground area that applies boosters does: its boosters and their stacks, its size, lifetime and
// pace, its look.
struct AreaData {
    std::vector<DefinitionReference<BoosterEffectData>> Boosters;
    std::int32_t Stacks = 0;
    std::int32_t StacksLimit = 0;
    float StackDuration = 0;
    float FixedRadius = 1;
    float AreaLifetime = 1;
    float FixedPauseBetweenApplying = 1;
    // Factor on the hit damage handed to the applied effects.
    Optional<float> AoeDamageMultiplier{1.0f, true};
    // The name of the look's template; none when empty.
    std::string VFX;
    bool ScaleVFXToFit = false;

    template <class V>
    void Visit(V& v) {
        v("Boosters", Boosters);
        v("Stacks", Stacks);
        v("StacksLimit", StacksLimit);
        v("StackDuration", StackDuration);
        v("FixedRadius", FixedRadius);
        v("AreaLifetime", AreaLifetime);
        v("FixedPauseBetweenApplying", FixedPauseBetweenApplying);
        v("AoeDamageMultiplier", AoeDamageMultiplier);
        v("VFX", VFX);
        v("ScaleVFXToFit", ScaleVFXToFit);
    }
};

// On a bullet hit, a ground area at the hit that applies its boosters to the hostile units inside.
class SpawnBoosterApplyingAreaOnHitBoosterData final : public BoosterEffectData,
                                                       public IEquipmentBoosterData,
                                                       public ITriggerBoosterOnBulletHitData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ApplyingBoosters.SpawnBoosterApplyingAreaOnHitBoosterData";

    // The name of the area's template (a BoosterApplyingAreaRadial).
    std::string Area;
    AreaData Data;
    Optional<std::uint32_t> _maxBulletGeneration{0u, true};
    EquipmentBoosterData _equipmentBoosterEffect;

    const Optional<std::uint32_t>& MaxBulletGeneration() const override { return _maxBulletGeneration; }
    bool OnlyApplyToSource() const override { return _equipmentBoosterEffect.OnlyApplyToSource; }
    WeaponSelectionType ApplyToWeapons() const override { return _equipmentBoosterEffect.ApplyToWeapons; }
    const std::vector<WeaponType>& WeaponTypes() const override {
        return _equipmentBoosterEffect.WeaponTypes;
    }
    bool ShouldApplyTo(WeaponType weaponType) const override {
        return _equipmentBoosterEffect.ShouldApplyTo(weaponType);
    }
    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (auto& booster : Data.Boosters) booster.Link(definitions, Id(), "Data.Boosters");
    }

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("Area", Area);
        v("Data", Data);
        v("MaxBulletGeneration", _maxBulletGeneration);
        v("_equipmentBoosterEffect", _equipmentBoosterEffect);
    }
};

}  // namespace game
