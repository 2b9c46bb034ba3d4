#pragma once

#include "engine/ui/Sprite.h"
#include "game/Data/Quests/Tasks/ProgressiveTask.h"

namespace game {

// An achievement: a multi-step task (1, 5 or 20 steps) with the icon its tile shows once a step is
// claimed.
class StreamHighlightsTask final : public ProgressiveTask {
public:
    engine::SpritePtr Icon;

    template <class V>
    void Visit(V& v) {
        ProgressiveTask::Visit(v);
        v("Icon", Icon);
    }
};

}  // namespace game
