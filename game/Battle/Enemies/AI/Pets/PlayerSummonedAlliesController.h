#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Enemies/AI/Pets/SummonedAllyEvents.h"
#include "game/Battle/Units/ISummonedAllies.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Pets/PetInfoWrapper.h"

namespace engine {
class Container;
class SceneObject;
}  // namespace engine

namespace game {

class BattleRunData;
class Enemy;
class EnemiesContainer;
class IAllyEffectsProvider;
class ILocalizationManager;
class ObjectPool;
class PetController;
class SpawnPoint;
class Unit;
struct TemporaryPetBattleRunData;

// A pet granted for a while by an in-battle offer: the pet, the level it fights at, its skin's small
// icon and the seconds it stays.
struct TemporaryPetGrant {
    PetInfoWrapper Pet;
    std::int32_t Level = 0;
    std::string Icon;
    float Seconds = 0;
};

// The units that fight for the player in one battle scene: the equipped pets, the temporary pets of the
// in-battle offers (their time left kept in the run record, so they follow the run into the next
// chapter) and the units of spawn-unit skills, with the equipment slot they come from. It reports the
// damage they deal. Main thread only.
class PlayerSummonedAlliesController : public ISummonedAllies,
                                       public engine::ITickEntry,
                                       public engine::IDisposable {
public:
    // A temporary pet on the field and its entry in the run record.
    struct TemporaryPet {
        engine::Ref<Enemy> Unit;
        std::size_t Index = 0;
    };

    using Dependencies = engine::TypeList<
        ObjectPool*, engine::Container&, EnemiesContainer&, PetController*,
        std::vector<IAllyEffectsProvider*>, BattleRunData*, engine::IPublisher<TemporaryAllySpawnEvent>&,
        ILocalizationManager*, engine::ISubscriber<DamageReceiveEvent>&,
        engine::IPublisher<PlayerSummonDamageDealtEvent>&, engine::IPublisher<TemporaryPetDamageDealtEvent>&>;

    // `pool` may be null (units are then copied from their templates through `resolver`); without a pet
    // controller there are no equipped pets, without a run record no temporary ones.
    PlayerSummonedAlliesController(ObjectPool* pool, engine::Container& resolver,
                                   EnemiesContainer& enemiesContainer, PetController* petController,
                                   std::vector<IAllyEffectsProvider*> allyEffectsProviders,
                                   BattleRunData* battleRunData,
                                   engine::IPublisher<TemporaryAllySpawnEvent>& temporaryAllySpawnPublisher,
                                   ILocalizationManager* localizationManager,
                                   engine::ISubscriber<DamageReceiveEvent>& damageReceived,
                                   engine::IPublisher<PlayerSummonDamageDealtEvent>& summonDamage,
                                   engine::IPublisher<TemporaryPetDamageDealtEvent>& temporaryPetDamage);
    ~PlayerSummonedAlliesController() override;

    // Spawns every equipped pet around the player, in the pet controller's order; a pet without a free
    // point of its tag is skipped with the error "No pet spawn point found".
    void SpawnPets() override;
    // Spawns again the run's temporary pets (a new chapter), last to first; one that finds no point is
    // dropped from the run.
    void SpawnTemporaryPets() override;
    // Spawns a granted pet and keeps it in the run when it could be placed; false when it could not.
    bool SpawnTemporaryPet(std::vector<BoosterEffectInfo> effects, const engine::SceneObject* petTemplate,
                           const TemporaryPetGrant& grant);
    // A unit of `unitTemplate` on a random free point of its tag around the player at `around`, registered
    // and announced, with the allies' effects for `source` added to `effects`; (null, null) when no point
    // is free. The caller initialises the unit.
    std::pair<IEnemy*, SpawnPoint*> SpawnUnitFromActiveSkill(EquipType source, const IEnemy& unitTemplate,
                                                             std::vector<BoosterEffectInfo>& effects,
                                                             const engine::Vector3& around) override;
    // Forgets a skill unit; nothing when it is not held.
    void Remove(const IEnemy& unit) override;
    // The equipped pets and skill units in order, then the temporary pets in order; gone units left out.
    std::vector<Enemy*> GetAvailableAllies() const;
    // The temporary pets' run entries on the field, with their units (for the HUD's timers).
    std::vector<std::pair<Enemy*, const TemporaryPetBattleRunData*>> TemporaryPets() const;
    // Counts the temporary pets' time down; a pet whose time is up explodes and leaves the run.
    void Tick() override;
    void Dispose() override;

private:
    void OnDamage(const DamageReceiveEvent& e);
    engine::Vector3 PlayerPosition() const;
    Enemy* TakeUnit(const Enemy& unitTemplate);
    // Places the entry's pet; false (logged) when no pet point exists.
    bool SpawnTemporary(std::size_t index);
    void EraseTemporaryEntry(std::size_t index);

    ObjectPool* _pool;
    engine::Container& _resolver;
    EnemiesContainer& _enemiesContainer;
    engine::DisposableBag _subs;
    PetController* _petController;
    std::vector<IAllyEffectsProvider*> _allyEffectsProviders;
    BattleRunData* _battleRunData;
    engine::IPublisher<TemporaryAllySpawnEvent>& _temporaryAllySpawnPublisher;
    ILocalizationManager* _localizationManager;
    engine::IPublisher<PlayerSummonDamageDealtEvent>& _summonDamage;
    engine::IPublisher<TemporaryPetDamageDealtEvent>& _temporaryPetDamage;
    std::vector<std::pair<EquipType, engine::Ref<Enemy>>> _allies;
    std::vector<TemporaryPet> _temporaryPets;
};

}  // namespace game
