#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Meta/StreamHighlights/StreamHighlightsRankType.h"
#include "game/Meta/Tasks/ProgressiveQuestData.h"

namespace game {

// The row of an achievement: its current step with the task's tier badge, stars and clip time.
class StreamHighlightsTaskData final : public ProgressiveQuestData {
public:
    using ProgressiveQuestData::ProgressiveQuestData;

    engine::SpritePtr Icon;
    StreamHighlightsRankType RankType = StreamHighlightsRankType::Default;
    std::int32_t StarsCount = 0;
    std::string Time;
    // Steps claimed so far.
    std::int32_t CurrentStep = 0;
    std::int32_t MaxStepsCount = 0;
};

}  // namespace game
