#pragma once

#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ContainerScope.h"
#include "game/Battle/Units/IBattleContext.h"

namespace game {

class FeatureRows;

// The scope of a battle scene: the level's services, the player character of the scene and what the
// features register for battles, in a fixed order. Its parent is the run scope, which outlives the
// chapter scenes of one run. Boosters meant for battle act only in it (or in a scope derived from it).
class BattleContext : public engine::ContainerScope, public IBattleContext {
public:
    static constexpr std::string_view TypeName = "BattleContext";

    // Finds or makes the run scope and puts this scope under it before building.
    void Awake() override;

    template <class V>
    void Visit(V& v) {
        ContainerScope::Visit(v);
    }

protected:
    void Configure(engine::ContainerBuilder& builder) override;
    // The registrations a kind of battle replaces (the world boss's): the revive controller and the
    // window it offers.
    virtual void RegisterOptional(engine::ContainerBuilder& builder);
    // The card choices of the scene's kind of battle: hard mode's in the ordinary battle scene.
    virtual void RegisterModeEffectCards(const FeatureRows& battle);

private:
    engine::ParentOverride _parentOverrideScope;
};

// The scope of the world boss's battle scene: its card moments and choices in place of hard mode's.
class WorldBossBattleContext : public BattleContext {
public:
    static constexpr std::string_view TypeName = "WorldBossBattleContext";

    template <class V>
    void Visit(V& v) {
        BattleContext::Visit(v);
    }

protected:
    void RegisterModeEffectCards(const FeatureRows& battle) override;
};

}  // namespace game
