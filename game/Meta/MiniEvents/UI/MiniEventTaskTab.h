/*
 * Keeps the scene references listed in Visit, the injected services and the row pool that the
 * tasks page works with. Apart from the container, each service may be null and the page then goes
 * without it: no module means no rows, no localization shows raw ids, no windows manager leaves
 * the info button without effect, and no reward helper still claims but presents nothing. Inject
 * must come before the page is enabled, since OnEnable already reads _module and builds rows with
 * _resolver.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Meta/MiniEvents/UI/ProgressiveTaskView.h"

namespace engine {
class Container;
}

namespace game {

class ILocalizationManager;
class InfoPopup;
class MiniEventsModule;
class RewardWindowHelper;
class UiWindowsManager;

// The mini event window's tasks page: the event's name, one row per step of every task (rows are kept
// and reused), and an info button. Claiming any row claims every claimable step of the event at once and
// shows the rewards one by one.
class MiniEventTaskTab : public engine::Component, public engine::Injectable<MiniEventTaskTab> {
public:
    static constexpr std::string_view TypeName = "MiniEventTaskTab";

    engine::Ref<engine::Text> _eventName;
    // Hidden in Awake; it is only the source for the rows in _rows.
    engine::Ref<ProgressiveTaskView> _rowTemplate;
    engine::Ref<engine::Transform> _rowsParent;
    engine::Ref<engine::Button> _infoButton;
    std::string _infoTextKey = "MiniEvent_Info";
    // Vertical distance between rows; the height of _rowsParent is the row count times this value.
    float _rowStep = 130.0f;

    void Inject(engine::Container& resolver, MiniEventsModule* module = nullptr,
                RewardWindowHelper* rewardWindowHelper = nullptr,
                ILocalizationManager* localization = nullptr, UiWindowsManager* windows = nullptr) {
        _resolver = &resolver;
        _module = module;
        _rewardWindowHelper = rewardWindowHelper;
        _localization = localization;
        _windows = windows;
    }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _infoClick.Dispose(); }

    void SetUpQuests();
    engine::Task<void> ClaimRewards();
    void ShowInfo();
    const std::vector<engine::Ref<ProgressiveTaskView>>& Rows() const { return _rows; }

    template <class V>
    void Visit(V& v) {
        v("_eventName", _eventName);
        v("_rowTemplate", _rowTemplate);
        v("_rowsParent", _rowsParent);
        v("_infoButton", _infoButton);
        v("_infoTextKey", _infoTextKey);
        v("_rowStep", _rowStep);
    }

private:
    engine::Container* _resolver = nullptr;
    MiniEventsModule* _module = nullptr;
    RewardWindowHelper* _rewardWindowHelper = nullptr;
    ILocalizationManager* _localization = nullptr;
    UiWindowsManager* _windows = nullptr;
    // Rows of earlier rebuilds stay here to be filled again, so an entry may be inactive.
    std::vector<engine::Ref<ProgressiveTaskView>> _rows;
    // The last popup opened from this page, kept so that OnDisable can hide it.
    engine::Ref<InfoPopup> _infoPopup;
    engine::ReactiveSubscription _infoClick;
    // True from the start of a claim until the tasks controller has handled it.
    bool _claiming = false;
};

}  // namespace game
