/*
 * Turns a press near a resource object into a gather: the object joins the tap heap and its amount
 * is credited to the battle's resources. TryGather runs from LateUpdate and needs Inject and Awake
 * to have supplied its references. The _alreadyClicked flag stops a second gather until OnEnable
 * clears it.
 */
#include "game/Battle/Drops/ClickableResourceObject.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Drops/GameResourceObject.h"
#include "game/Battle/Drops/ResourceHeapController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"

namespace game {

void ClickableResourceObject::Inject(ResourceHeapController& resourceHeapController,
                                     IBattleResourceController& battleResourceController,
                                     engine::InputSystem& input) {
    _resourceHeapController = &resourceHeapController;
    _battleResourceController = &battleResourceController;
    _input = &input;
}

void ClickableResourceObject::Awake() {
    _gameResourceObject = GetObject().GetComponent<GameResourceObject>();
}

void ClickableResourceObject::TryGather() {
    if (!_input || !_resourceHeapController || _alreadyClicked) return;
    // Most frames have no press: the resource object is then not read at all.
    const bool pressBegan =
        _input->GetMouseButtonDown(0) ||
        (_input->TouchCount() > 0 && _input->GetTouch(0).phase == engine::TouchPhase::Began);
    if (!pressBegan) return;
    GameResourceObject* res = _gameResourceObject.Get();
    // An object already marked as moving is left alone, so it is not gathered twice.
    if (!res || res->IsMoving) return;
    if (!_resourceHeapController->CanBeAddedToHeap(GetTransform().Position())) return;
    // Both flags are set before the experience check, so a tapped experience drop also counts as
    // clicked and moving, though it skips the heap and the credit.
    _alreadyClicked = true;
    res->IsMoving = true;
    // An experience drop was granted when it dropped: nothing lies uncollected for a heap to credit.
    if (res->GiveExp() || !res->GameRes()) return;
    _resourceHeapController->AddToHeap(*res);
    res->MarkCredited();
    _battleResourceController->OnDropCollected(*res->GameRes(), static_cast<float>(res->Count()));
}

}  // namespace game
