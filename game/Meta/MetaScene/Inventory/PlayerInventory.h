#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Quaternions.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Player/PlayerInventoryView.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Utils/PinchCamera.h"

namespace game {

class MetaCameraController;

// Frames the meta scene's player for the home screen and the inventory screens: switches the cameras
// per view, applies the hub's framing of the equipped chair, and turns the chair with drags.
class PlayerInventory : public engine::Component, public engine::Injectable<PlayerInventory> {
public:
    static constexpr std::string_view TypeName = "PlayerInventory";
    using View = PlayerInventoryView;

    engine::Ref<PlayerMeta> _player;
    float _rotationSpeed = 5;
    engine::Ref<PinchCamera> _mainCamera;
    engine::Ref<PinchCamera> _inventoryCamera;
    engine::Ref<engine::Camera> _toRenderTextureCamera;

    // Both may be absent in a test scene.
    void Inject(engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                MetaCameraController* metaCameraController);

    void SwitchView(bool isEnabled, View view);
    // Turns the chair against the drag's horizontal delta, `_rotationSpeed` degrees per unit a second.
    void Rotate(float angle);
    void ResetPlayerRotation();
    // Applies the framing of the current view; keeps the present one when the hub has none.
    void RefreshCameraView();
    View CurrentView() const { return _currentView; }

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_player", _player);
        v("_rotationSpeed", _rotationSpeed);
        v("_mainCamera", _mainCamera);
        v("_inventoryCamera", _inventoryCamera);
        v("_toRenderTextureCamera", _toRenderTextureCamera);
    }

private:
    engine::Quaternion _playerBaseRotation{1, 0, 0, 0};
    View _currentView = View::Main;
    MetaCameraController* _metaCameraController = nullptr;
    engine::Subscription _equipmentSubscription;
};

}  // namespace game
