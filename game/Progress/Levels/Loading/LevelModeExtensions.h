#pragma once

#include <string>
#include <string_view>

#include "game/Data/LevelMode.h"

namespace game {

class GameResourceBase;
class IDefinitionsProvider;
class ILocalizationManager;

class LevelModeExtensions {
public:
    static constexpr std::string_view LocalizationKey = "LevelMode_";

    // Boss rush, gold rush, collaboration, lab, pet showcase and world boss.
    static constexpr bool IsChallenge(LevelMode mode) {
        const auto value = static_cast<std::int32_t>(mode);
        return value >= 1 && value <= 6;
    }
    // The campaign modes, main and hard.
    static constexpr bool IsProgressionMode(LevelMode mode) {
        return mode == LevelMode::Main || mode == LevelMode::Hard;
    }
    // Resources collected in the battle go to the wallet at once; the other modes hold them until the
    // run succeeds.
    static constexpr bool GiveResourcesImmediately(LevelMode mode) {
        return mode == LevelMode::Main || mode == LevelMode::PetShowcase || mode == LevelMode::Hard;
    }
    static constexpr bool SaveCollectedResourceInMode(LevelMode mode) { return mode == LevelMode::None; }
    // The display name of a challenge mode. Throws NotImplementedException for the other values.
    static std::string Prettify(LevelMode mode);
    // The text of "LevelMode_<Mode>".
    static std::string Prettify(LevelMode mode, ILocalizationManager& localization);
    // The mode's main resource. Throws NotImplementedException for a value outside Main to Hard.
    static const GameResourceBase& GetMainResource(LevelMode mode, IDefinitionsProvider& definitions);
};

}  // namespace game
