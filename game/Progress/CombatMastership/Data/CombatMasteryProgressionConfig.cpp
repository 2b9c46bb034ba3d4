/*
 * Finds the mastery ladder of a part group and the buff a choice stands for, and links what the
 * ladders refer to. Chairs, weapons and gadgets are kept in separate lists, so a lookup first
 * settles the kind and then compares ids inside that list alone. A null result means the kind is
 * known but the group has no ladder; a kind without a list throws instead. LinkReferences resolves
 * the groups whose pointers GetAll hands out.
 */
#include "game/Progress/CombatMastership/Data/CombatMasteryProgressionConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

namespace {

// Returns the exception instead of throwing it, so the throw stays visible at the call and ends
// the function there without a return value.
engine::ArgumentOutOfRangeException OutOfRange(std::string_view parameter) {
    return engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + std::string(parameter) +
        "')");
}

}  // namespace

std::optional<EffectToApply> CombatMasteryProgressStep::GetEffect(MasteryPartBuffSelection selection) const {
    // There is no default case: a number outside the enum, such as 3 cast to it, passes all the
    // cases and reaches the throw.
    switch (selection) {
        case MasteryPartBuffSelection::NotSelected:
            return std::nullopt;
        case MasteryPartBuffSelection::Left:
            return Left;
        case MasteryPartBuffSelection::Right:
            return Right;
    }
    throw OutOfRange("selection");
}

const CombatMasteryProgression* CombatMasteryProgressionConfig::TryGetValue(
    const PartTiersGroup* part) const {
    // dynamic_cast gives null for a null pointer, so a null part fails all three tests and ends in
    // the throw as well.
    if (dynamic_cast<const BodyPartTiersGroup*>(part)) return ChairMastery.TryGetValue(part->Id());
    if (dynamic_cast<const WeaponPartTiersGroup*>(part)) return WeaponsMastery.TryGetValue(part->Id());
    if (dynamic_cast<const GadgetPartTiersGroup*>(part)) return GadgetsMastery.TryGetValue(part->Id());
    throw OutOfRange("part");
}

const CombatMasteryProgression* CombatMasteryProgressionConfig::TryGetValue(PartType type,
                                                                            std::string_view groupId) const {
    switch (type) {
        case PartType::Body:
            return ChairMastery.TryGetValue(groupId);
        case PartType::Weapon:
            return WeaponsMastery.TryGetValue(groupId);
        case PartType::Gadget:
            return GadgetsMastery.TryGetValue(groupId);
        // Gamepad parts have no ladder list, so they share the throw with values outside the enum.
        case PartType::Gamepad:
            break;
    }
    throw OutOfRange("partType");
}

std::vector<std::pair<const PartTiersGroup*, const CombatMasteryProgression*>>
CombatMasteryProgressionConfig::GetAll() const {
    std::vector<std::pair<const PartTiersGroup*, const CombatMasteryProgression*>> all;
    // The ladder pointers point into Entries; adding or removing entries afterwards can leave them
    // dangling.
    for (const auto& entry : ChairMastery.Entries) all.emplace_back(entry.Group.Get(), &entry.Progression);
    for (const auto& entry : WeaponsMastery.Entries) all.emplace_back(entry.Group.Get(), &entry.Progression);
    for (const auto& entry : GadgetsMastery.Entries) all.emplace_back(entry.Group.Get(), &entry.Progression);
    return all;
}

namespace {

template <class TPart>
void LinkKind(CombatMasteryPartProgression<TPart>& kind, IDefinitionsProvider& definitions,
              const std::string& owner, std::string_view kindName) {
    for (std::size_t i = 0; i < kind.Entries.size(); ++i) {
        auto& entry = kind.Entries[i];
        const std::string field = std::string(kindName) + "[" + std::to_string(i) + "]";
        if (!entry.Group.IsSet())
            throw engine::InvalidOperationException(owner + ": the field " + field +
                                                    ".Group names no part group");
        entry.Group.Link(definitions, owner, field + ".Group");
        // Step 0 is the starting point, so a ladder needs at least one step; without any, no level
        // cap could be valid for it.
        if (entry.Progression.Steps.empty())
            throw engine::InvalidOperationException(owner + ": the field " + field +
                                                    ".Progression.Steps holds no step");
        for (std::size_t s = 0; s < entry.Progression.Steps.size(); ++s) {
            auto& step = entry.Progression.Steps[s];
            // Builds a path such as WeaponsMastery[2].Progression.Steps[0], so a failed link can
            // be traced to its place in the asset.
            const std::string stepField = field + ".Progression.Steps[" + std::to_string(s) + "]";
            step.Left.Link(definitions, owner, stepField + ".Left");
            step.Right.Link(definitions, owner, stepField + ".Right");
        }
    }
}

}  // namespace

void CombatMasteryProgressionConfig::LinkReferences(IDefinitionsProvider& definitions) {
    const std::string owner = std::string(TypeName) + " " + Id();
    LinkKind(ChairMastery, definitions, owner, "ChairMastery");
    LinkKind(WeaponsMastery, definitions, owner, "WeaponsMastery");
    LinkKind(GadgetsMastery, definitions, owner, "GadgetsMastery");
}

}  // namespace game
