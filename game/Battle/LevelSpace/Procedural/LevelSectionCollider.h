#pragma once

#include <string_view>

#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "game/Utils/Event.h"

namespace game {

// A trigger of a level section: any collider entering it is reported. It sits on the physics layer
// "LevelSection", whose collisions decide what can enter (the player's).
class LevelSectionCollider : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr std::string_view TypeName = "LevelSectionCollider";
    static constexpr std::string_view LayerName = "LevelSection";

    Event<> OnPassedByPlayer;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
