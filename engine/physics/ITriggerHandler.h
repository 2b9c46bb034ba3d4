#pragma once

namespace engine {

class Collider;

// Implemented by a component that wants to hear of its object's colliders meeting trigger
// colliders. Once per fixed step, at FrameStage::FixedTriggers, every pair of an enabled trigger and
// an enabled non-trigger collider whose layers collide (PhysicsLayers) is compared with the step
// before: each pair that began to overlap calls OnTriggerEnter, each that stopped calls
// OnTriggerExit, on the enabled handlers of both objects, each told of the other collider. A
// collider disabled while overlapping ends its pairs with an exit; a destroyed one ends them quietly.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine
