/*
 * Computes the pets' share as a weighted sum, from counts read anew from the pet controller and
 * the skins module at each call.
 */
#include "game/Meta/Might/PetMightProvider.h"

#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"

namespace game {

PetMightProvider::PetMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                                   const PetMightConfig& config, PetController& pets, PetSkinsModule& skins)
    : MightProviderBase(featureChanged, config), _pets(pets), _skins(skins) {}

float PetMightProvider::CalculateMight() {
    const auto [opened, levels] = _pets.GetUnlockedPetsCount();
    const PetSkinsModule::UnlockedSkins skins = _skins.GetSkinsUnlockedCount();
    const auto f = [](int value) { return static_cast<float>(value); };
    // The level totals include the first level of each item, so the count is subtracted before the
    // further-level rate applies: 3 opened pets with 10 levels in all give 3 opening amounts and 7
    // level amounts.
    return Config.MightForOpenedPet * f(opened) + Config.MightForEachPetLevel * f(levels - opened) +
           Config.MightForEpicSkinUnlocked * f(skins.Epic) +
           Config.MightForEpicSkinUpgraded * f(skins.EpicLevels - skins.Epic) +
           Config.MightForLegendarySkinUnlocked * f(skins.Legendary) +
           Config.MightForLegendarySkinUpgraded * f(skins.LegendaryLevels - skins.Legendary);
}

}  // namespace game
