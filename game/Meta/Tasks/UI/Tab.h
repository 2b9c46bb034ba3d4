#pragma once

#include <functional>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

// A tab of a window: its inactive button with its badge, its active look with its badge, and the tabs
// of its group.
class Tab {
public:
    engine::Ref<engine::Button> inactiveTab;
    engine::Ref<engine::SceneObject> inactivePoi;
    engine::Ref<engine::SceneObject> activeTab;
    engine::Ref<engine::SceneObject> activePoi;

    // Joins the group and makes the inactive button run `action`.
    void Setup(std::vector<Tab*> allTabs, std::function<void()> action);
    void UpdatePoi(bool show);
    // Shows this tab's active look and every other tab's inactive button.
    void SetActiveAndDeactivateOtherTabs();

    template <class V>
    void Visit(V& v) {
        v("inactiveTab", inactiveTab);
        v("inactivePoi", inactivePoi);
        v("activeTab", activeTab);
        v("activePoi", activePoi);
    }

private:
    void SetActive(bool active);

    std::vector<Tab*> _tabs;
    engine::ReactiveSubscription _click;
};

}  // namespace game
