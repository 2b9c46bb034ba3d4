/*
 * Stages the player in the meta scene. SwitchView sets the cameras and records the view, then
 * RefreshCameraView asks the camera controller for that view's framing; an equipment change runs
 * the same refresh, so a new chair is reframed without a view switch. Start stores the chair's
 * rotation, which ResetPlayerRotation puts back after Rotate has turned it.
 */
#include "game/Meta/MetaScene/Inventory/PlayerInventory.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"

namespace game {
namespace {

// Accepts null, so a camera reference that is not set is skipped.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

}  // namespace

void PlayerInventory::Inject(engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                             MetaCameraController* metaCameraController) {
    _metaCameraController = metaCameraController;
    if (equipmentChanged) {
        _equipmentSubscription =
            equipmentChanged->Subscribe([this](const EquipmentChanged&) { RefreshCameraView(); });
    }
}

void PlayerInventory::Start() {
    if (PlayerMeta* player = _player.Get()) {
        if (engine::Transform* chair = player->ChairTransform()) _playerBaseRotation = chair->LocalRotation();
    }
    if (_metaCameraController) _metaCameraController->SetCollabCamera(_toRenderTextureCamera.Get());
}

void PlayerInventory::SwitchView(bool isEnabled, View view) {
    if (PlayerMeta* player = _player.Get()) player->GetObject().SetActive(isEnabled);
    SetShown(_mainCamera.Get(), view == View::Main);
    // CollabMode keeps the inventory camera on and adds the render texture camera to it.
    SetShown(_inventoryCamera.Get(), view == View::Inventory || view == View::CollabMode);
    SetShown(_toRenderTextureCamera.Get(), view == View::CollabMode);
    if (isEnabled) ResetPlayerRotation();
    // Has to be set before the refresh, which picks both the framing and the camera by
    // _currentView.
    _currentView = view;
    RefreshCameraView();
}

void PlayerInventory::RefreshCameraView() {
    if (!_metaCameraController) return;
    const std::optional<CameraViewSettings> settings = _metaCameraController->GetConfig(_currentView);
    if (!settings) return;
    PinchCamera* camera = _currentView == View::Main ? _mainCamera.Get() : _inventoryCamera.Get();
    if (camera) camera->SetSettings(*settings);
}

void PlayerInventory::ResetPlayerRotation() {
    if (PlayerMeta* player = _player.Get()) {
        if (engine::Transform* chair = player->ChairTransform()) chair->SetLocalRotation(_playerBaseRotation);
    }
}

void PlayerInventory::Rotate(float angle) {
    PlayerMeta* player = _player.Get();
    engine::Transform* chair = player ? player->ChairTransform() : nullptr;
    if (!chair) return;
    // The minus sign turns the chair against the input: speed 5, angle 10 and a frame of 0.02
    // seconds give -1 degree.
    const float degrees = _rotationSpeed * -angle * static_cast<float>(engine::Time::DeltaTime());
    chair->Rotate(engine::Axis::Up, degrees, engine::Space::World);
}

void PlayerInventory::OnDestroy() {
    _equipmentSubscription.Dispose();
}

}  // namespace game
