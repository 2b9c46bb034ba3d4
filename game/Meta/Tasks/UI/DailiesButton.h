#pragma once

#include <memory>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/Locks/Lock.h"
#include "game/UI/MainScreen/MainScreenIconView.h"
#include "game/Utils/Event.h"

namespace game {

class ILocksResolver;
class QuestsAndAchievementsHelper;

// The home screen's icon of the daily and weekly quests: hidden while its lock holds; a tap opens the
// quests window on the daily list; a badge while a daily quest, or else a weekly one, can be claimed.
class DailiesButton : public MainScreenIconView, public engine::Injectable<DailiesButton> {
public:
    static constexpr std::string_view TypeName = "DailiesButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;
    // Unset: always shown.
    std::shared_ptr<Lock> _displayLock;

    void Inject(ILocksResolver* locks = nullptr, QuestsAndAchievementsHelper* helper = nullptr) {
        _locks = locks;
        _helper = helper;
    }
    void Start() override;
    void OnDestroy() override { _updates.Dispose(); }
    void UpdatePoi();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
        v("_displayLock", _displayLock);
    }

private:
    ILocksResolver* _locks = nullptr;
    QuestsAndAchievementsHelper* _helper = nullptr;
    Event<>::Subscription _updates;
};

}  // namespace game
