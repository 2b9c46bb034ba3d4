#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/BoostersForTargets.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"

namespace game {

// Links every booster of `lists`; errors name `owner` and `field`.
inline void LinkBoosterLists(std::vector<BoostersForTargets>& lists, IDefinitionsProvider& definitions,
                             std::string_view owner, std::string_view field) {
    for (BoostersForTargets& list : lists)
        for (auto& booster : list.boosters) booster.Link(definitions, owner, field);
}

// Applies its lists around the player each time the player is revived.
class AfterReviveBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.AfterReviveBoosterData";

    std::vector<BoostersForTargets> boosters;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        LinkBoosterLists(boosters, definitions, Id(), "boosters");
    }
    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("boosters", boosters);
    }
};

// Every killCount kills in the battle, applies its lists around the last enemy killed.
class EnemyKilledBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.EnemyKilledBoosterData";

    std::int32_t killCount = 1;
    std::vector<BoostersForTargets> boostersForTargets;

    void LinkReferences(IDefinitionsProvider& definitions) override {
        LinkBoosterLists(boostersForTargets, definitions, Id(), "boostersForTargets");
    }
    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("killCount", killCount);
        v("boostersForTargets", boostersForTargets);
    }
};

// Applies its lists around its unit, once, when the unit dies (at once on a unit already dead).
class MobDeathBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.MobDeathBoosterData";

    std::vector<BoostersForTargets> boostersOnDeath;
    // Left where the unit died; none when empty.
    std::string vfxOnDeath;

    bool CanApplyOnDeadUnits() const override { return true; }
    void LinkReferences(IDefinitionsProvider& definitions) override {
        LinkBoosterLists(boostersOnDeath, definitions, Id(), "boostersOnDeath");
    }
    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("boostersOnDeath", boostersOnDeath);
        v("vfxOnDeath", vfxOnDeath);
    }
};

// Does nothing and leaves at once; its count is carried for the content.
class FreeReRollBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.FreeReRollBoosterData";

    std::int32_t reRollsCount = 1;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("reRollsCount", reRollsCount);
    }
};

// Adds its boosters to the player after every finished wave, StackCount x their stacks.
class AfterWavePassedBoosterData final : public BoosterEffectData, public IStackableBoosterData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.AfterWavePassedBoosterData";

    // 0 or less: no ceiling.
    float _maxStackCount = 0;
    std::vector<EffectToApply> Boosters;

    float MaxStackCount() const override { return _maxStackCount; }
    // The "_FormatDesc" text with the boosters' descriptions at stacks x level.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override {
        for (EffectToApply& entry : Boosters) entry.Link(definitions, Id(), "Boosters");
    }
    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("MaxStackCount", _maxStackCount);
        v("Boosters", Boosters);
    }
};

// Grants the player one level at its activation and at every later add.
class LevelUpBoosterData final : public BoosterEffectData {
public:
    static constexpr std::string_view TypeName = "Data.Booster.EventBoosters.LevelUpBoosterData";
};

}  // namespace game
