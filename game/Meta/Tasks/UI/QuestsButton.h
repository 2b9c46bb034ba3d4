#pragma once

#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Utils/Event.h"

namespace game {

class QuestsAndAchievementsHelper;

// The hub's quests button: opens the quests window of the first list with something to claim (the
// daily one otherwise), with a badge while anything can be claimed.
class QuestsButton : public engine::Component, public engine::Injectable<QuestsButton> {
public:
    static constexpr std::string_view TypeName = "QuestsButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;

    void Inject(QuestsAndAchievementsHelper* helper = nullptr) { _helper = helper; }
    void Start() override;
    void OnDestroy() override;
    void UpdatePoi();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
    }

private:
    QuestsAndAchievementsHelper* _helper = nullptr;
    engine::ReactiveSubscription _click;
    Event<>::Subscription _updates;
};

}  // namespace game
