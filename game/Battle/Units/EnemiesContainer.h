#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Data/Units/Faction.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Utils/Event.h"

namespace engine {
class PhysicsWorld;
}

namespace game {

class IEnemy;
class Unit;

// The live units of a scene filed by kind (hostile, the player's side, chest-like, spawned bosses), with
// the target queries every weapon, projectile, skill and AI state asks. A unit leaves only through its
// death. One per scene scope; main thread only.
class EnemiesContainer {
public:
    using Dependencies =
        engine::TypeList<LazyPlayer&, engine::IPublisher<BossSpawnedEvent>&, engine::PhysicsWorld*>;
    // Without a physics world no obstacle blocks a target search.
    EnemiesContainer(LazyPlayer& player, engine::IPublisher<BossSpawnedEvent>& bossPub,
                     engine::PhysicsWorld* physics = nullptr);
    ~EnemiesContainer();
    EnemiesContainer(const EnemiesContainer&) = delete;
    EnemiesContainer& operator=(const EnemiesContainer&) = delete;

    // A walk over the targets of a faction, last filed first; nothing is copied, and units removed
    // during the walk are tolerated.
    class TargetsRange;

    // Files the unit by its tag and faction and hooks its death; a disabled unit is not filed (a boss
    // still gets its spawn hook).
    void TryAddEnemy(IEnemy& newEnemy);
    void RemoveEnemy(IEnemy& enemy);
    void OnBossSpawn(IEnemy& boss);

    std::int32_t EnemiesCount() const { return static_cast<std::int32_t>(_enemies.size()); }
    std::int32_t CurrentEnemiesStrength() const;
    bool IsAnyBossesAlive() const { return !_bosses.empty(); }
    std::span<IEnemy* const> GetAvailableEnemies() const { return _enemies; }
    std::span<IEnemy* const> GetAvailableAllies() const { return _allies; }
    std::span<IEnemy* const> GetAvailableChests() const { return _chests; }
    std::span<IEnemy* const> GetAvailableBosses() const { return _bosses; }

    // What units of `faction` may target, dead but filed units included. Throws
    // ArgumentOutOfRangeException("faction") for a value outside the declared set.
    std::int32_t GetTargetsCountByOwnerFaction(Faction faction) const;
    // The living targets of `faction`: hostile then chest-like units for the player's side; the player
    // (alive or not) then the living allies otherwise. Throws ArgumentOutOfRangeException("faction") when
    // first advanced for a value outside the declared set.
    TargetsRange EnumerateTargetsByOwnerFaction(Faction faction);
    // The same walk, where each unit is first asked `accepts(unit)` and only a unit it accepts has its
    // life read; the player of the other factions is yielded when accepted, alive or not. For tests of
    // place that most of a crowd fails (a beam, an area): the health of a unit far away is never read.
    // `accepts` is called as the walk reaches the unit and must not file or remove units; it must
    // outlive the walk.
    template <class F>
    TargetsRange EnumerateTargetsByOwnerFaction(Faction faction, F& accepts);
    // The player's target: the nearest living, targetable hostile unit or chest with minRange² < d² <
    // (maxRange + its size)² on the ground plane, preferring one no obstacle hides (a ray of length d
    // against "ObstacleHit", cast only when an obstacle is near); null when none. Ties keep the unit met
    // first: the later filed hostile unit, the earlier filed chest. Allocates nothing once its buffer has
    // grown to the crowd.
    Unit* TryGetNearestAvailableEnemyOrChestInRangeAtPoint(const engine::Vector3& point, float minRange,
                                                           float maxRange) const;
    // A filed chest, or else a hostile unit, whose transform has that name.
    bool Exist(std::string_view dataEnemyTransformName) const;

    // The new number of hostile units.
    Event<std::int32_t> OnEnemyCountChanged;
    // The removed unit's strength.
    Event<std::int32_t> OnEnemyRemoved;
    Event<> OnEnemyAdded;

private:
    // A unit's object may be destroyed before the registry (a test, a scene's end): its hook is then
    // gone with it.
    struct Hook {
        engine::Ref<IEnemy> unit;
        std::uint64_t id = 0;
    };
    // A unit in reach of a target search, with its place in the walk.
    struct Candidate {
        float dSq;
        std::uint32_t order;
        engine::Vector3 position;
        IEnemy* unit;
    };
    void HookDeath(IEnemy& unit);
    void UnhookDeath(IEnemy& unit);

    std::vector<IEnemy*> _enemies;
    std::vector<IEnemy*> _allies;
    std::vector<IEnemy*> _chests;
    std::vector<IEnemy*> _bosses;
    // The log line of a boss's spawn, kept for its room: a boss's name outgrows a short string's.
    std::string _bossLine;
    LazyPlayer& _player;
    engine::IPublisher<BossSpawnedEvent>& _bossPub;
    engine::PhysicsWorld* _physics;
    int _raycastMask = 0;
    std::vector<Hook> _deathHooks;
    std::vector<Hook> _spawnHooks;
    // Reused by every target search.
    mutable std::vector<Candidate> _candidates;
};

class EnemiesContainer::TargetsRange {
public:
    class Iterator {
    public:
        Unit* operator*() const { return _current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _current == nullptr; }

    private:
        friend class TargetsRange;
        void Advance();
        const TargetsRange* _range = nullptr;
        int _stage = 0;
        std::ptrdiff_t _index = 0;
        Unit* _current = nullptr;
    };

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    friend class EnemiesContainer;
    TargetsRange(EnemiesContainer& owner, Faction faction) : _owner(&owner), _faction(faction) {}
    bool Accepts(Unit& unit) const { return _accepts == nullptr || _accepts(_test, unit); }
    EnemiesContainer* _owner;
    Faction _faction;
    bool (*_accepts)(void*, Unit&) = nullptr;
    void* _test = nullptr;
};

template <class F>
EnemiesContainer::TargetsRange EnemiesContainer::EnumerateTargetsByOwnerFaction(Faction faction, F& accepts) {
    TargetsRange range(*this, faction);
    range._accepts = [](void* test, Unit& unit) { return static_cast<bool>((*static_cast<F*>(test))(unit)); };
    range._test = &accepts;
    return range;
}

}  // namespace game
