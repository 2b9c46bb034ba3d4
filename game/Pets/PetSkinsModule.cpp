/*
 * Adds skin tokens to the stored skin, or works out what surplus copies are worth once the skin is
 * at its last level. Paying out the compensation is left to the caller.
 */
#include "game/Pets/PetSkinsModule.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

bool PetSkinsModule::AddSkinCopy(std::string_view skinId, std::string_view source,
                                 std::optional<RewardWrapper>& compensation, std::int32_t copyCount) {
    (void)source;
    // Cleared first, so that no early return leaves a value from an earlier call.
    compensation.reset();
    if (copyCount < 1) {
        engine::Log::Error("A skin copy count below 1 for " + std::string(skinId) + ": " +
                           std::to_string(copyCount));
        return false;
    }
    auto found = Skins.find(skinId);
    if (found == Skins.end() || !found->second.Config) {
        engine::Log::Error("No skin config for id: " + std::string(skinId));
        return false;
    }
    PetSkinWrapper& skin = found->second;
    if (skin.Lvl < skin.MaxLvl()) {
        // Tokens may pile up beyond what the remaining levels cost.
        skin.TokenCount += copyCount;
        return true;
    }
    if (DupeCompensation && DupeCompensation->Resource) {
        // With a Count of 50 per copy, 3 copies give 150.
        const double count = static_cast<double>(copyCount) * DupeCompensation->Count;
        compensation.emplace(*DupeCompensation->Resource, count);
    }
    // False also covers refused input; only a filled compensation tells that the copies were
    // converted.
    return false;
}

}  // namespace game
