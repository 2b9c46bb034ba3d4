#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"

namespace game {

std::string TargetValuesPerChapter::GetChapterWavesLabel(const std::vector<TargetValuesPerChapter>& list,
                                                         std::size_t index) {
    const std::int32_t from = index == 0 ? 0 : list[index - 1].MaxWave + 1;
    return "Waves [" + std::to_string(from) + "," + std::to_string(list[index].MaxWave) + "]";
}

}  // namespace game
