/*
 * Hooks the AI into the game in two separate steps: services for the dependency containers, and
 * types for messaging, components and serialization. The service step hands callbacks to the
 * feature rows, one for the registrations common to scene scopes and one for the battle scene
 * alone. The type step declares the AI's messages, its graph record and a helper component, then
 * ties the concrete node records to their shared base. A graph's data is thus described by the
 * second step, while the machines that run it come from the services of the first.
 */
#include "game/Battle/Enemies/AI/AiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/Subtypes.h"
#include "game/Battle/Enemies/AI/Pets/OctopusUltimateWeaponHelper.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Enemies/AI/Pets/SummonedAllyEvents.h"
#include "game/Battle/Enemies/AI/States/EnemyAIStatesResolver.h"
#include "game/Battle/Enemies/AI/StatesData/AddBoosterStateData.h"
#include "game/Battle/Enemies/AI/StatesData/AttackAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/BearMovementStateData.h"
#include "game/Battle/Enemies/AI/StatesData/BoosterAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/CapybaraAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/CatPetMovementAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/ChangeMainWeaponStateData.h"
#include "game/Battle/Enemies/AI/StatesData/DistanceTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/DogePetMovementAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/EnableDisableTransformStateData.h"
#include "game/Battle/Enemies/AI/StatesData/EnemyKilledTriggerStateData.h"
#include "game/Battle/Enemies/AI/StatesData/HpPercentTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/IdleAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/MonkeyPetMovementAiStateData.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToPlayerAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/MoveToWaypointStateData.h"
#include "game/Battle/Enemies/AI/StatesData/OctopusPetMovementAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/PepinoPetMovementAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/PeriodicTriggerData.h"
#include "game/Battle/Enemies/AI/StatesData/RandomNextStateData.h"
#include "game/Battle/Enemies/AI/StatesData/RemoveBoosterStateData.h"
#include "game/Battle/Enemies/AI/StatesData/RunAwayAIStateData.h"
#include "game/Battle/Enemies/AI/StatesData/SpawnStateData.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/FSM/Runtime/Core/FSMDataObject.h"
#include "game/Core/FSM/Runtime/Core/FSMFactory.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AiInstaller::InstallAi(const FeatureRows& rows) {
    // Each scene scope builds its units' machines with its own resolver and services.
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        // Registered under the resolver interface for Enemy, so consumers ask for that interface
        // and not for this class.
        builder.Register<EnemyAIStatesResolver>(engine::Lifespan::Scoped).As<IFSMStateResolver<Enemy>>();
        // The factory is requested by its concrete type. It shares the resolver's scoped lifespan,
        // so neither is carried from one scene scope to the next.
        builder.Register<FSMFactory<Enemy>>(engine::Lifespan::Scoped).AsSelf();
    });
    // The units fighting for the player belong to one battle scene; the scene's container ticks them.
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // One scoped registration answers for the class itself, its interfaces and
        // ISummonedAllies, so those who ask by different types within a battle scene work with the
        // same controller and the same allies. Separate registrations would split that state.
        builder.Register<PlayerSummonedAlliesController>(engine::Lifespan::Scoped)
            .AsSelfAndInterfaces()
            .As<ISummonedAllies>();
    });
}

// Takes no container and builds nothing; it only declares types. A new kind of graph node needs
// its data type added to the list below, next to its include above.
void AiInstaller::RegisterAiTypes(FeatureTypes& types) {
    types.Message<PlayerSummonDamageDealtEvent>();
    types.Message<TemporaryAllySpawnEvent>();
    types.Message<TemporaryPetDamageDealtEvent>();
    // The graph itself is registered as a record; the nodes inside it are polymorphic and need the
    // subtype entries that follow.
    types.Record<FSMDataObject>();
    types.Component<OctopusUltimateWeaponHelper>();
    // The node records a graph asset holds under their type tags.
    engine::RegisterSubtype<FSMStateData, AddBoosterStateData>();
    // Each entry names FSMStateData as the base, because a graph refers to its nodes through that
    // type and the concrete record has to be found from the tag. Movement, attacks, boosters and
    // triggers all go through this one base, so a trigger such as HpPercentTriggerData is
    // registered in the same way as a movement state.
    engine::RegisterSubtype<FSMStateData, AttackAIStateData>();
    engine::RegisterSubtype<FSMStateData, BearMovementStateData>();
    engine::RegisterSubtype<FSMStateData, BoosterAIStateData>();
    engine::RegisterSubtype<FSMStateData, CapybaraAIStateData>();
    engine::RegisterSubtype<FSMStateData, CatPetMovementAIStateData>();
    engine::RegisterSubtype<FSMStateData, ChangeMainWeaponStateData>();
    engine::RegisterSubtype<FSMStateData, DistanceTriggerData>();
    engine::RegisterSubtype<FSMStateData, DogePetMovementAIStateData>();
    engine::RegisterSubtype<FSMStateData, MonkeyPetMovementAiStateData>();
    engine::RegisterSubtype<FSMStateData, OctopusPetMovementAIStateData>();
    engine::RegisterSubtype<FSMStateData, EnableDisableTransformStateData>();
    engine::RegisterSubtype<FSMStateData, EnemyKilledTriggerStateData>();
    engine::RegisterSubtype<FSMStateData, HpPercentTriggerData>();
    engine::RegisterSubtype<FSMStateData, IdleAIStateData>();
    engine::RegisterSubtype<FSMStateData, MoveToPlayerAIStateData>();
    engine::RegisterSubtype<FSMStateData, MoveToWaypointStateData>();
    engine::RegisterSubtype<FSMStateData, PepinoPetMovementAIStateData>();
    engine::RegisterSubtype<FSMStateData, PeriodicTriggerData>();
    engine::RegisterSubtype<FSMStateData, RandomNextStateData>();
    engine::RegisterSubtype<FSMStateData, RemoveBoosterStateData>();
    engine::RegisterSubtype<FSMStateData, RunAwayAIStateData>();
    engine::RegisterSubtype<FSMStateData, SpawnStateData>();
}

}  // namespace game
