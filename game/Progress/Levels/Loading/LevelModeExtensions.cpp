/*
 * Turns a level mode into display text or into the definition of the resource tied to it. The
 * one-argument Prettify returns fixed English names, its overload looks up a key built from the
 * enumerator's name, and GetMainResource asks the definitions provider by resource name. Nothing
 * keeps state between calls. Both switches end in a throw, so a mode added without a case fails on
 * its first use instead of passing with a wrong value.
 */
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/GameResources/ResourceDefinitions.h"

namespace game {

std::string LevelModeExtensions::Prettify(LevelMode mode) {
    switch (mode) {
        case LevelMode::BossRush:
            return "Boss Rush";
        case LevelMode::GoldRush:
            return "Gold Rush";
        case LevelMode::CollabMode:
            return "Collaboration Mode";
        case LevelMode::LabMode:
            return "Lab Mode";
        case LevelMode::PetShowcase:
            return "Pet Showcase";
        case LevelMode::WorldBoss:
            return "World Boss";
        // Main and Hard end up here too, so callers that may hold a campaign mode need the
        // localized overload.
        default:
            throw engine::NotImplementedException("The mode has no display name.");
    }
}

std::string LevelModeExtensions::Prettify(LevelMode mode, ILocalizationManager& localization) {
    std::string key(LocalizationKey);
    // BossRush gives "LevelMode_BossRush", so renaming an enumerator also changes the key that the
    // texts must contain.
    key += engine::EnumToString(mode);
    return localization.Localize(key);
}

const GameResourceBase& LevelModeExtensions::GetMainResource(LevelMode mode,
                                                             IDefinitionsProvider& definitions) {
    switch (mode) {
        case LevelMode::BossRush:
        case LevelMode::WorldBoss:
            return definitions.Get<CrystalsResource>(CrystalsResource::CrystalsResourceName);
        case LevelMode::CollabMode:
            return definitions.Get<TreeProgressionCoinsResource>(
                TreeProgressionCoinsResource::TreeProgressionCoinsResourceName);
        case LevelMode::LabMode:
            return definitions.Get<PrismResource>(PrismResource::PrismResourceName);
        // Gold rush and pet showcase count as challenge modes, yet they share coins with the
        // campaign modes, so IsChallenge does not predict the resource.
        case LevelMode::Main:
        case LevelMode::GoldRush:
        case LevelMode::PetShowcase:
        case LevelMode::Hard:
            return definitions.Get<CoinsResource>(CoinsResource::CoinsResourceName);
        default:
            throw engine::NotImplementedException("The mode has no main resource.");
    }
}

}  // namespace game
