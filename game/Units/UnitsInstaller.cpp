/*
 * Joins the unit code to the game in two separate steps. InstallUnits hands over callbacks that
 * register services, one for the root container and one for the battle scene. RegisterUnitsTypes
 * names the message, component and record types.
 */
#include "game/Units/UnitsInstaller.h"

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/BattleGlobals.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Units/EnemyAnimator.h"
#include "game/Units/HapticWrapper.h"
#include "game/Units/HitCollider.h"
#include "game/Units/LocationHealthBar.h"
#include "game/Units/RangeVisualizer.h"
#include "game/Units/TargetVisualizer.h"
#include "game/Units/Unit.h"
#include "game/Units/UnitEffectPlayer.h"
#include "game/Units/UnitEvents.h"
#include "game/Units/UnitSoundPlayer.h"
#include "game/Units/Weapons/AttackLayers.h"
#include "game/Units/Weapons/BoosterIntensityIndicator.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UnitsInstaller::InstallUnits(const FeatureRows& rows) {
    // The callback captures nothing, so it does not depend on anything from this call when the
    // builder is supplied.
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<HapticWrapper>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder
            .RegisterFactory(
                engine::Lifespan::Singleton,
                [](engine::Container& c) {
                    // Runs when the container creates the object, not at registration. That
                    // container must be able to resolve a PhysicsWorld, whose layers the object is
                    // built from.
                    return std::make_unique<AttackLayers>(c.Resolve<engine::PhysicsWorld>().Layers());
                })
            .AsSelf();
    });
}

void UnitsInstaller::RegisterUnitsTypes(FeatureTypes& types) {
    types.Message<DamageReceiveEvent>();
    types.Component<HitCollider>();
    types.Component<EnemyAnimator>();
    types.Component<UnitSoundPlayer>();
    types.Component<UnitEffectPlayer>();
    types.Component<BoosterIntensityIndicator>();
    types.Component<LocationHealthBar>();
    types.Component<RangeVisualizer>();
    types.Component<TargetVisualizer>();
    // Data types are registered as records, apart from the components above.
    types.Record<BattleGlobals>();
    types.Record<WeaponPartTiersGroup>();
}

}  // namespace game
