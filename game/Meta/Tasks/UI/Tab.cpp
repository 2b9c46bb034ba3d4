/*
 * Switches a group of tabs by showing one tab's active look and the others' inactive buttons; a
 * tap only runs the action given to Setup, and the looks change when
 * SetActiveAndDeactivateOtherTabs is called.
 */
#include "game/Meta/Tasks/UI/Tab.h"

#include <utility>

namespace game {

void Tab::Setup(std::vector<Tab*> allTabs, std::function<void()> action) {
    _tabs = std::move(allTabs);
    if (engine::Button* button = inactiveTab.Get()) {
        _click = button->OnClick().AddListener([action = std::move(action)] {
            if (action) action();
        });
    }
}

void Tab::UpdatePoi(bool show) {
    if (engine::SceneObject* poi = inactivePoi.Get()) poi->SetActive(show);
    if (engine::SceneObject* poi = activePoi.Get()) poi->SetActive(show);
}

void Tab::SetActive(bool active) {
    if (engine::SceneObject* look = activeTab.Get()) look->SetActive(active);
    if (engine::Button* button = inactiveTab.Get()) button->GetObject().SetActive(!active);
}

void Tab::SetActiveAndDeactivateOtherTabs() {
    for (Tab* tab : _tabs) {
        // The group list may hold this tab itself and null entries; both are skipped.
        if (tab && tab != this) tab->SetActive(false);
    }
    SetActive(true);
}

}  // namespace game
