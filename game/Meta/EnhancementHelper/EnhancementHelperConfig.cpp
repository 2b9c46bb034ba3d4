/*
 * Builds the wave range label of a target entry and checks the advisor's record for faults that
 * would break its use.
 */
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

std::string TargetValuesPerChapter::GetChapterWavesLabel(const std::vector<TargetValuesPerChapter>& list,
                                                         std::size_t index) {
    // Needs a valid `index`, as the list is read without a bounds check. With MaxWave 10 and 20,
    // index 0 gives "Waves [0,10]" and index 1 gives "Waves [11,20]".
    const std::int32_t from = index == 0 ? 0 : list[index - 1].MaxWave + 1;
    return "Waves [" + std::to_string(from) + "," + std::to_string(list[index].MaxWave) + "]";
}

void EnhancementHelperConfig::Check() const {
    if (RankValues.empty()) throw engine::InvalidOperationException(Id() + ": RankValues is empty");
    for (std::size_t i = 0; i < FeatureSettings.size(); ++i) {
        // Compares only with earlier entries, so the message names the repetition: for Parts,
        // Tree, Parts it reports index 2.
        for (std::size_t j = 0; j < i; ++j) {
            if (FeatureSettings[j].Feature != FeatureSettings[i].Feature) continue;
            throw engine::InvalidOperationException(
                Id() + ": FeatureSettings[" + std::to_string(i) + "] lists " +
                engine::EnumToString(FeatureSettings[i].Feature) + " again");
        }
    }
}

}  // namespace game
