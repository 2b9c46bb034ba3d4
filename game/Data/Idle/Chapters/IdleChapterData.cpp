#include "game/Data/Idle/Chapters/IdleChapterData.h"

namespace game {

std::int32_t IdleChapterData::WavesCount() const {
    const IdleLevelData* level = LevelData.Get();
    return level ? static_cast<std::int32_t>(level->Waves.size()) : 0;
}

std::string IdleChapterData::GetLevelName() const {
    const IdleLevelData* level = LevelData.Get();
    return level ? level->Id() : std::string();
}

std::int32_t IdleChapterData::GetInitialResourceCount(std::string_view resourceId) const {
    for (const ChapterInitialResource& entry : InitialResources) {
        if (entry.Resource.Id() == resourceId) return entry.Count;
    }
    return 0;
}

std::string IdleChapterData::LabelInInspector() const {
    return "Waves [" + std::to_string(MinWave) + "," + std::to_string(MaxWave) + "]";
}

}  // namespace game
