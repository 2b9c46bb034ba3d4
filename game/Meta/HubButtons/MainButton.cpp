/*
 * Polls the home tab's badge condition every frame and applies the one result to both badge
 * objects. Show passes over missing objects and those already in the wanted state, so SetActive is
 * called only for a change.
 */
#include "game/Meta/HubButtons/MainButton.h"

#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& badge, bool shown) {
    engine::SceneObject* object = badge.Get();
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void MainButton::Inject(ILocksResolver* locks, MainQuestModule* mainQuest,
                        CustomizationModule* customization) {
    _locks = locks;
    _mainQuest = mainQuest;
    _customization = customization;
}

bool MainButton::IsPoiOn() const {
    if (_mainQuest && _mainQuest->CanClaimRewards()) return true;
    // A `_lock` with no resolver to judge it counts as closed; no `_lock` at all counts as open.
    if (_lock && (!_locks || !_locks->IsUnlocked(_lock.get()))) return false;
    return _customization && _customization->Poi();
}

void MainButton::Update() {
    const bool shown = IsPoiOn();
    Show(_poiDefault, shown);
    Show(_poiSelected, shown);
}

}  // namespace game
