#pragma once

#include <functional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class LazyPlayer;
class PlayerCore;

// The proximity trigger of a location object: while armed, the player within
// distanceToPlayerToActivate on the ground plane (height ignored) fires the callback, every frame.
class LocationObjectCollider : public engine::Component, public engine::Injectable<LocationObjectCollider> {
public:
    static constexpr std::string_view TypeName = "LocationObjectCollider";
    using Callback = std::function<void(PlayerCore&)>;

    void Inject(LazyPlayer& player);
    void InjectFrom(engine::Container& c) override { engine::detail::InjectMethod(*this, c); }

    void Initialize(Callback activateAction);
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    bool IsActive() const { return _isActive; }

    // Proximity is measured, not simulated: its own physics collider is switched off.
    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("distanceToPlayerToActivate", distanceToPlayerToActivate);
    }

    float distanceToPlayerToActivate = 0.8f;

private:
    bool _isActive = false;
    Callback _activateAction;
    LazyPlayer* _player = nullptr;
};

}  // namespace game
