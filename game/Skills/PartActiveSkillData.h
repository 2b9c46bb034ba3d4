#pragma once

#include <memory>

#include "engine/ui/Sprite.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// What a part's active skill shows and when it may be used.
struct PartActiveSkillData {
    engine::SpritePtr Icon;
    // None: always usable.
    std::shared_ptr<Lock> Condition;
};

}  // namespace game
