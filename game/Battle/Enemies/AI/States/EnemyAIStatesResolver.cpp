/*
 * Turns a state record into the live state that runs it, choosing the class by the record's
 * dynamic type. Each call builds a new state and hands its ownership to the caller; the states
 * keep references to the enemy or the record they are given, so those must outlive them. The
 * enemies registry comes from the constructor, while services that few states need are looked up
 * in the container only when such a record turns up. A null or unknown record ends in an
 * exception, never in a null state.
 */
#include "game/Battle/Enemies/AI/States/EnemyAIStatesResolver.h"

#include <string>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentType.h"
#include "engine/serialization/SubtypeRegistry.h"
#include "game/Battle/Enemies/AI/Pets/BearMovementAiState.h"
#include "game/Battle/Enemies/AI/Pets/CapybaraAIState.h"
#include "game/Battle/Enemies/AI/Pets/CatPetMovementAIState.h"
#include "game/Battle/Enemies/AI/Pets/DogePetMovementAIState.h"
#include "game/Battle/Enemies/AI/Pets/MonkeyPetMovementAiState.h"
#include "game/Battle/Enemies/AI/Pets/OctopusPetMovementAIState.h"
#include "game/Battle/Enemies/AI/Pets/PepinoPetMovementAIState.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Enemies/AI/States/AddBoosterState.h"
#include "game/Battle/Enemies/AI/States/AttackAiState.h"
#include "game/Battle/Enemies/AI/States/BoosterAIState.h"
#include "game/Battle/Enemies/AI/States/ChangeMainWeaponState.h"
#include "game/Battle/Enemies/AI/States/DistanceTriggerState.h"
#include "game/Battle/Enemies/AI/States/EnableDisableTransformState.h"
#include "game/Battle/Enemies/AI/States/EnemyKilledTriggerState.h"
#include "game/Battle/Enemies/AI/States/HpTriggerState.h"
#include "game/Battle/Enemies/AI/States/IdleAIState.h"
#include "game/Battle/Enemies/AI/States/MoveToPlayerAIState.h"
#include "game/Battle/Enemies/AI/States/MoveToWayPointState.h"
#include "game/Battle/Enemies/AI/States/PeriodicTriggerState.h"
#include "game/Battle/Enemies/AI/States/RandomNextState.h"
#include "game/Battle/Enemies/AI/States/RemoveBoosterState.h"
#include "game/Battle/Enemies/AI/States/RunAwayAIState.h"
#include "game/Battle/Enemies/AI/States/SpawnState.h"
#include "game/Battle/Enemies/AI/StatesData/RandomNextStateData.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

EnemyAIStatesResolver::EnemyAIStatesResolver(engine::Container& objectResolver,
                                             EnemiesContainer& enemiesContainer)
    : _objectResolver(objectResolver), _enemiesContainer(enemiesContainer) {}

EnemyAIStatesResolver::~EnemyAIStatesResolver() = default;

namespace {

// The record's type name as content names it, else its C++ name.
std::string RecordTypeName(const FSMStateData& data) {
    // The lookup goes by the record's dynamic type, not by the base class it is passed as. An
    // unregistered type gives no entry and falls through to the C++ name.
    if (const auto* entry = engine::SubtypeRegistry<FSMStateData>::Find(typeid(data)))
        return std::string(entry->typeName);
    return engine::DemangledTypeName(typeid(data));
}

}  // namespace

std::unique_ptr<FSMEntity> EnemyAIStatesResolver::Resolve(Enemy& owner, const FSMStateData* data) {
    // Must come first: a null record would fail every cast below and then be dereferenced for the
    // error message.
    if (!data) throw engine::NullReferenceException("Object reference not set to an instance of an object.");
    // In the order of the table: the first type the record is (or derives from) wins.
    if (auto* d = dynamic_cast<const MoveToPlayerAIStateData*>(data))
        return std::make_unique<MoveToPlayerAIState>(owner, *d);
    // A new record type that derives from one tested in this chain has to be placed before it, or
    // the earlier test claims its records and builds the base type's state.
    if (auto* d = dynamic_cast<const AttackAIStateData*>(data))
        return std::make_unique<AttackAiState>(owner, *d);
    if (auto* d = dynamic_cast<const HpPercentTriggerData*>(data))
        return std::make_unique<HpTriggerState>(owner, *d);
    if (auto* d = dynamic_cast<const DistanceTriggerData*>(data))
        return std::make_unique<DistanceTriggerState>(owner, *d);
    // This trigger is built from its record alone and is given no link to the enemy.
    if (auto* d = dynamic_cast<const PeriodicTriggerData*>(data))
        return std::make_unique<PeriodicTriggerState>(*d);
    if (auto* d = dynamic_cast<const AddBoosterStateData*>(data))
        return std::make_unique<AddBoosterState>(owner, *d);
    if (auto* d = dynamic_cast<const RemoveBoosterStateData*>(data))
        return std::make_unique<RemoveBoosterState>(owner, *d);
    // Besides its record, this state is handed both the container and the enemies registry, so the
    // two must live as long as it may use them.
    if (auto* d = dynamic_cast<const SpawnStateData*>(data))
        return std::make_unique<SpawnState>(owner, *d, _objectResolver, _enemiesContainer);
    if (auto* d = dynamic_cast<const RunAwayAIStateData*>(data))
        return std::make_unique<RunAwayAIState>(owner, *d);
    if (auto* d = dynamic_cast<const MoveToWaypointStateData*>(data))
        return std::make_unique<MoveToWayPointState>(owner, *d);
    // Only the type is tested: the new state receives neither the record nor the enemy.
    if (dynamic_cast<const RandomNextStateData*>(data)) return std::make_unique<RandomNextState>();
    if (auto* d = dynamic_cast<const IdleAIStateData*>(data)) return std::make_unique<IdleAIState>(owner, *d);
    if (auto* d = dynamic_cast<const EnableDisableTransformStateData*>(data))
        return std::make_unique<EnableDisableTransformState>(owner, *d);
    // Here the registry is taken from the container, not from the constructor's reference, so it
    // has to be registered there as well.
    if (auto* d = dynamic_cast<const EnemyKilledTriggerStateData*>(data))
        return std::make_unique<EnemyKilledTriggerState>(*d, _objectResolver.Resolve<EnemiesContainer>());
    if (auto* d = dynamic_cast<const BearMovementStateData*>(data))
        return std::make_unique<BearMovementAiState>(owner, *d, _enemiesContainer);
    if (auto* d = dynamic_cast<const ChangeMainWeaponStateData*>(data))
        return std::make_unique<ChangeMainWeaponState>(owner, *d);
    // The publisher is requested with Resolve, as something this state requires, and only when a
    // record of this type is met: scopes without such a pet need not register it for this call.
    if (auto* d = dynamic_cast<const CapybaraAIStateData*>(data))
        return std::make_unique<CapybaraAIState>(
            owner, *d, _enemiesContainer,
            _objectResolver.Resolve<engine::IPublisher<MultiSpawnDamageAreaEvent>>());
    if (auto* d = dynamic_cast<const CatPetMovementAIStateData*>(data))
        return std::make_unique<CatPetMovementAIState>(owner, *d, _enemiesContainer);
    if (auto* d = dynamic_cast<const DogePetMovementAIStateData*>(data))
        return std::make_unique<DogePetMovementAIState>(owner, *d, _enemiesContainer);
    // TryResolve makes the equipment module optional: where none is registered, the state is still
    // built and receives null.
    if (auto* d = dynamic_cast<const MonkeyPetMovementAiStateData*>(data))
        return std::make_unique<MonkeyPetMovementAiState>(owner, *d, _enemiesContainer,
                                                          _objectResolver.TryResolve<EquipmentModule>());
    // Not kept for the scope's end: a pet destroyed first would leave it dangling, and the state ends
    // its subscriptions itself when it goes.
    if (auto* d = dynamic_cast<const OctopusPetMovementAIStateData*>(data))
        return std::make_unique<OctopusPetMovementAIState>(
            owner, *d, _enemiesContainer,
            _objectResolver.Resolve<engine::ISubscriber<TemporaryAllySpawnEvent>>(),
            _objectResolver.TryResolve<PlayerSummonedAlliesController>());
    if (auto* d = dynamic_cast<const PepinoPetMovementAIStateData*>(data))
        return std::make_unique<PepinoPetMovementAIState>(owner, *d, _enemiesContainer);
    // The order of setup matters for this type: its constructor throws while the enemy has no
    // effects holder, so the enemy must be initialised before its machine is resolved.
    if (auto* d = dynamic_cast<const BoosterAIStateData*>(data))
        return std::make_unique<BoosterAIState>(owner, *d);
    // Reached when no cast matched. A newly added record type ends here until it gets its own
    // branch above, and the message names the type to look for.
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + RecordTypeName(*data) +
        "')");
}

void EnemyAIStatesResolver::Dispose() {
    // The list holds plain pointers, so its entries must still be alive at this point. Emptying it
    // afterwards means that a second call finds nothing left and disposes no entry again.
    for (engine::IDisposable* disposable : _disposableList) disposable->Dispose();
    _disposableList.clear();
}

}  // namespace game
