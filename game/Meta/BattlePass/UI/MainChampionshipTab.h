#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimpleWithPoi.h"

namespace game {

// A tab of the championship window: a tab with badges and the blocker drawn over it while it is locked.
class MainChampionshipTab : public TabSimpleWithPoi {
public:
    engine::Ref<engine::SceneObject> Blocker;

    void AddListener(std::function<void()> action) {
        Subscribe([action = std::move(action)](ITab&) { action(); });
    }

    template <class V>
    void Visit(V& v) {
        TabSimpleWithPoi::Visit(v);
        v("Blocker", Blocker);
    }
};

}  // namespace game
