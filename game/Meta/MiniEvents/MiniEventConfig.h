#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Quests/Tasks/ProgressiveTask.h"
#include "game/Data/SerializedTime.h"
#include "game/Meta/MiniEvents/DayOfWeekFlag.h"

namespace game {

// One mini event: the weekdays it runs on (none for the fixed-duration first event, which runs once for
// FixedDuration from its first start), its lock, how often its task set can be completed in one run,
// its icon, the currency it is about, its two linear offers and its multi-step tasks. The id is also the
// localisation key of the event's name.
class MiniEventConfig : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "MiniEvents.MiniEventConfig";

    DayOfWeekFlag DaysOfWeek = DayOfWeekFlag::NotSpecified;
    SerializedTime FixedDuration;
    std::shared_ptr<game::Lock> Lock;
    std::int32_t Cycles = 0;
    engine::SpritePtr Icon;
    DefinitionRef<GameResourceBase> MainResource;
    DefinitionRef<IDefinitionById> LinearOffer;
    DefinitionRef<IDefinitionById> AdLinearOffer;
    std::vector<ProgressiveTask> _tasks;

    bool UsesFixedDuration() const { return DaysOfWeek == DayOfWeekFlag::NotSpecified; }
    const std::vector<ProgressiveTask>& AllTasks() const { return _tasks; }

    template <class V>
    void Visit(V& v) {
        v("DaysOfWeek", DaysOfWeek);
        v("FixedDuration", FixedDuration);
        v("Lock", Lock);
        v("Cycles", Cycles);
        v("Icon", Icon);
        v("MainResource", MainResource);
        v("LinearOffer", LinearOffer);
        v("AdLinearOffer", AdLinearOffer);
        v("_tasks", _tasks);
    }
};

}  // namespace game
