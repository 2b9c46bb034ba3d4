#pragma once

#include "engine/scene/Ref.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardGroupingType.h"
#include "game/Meta/ServerLeaderboards/UI/LeaderboardTabType.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimpleWithPoi.h"

namespace game {

// A board tab: the board kind and grouping it shows, and its button's looks (enabled while the tab can
// be chosen).
class LeaderboardOverviewTab : public TabSimpleWithPoi {
public:
    LeaderboardTabType TabType = LeaderboardTabType::Followers;
    LeaderboardGroupingType GroupingType = LeaderboardGroupingType::World;
    engine::Ref<ButtonWithStates> Button;

    template <class V>
    void Visit(V& v) {
        TabSimpleWithPoi::Visit(v);
        v("TabType", TabType);
        v("GroupingType", GroupingType);
        v("Button", Button);
    }
};

}  // namespace game
