#pragma once

#include <string>

#include "engine/core/TimeSpan.h"
#include "game/Core/App/ResettableModule/IResettable.h"

namespace game {

// A quest-point pass as its task list sees it: its id (the claims' source), whether a track was bought,
// the time left in its season, and its resets. The pass screens see a pass through IBattlePassModule.
class IQuestBattlePassModule : public virtual IResettablePublisher {
public:
    virtual const std::string& Id() const = 0;
    virtual bool IsAnyPassPurchased() const = 0;
    virtual engine::TimeSpan GetRemainingTime() const = 0;
};

}  // namespace game
