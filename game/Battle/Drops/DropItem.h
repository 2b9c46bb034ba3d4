#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/Utils/BallisticsSettings.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

// The base of every object an enemy or a loot booster drops: it can be thrown out on a bouncing arc.
// The flight advances once a frame in Update (subclasses call DropItem::Update first) and ends at its
// last bounce or when the object is destroyed.
class DropItem : public engine::Component {
public:
    // Whether instances come from the object pool (resource objects) or are made through the container.
    virtual bool UsePool() const = 0;

    // Starts the flight from `from` with `launchVelocity`; `physics` (may be null: no surfaces) is
    // asked along the way for the surfaces of `mask` to bounce on.
    void BallisticDrop(const engine::Vector3& from, const engine::Vector3& launchVelocity,
                       const BallisticsSettings& settings, engine::LayerMask mask,
                       engine::PhysicsWorld* physics);
    // One frame of the flight, `deltaTime` seconds long.
    void StepFlight(float deltaTime);

    bool IsDropping() const { return isDropping; }

    void Update() override;

protected:
    bool isDropping = false;

private:
    engine::Vector3 _from{0.0f};
    engine::Vector3 _velocity{0.0f};
    BallisticsSettings _settings;
    engine::LayerMask _mask;
    engine::PhysicsWorld* _physics = nullptr;
    float _age = 0;
    std::int32_t _bounces = 0;
};

}  // namespace game
