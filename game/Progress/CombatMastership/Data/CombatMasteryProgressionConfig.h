#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/GadgetPartTiersGroup.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/CombatMastership/Data/MasteryPartBuffSelection.h"

namespace game {

// One level of a part group's mastery ladder: the experience at which it is reached and its two buffs.
struct CombatMasteryProgressStep {
    // The group's total experience at which the level is reached (cumulative along the ladder).
    float RequiredExperience = 0.0f;
    EffectToApply Left;
    EffectToApply Right;
    // The price of the first choice at this level.
    PriceData::PriceElement BuffActivationPrice;

    // Left or Right; none for NotSelected. Throws ArgumentOutOfRangeException ("selection") for any
    // other value.
    std::optional<EffectToApply> GetEffect(MasteryPartBuffSelection selection) const;

    template <class V>
    void Visit(V& v) {
        v("RequiredExperience", RequiredExperience);
        v("Left", Left);
        v("Right", Right);
        v("BuffActivationPrice", BuffActivationPrice);
    }
};

// A part group's ladder: step 0 is the starting point, step k the level k.
struct CombatMasteryProgression {
    std::vector<CombatMasteryProgressStep> Steps;

    template <class V>
    void Visit(V& v) {
        v("Steps", Steps);
    }
};

// The ladders of the part groups of one kind, in configuration order. Stored as a list of
// {"Group": "<group id>", "Progression": {...}}.
template <class TPart>
struct CombatMasteryPartProgression {
    struct Entry {
        DefinitionReference<TPart> Group;
        CombatMasteryProgression Progression;

        template <class V>
        void Visit(V& v) {
            v("Group", Group);
            v("Progression", Progression);
        }
    };

    std::vector<Entry> Entries;

    // The ladder of the first group whose id equals `groupId`; null when none.
    const CombatMasteryProgression* TryGetValue(std::string_view groupId) const {
        for (const Entry& entry : Entries) {
            if (entry.Group.Id() == groupId) return &entry.Progression;
        }
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("Entries", Entries);
    }
};

// The mastery ladders of every part group that takes part: bodies (chairs), weapons and gadgets.
class CombatMasteryProgressionConfig final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.CombatMastership.Data.CombatMasteryProgressionConfig";

    CombatMasteryPartProgression<BodyPartTiersGroup> ChairMastery;
    CombatMasteryPartProgression<WeaponPartTiersGroup> WeaponsMastery;
    CombatMasteryPartProgression<GadgetPartTiersGroup> GadgetsMastery;

    // The ladder of the group, looked up among the groups of its own kind; null when not configured.
    // Throws ArgumentOutOfRangeException ("part") for a group of another kind or none.
    const CombatMasteryProgression* TryGetValue(const PartTiersGroup* part) const;
    // The same by kind and id. Throws ArgumentOutOfRangeException ("partType") for Gamepad or any other
    // kind.
    const CombatMasteryProgression* TryGetValue(PartType type, std::string_view groupId) const;
    // Every (group, ladder): chairs, then weapons, then gadgets, each in configuration order.
    std::vector<std::pair<const PartTiersGroup*, const CombatMasteryProgression*>> GetAll() const;
    // The group ids of one kind, in configuration order.
    template <class TPart>
    std::vector<const TPart*> GetAllPartGroups() const {
        std::vector<const TPart*> groups;
        for (const auto& entry : Kind<TPart>().Entries) groups.push_back(entry.Group.Get());
        return groups;
    }
    // Calls visit(type, groupId, ladder) for every group, in the order of GetAll.
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& entry : ChairMastery.Entries)
            visit(PartType::Body, entry.Group.Id(), entry.Progression);
        for (const auto& entry : WeaponsMastery.Entries)
            visit(PartType::Weapon, entry.Group.Id(), entry.Progression);
        for (const auto& entry : GadgetsMastery.Entries)
            visit(PartType::Gadget, entry.Group.Id(), entry.Progression);
    }

    // Links the groups and the buffs; a group or buff that names nothing fails naming the field.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("ChairMastery", ChairMastery);
        v("WeaponsMastery", WeaponsMastery);
        v("GadgetsMastery", GadgetsMastery);
    }

private:
    template <class TPart>
    const CombatMasteryPartProgression<TPart>& Kind() const {
        if constexpr (std::is_same_v<TPart, BodyPartTiersGroup>) {
            return ChairMastery;
        } else if constexpr (std::is_same_v<TPart, WeaponPartTiersGroup>) {
            return WeaponsMastery;
        } else {
            static_assert(std::is_same_v<TPart, GadgetPartTiersGroup>, "a body, weapon or gadget group");
            return GadgetsMastery;
        }
    }
};

}  // namespace game
