/*
 * Connects the unit code to the game in two separate steps: InstallUnits hands over callbacks that
 * fill the root and battle scene containers, and RegisterUnitsTypes declares the message,
 * component and record types. The callbacks capture nothing, so they do not depend on anything
 * local to InstallUnits.
 */
#include "game/Battle/Units/UnitsInstaller.h"

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Units/UnitEffectPlayer.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Battle/Units/UnitSoundPlayer.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Utils/HapticWrapper.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UnitsInstaller::InstallUnits(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<HapticWrapper>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& c) {
                    // AttackLayers needs the layers of the physics world, so a factory looks that
                    // world up on creation; a PhysicsWorld must be resolvable from the battle
                    // scene's container.
                    return std::make_unique<AttackLayers>(c.Resolve<engine::PhysicsWorld>().Layers());
                })
            .AsSelf();
    });
}

void UnitsInstaller::RegisterUnitsTypes(FeatureTypes& types) {
    types.Message<DamageReceiveEvent>();
    // Unit has no entry of its own, being abstract.
    types.Component<HitCollider>();
    types.Component<UnitSoundPlayer>();
    types.Component<UnitEffectPlayer>();
    types.Record<BattleGlobals>();
    types.Record<WeaponPartTiersGroup>();
}

}  // namespace game
