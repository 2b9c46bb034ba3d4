/*
 * Builds a talent node's faction text, fits its price list to its levels and copies nodes.
 * GetLocalizedFactionInfo calls the virtual TagsInfo between the faction name and the closing
 * bracket, which is where an enemy node adds its tags. Clone is overridden so that a copy made
 * through the base keeps its concrete type.
 */
#include "game/Data/TreeProgression/TreeAbilityData.h"

#include <algorithm>
#include <cstddef>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"

namespace game {

std::string TreeAbilityData::GetLocalizedFactionInfo(ILocalizationManager& localization) const {
    if (UnitType == Faction::Player) return {};
    std::string info = " (" + LocalizationExtensions::Localize(UnitType, localization);
    info += TagsInfo(localization);
    info += ")";
    return info;
}

void TreeAbilityData::Resize() {
    std::vector<PriceElement>& prices = PriceForEachLvl.price;
    // A negative MaxLevel would turn into a huge size in the cast, so it counts as 0.
    const std::size_t levels = static_cast<std::size_t>(std::max(MaxLevel, 0));
    if (prices.size() == levels) return;
    prices.resize(levels);
}

// The copy keeps the ID, which has to change before it joins the same graph, where ids are unique.
std::unique_ptr<TreeAbilityData> TreeAbilityData::Clone() const {
    std::unique_ptr<TreeAbilityData> copy(new TreeAbilityData(*this));
    copy->AbilityTitle += "(Copy)";
    return copy;
}

std::unique_ptr<TreeAbilityData> RegularAbilityData::Clone() const {
    std::unique_ptr<RegularAbilityData> copy(new RegularAbilityData(*this));
    copy->AbilityTitle += "(Copy)";
    return copy;
}

// An empty tag list matches nothing.
bool EnemyAbilityData::AppliesTo(EnemyTag tag) const {
    return std::find(EnemyTags.begin(), EnemyTags.end(), tag) != EnemyTags.end() ||
           std::find(EnemyTags.begin(), EnemyTags.end(), EnemyTag::All) != EnemyTags.end();
}

std::unique_ptr<TreeAbilityData> EnemyAbilityData::Clone() const {
    std::unique_ptr<EnemyAbilityData> copy(new EnemyAbilityData(*this));
    copy->AbilityTitle += "(Copy)";
    return copy;
}

std::string EnemyAbilityData::TagsInfo(ILocalizationManager& localization) const {
    std::string tags;
    for (EnemyTag tag : EnemyTags) {
        if (!tags.empty()) tags += ", ";
        tags += LocalizationExtensions::Localize(tag, localization);
    }
    return " - " + tags;
}

}  // namespace game
