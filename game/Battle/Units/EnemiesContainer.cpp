#include "game/Battle/Units/EnemiesContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/LocationObstacle.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {
namespace {

bool IsChestLike(EnemyTag tag) {
    return tag == EnemyTag::Chest || tag == EnemyTag::Barrel || tag == EnemyTag::Untargetable ||
           tag == EnemyTag::Chest2;
}

// Enemy-like tags announce their arrival; Elite, WorldBoss and undeclared values are filed silently.
bool RaisesAdded(EnemyTag tag) {
    switch (tag) {
        case EnemyTag::Regular:
        case EnemyTag::Swarm:
        case EnemyTag::Ranged:
        case EnemyTag::Tank:
        case EnemyTag::Speedy:
        case EnemyTag::Kamikaze:
        case EnemyTag::Boss:
        case EnemyTag::Turret:
        case EnemyTag::BufferHp:
        case EnemyTag::Pet:
            return true;
        default:
            return false;
    }
}

bool IsDeclared(Faction faction) {
    const auto value = static_cast<std::int32_t>(faction);
    return value >= 0 && value <= 4;
}

[[noreturn]] void ThrowFaction() {
    throw engine::ArgumentOutOfRangeException("faction");
}

void Erase(std::vector<IEnemy*>& list, IEnemy* unit) {
    const auto it = std::find(list.begin(), list.end(), unit);
    if (it != list.end()) list.erase(it);
}

bool Contains(const std::vector<IEnemy*>& list, const IEnemy* unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}

}  // namespace

EnemiesContainer::EnemiesContainer(LazyPlayer& player, engine::IPublisher<BossSpawnedEvent>& bossPub,
                                   engine::PhysicsWorld* physics)
    : _player(player), _bossPub(bossPub), _physics(physics) {
    if (_physics) {
        if (const auto layer = _physics->Layers().Find("ObstacleHit"))
            _raycastMask = engine::LayerMask::Of(*layer);
    }
    // Always one handler, as callers expect.
    OnEnemyCountChanged.Add([](std::int32_t) {});
    OnEnemyRemoved.Add([](std::int32_t) {});
}

EnemiesContainer::~EnemiesContainer() {
    // The registry may go before the units it hooked (scope disposal order).
    for (const Hook& hook : _deathHooks) {
        if (IEnemy* unit = hook.unit.Get()) unit->OnDead.Remove(hook.id);
    }
    for (const Hook& hook : _spawnHooks) {
        if (IEnemy* unit = hook.unit.Get()) unit->OnSpawn.Remove(hook.id);
    }
}

void EnemiesContainer::HookDeath(IEnemy& unit) {
    _deathHooks.push_back(
        {engine::Ref<IEnemy>(unit), unit.OnDead.Add([this](IEnemy& dead) { RemoveEnemy(dead); })});
}

// One hook per call: a unit filed twice is hooked twice, and its death runs both. The earliest goes
// first, which is the one running when a death unhooks it, so the other still runs.
void EnemiesContainer::UnhookDeath(IEnemy& unit) {
    for (auto it = _deathHooks.begin(); it != _deathHooks.end(); ++it) {
        if (it->unit == &unit) {
            unit.OnDead.Remove(it->id);
            _deathHooks.erase(it);
            return;
        }
    }
}

void EnemiesContainer::TryAddEnemy(IEnemy& newEnemy) {
    const EnemyTag tag = newEnemy.Tag();
    if (newEnemy.Enabled()) {
        if (IsChestLike(tag)) {
            if (!Contains(_chests, &newEnemy)) {
                HookDeath(newEnemy);
                _chests.push_back(&newEnemy);
            }
        } else {
            HookDeath(newEnemy);
            if (FactionExtensions::IsPlayerOrAllies(newEnemy.Faction())) {
                if (Contains(_allies, &newEnemy)) return;
                _allies.push_back(&newEnemy);
            } else {
                if (Contains(_enemies, &newEnemy)) return;
                _enemies.push_back(&newEnemy);
                OnEnemyCountChanged.Invoke(EnemiesCount());
                if (RaisesAdded(tag)) OnEnemyAdded.Invoke();
            }
        }
    }
    if (tag == EnemyTag::Boss) {
        for (auto it = _spawnHooks.begin(); it != _spawnHooks.end();) {
            if (it->unit == &newEnemy) {
                newEnemy.OnSpawn.Remove(it->id);
                it = _spawnHooks.erase(it);
            } else {
                ++it;
            }
        }
        _spawnHooks.push_back({engine::Ref<IEnemy>(newEnemy),
                               newEnemy.OnSpawn.Add([this](IEnemy& boss) { OnBossSpawn(boss); })});
    }
}

void EnemiesContainer::OnBossSpawn(IEnemy& boss) {
    _bossLine.assign("Boss spawned: ").append(boss.Name());
    engine::Log::Info(_bossLine);
    _bosses.push_back(&boss);
    _bossPub.Publish(BossSpawnedEvent{&boss});
}

void EnemiesContainer::RemoveEnemy(IEnemy& enemy) {
    const EnemyTag tag = enemy.Tag();
    UnhookDeath(enemy);
    if (IsChestLike(tag)) {
        Erase(_chests, &enemy);
    } else if (FactionExtensions::IsPlayerOrAllies(enemy.Faction())) {
        Erase(_allies, &enemy);
    } else {
        Erase(_enemies, &enemy);
        OnEnemyCountChanged.Invoke(EnemiesCount());
        OnEnemyRemoved.Invoke(enemy.Characteristics().strength);
    }
    if (tag == EnemyTag::Boss) {
        for (auto it = _spawnHooks.begin(); it != _spawnHooks.end();) {
            if (it->unit == &enemy) {
                enemy.OnSpawn.Remove(it->id);
                it = _spawnHooks.erase(it);
            } else {
                ++it;
            }
        }
        Erase(_bosses, &enemy);
    }
}

std::int32_t EnemiesContainer::CurrentEnemiesStrength() const {
    std::int32_t total = 0;
    for (const IEnemy* e : _enemies) total += e->Characteristics().strength;
    return total;
}

std::int32_t EnemiesContainer::GetTargetsCountByOwnerFaction(Faction faction) const {
    if (!IsDeclared(faction)) ThrowFaction();
    if (FactionExtensions::IsPlayerOrAllies(faction))
        return static_cast<std::int32_t>(_enemies.size() + _chests.size());
    return static_cast<std::int32_t>(_allies.size()) + 1;
}

EnemiesContainer::TargetsRange EnemiesContainer::EnumerateTargetsByOwnerFaction(Faction faction) {
    return TargetsRange(*this, faction);
}

Unit* EnemiesContainer::TryGetNearestAvailableEnemyOrChestInRangeAtPoint(const engine::Vector3& point,
                                                                         float minRange,
                                                                         float maxRange) const {
    const bool blockedPossible =
        _physics && _raycastMask != 0 && LocationObstacle::IsAnyInRange(point, maxRange);
    const float minSq = minRange * minRange;
    // Candidates in walk order: hostile units from the last filed, then chests from the first.
    _candidates.clear();
    // The distance goes first: most of a crowd is out of reach, and its health and target state are
    // then never read.
    auto consider = [&](IEnemy& unit) {
        const engine::Vector3 p = unit.Transform().Position();
        const float dx = p.x - point.x;
        const float dz = p.z - point.z;
        const float dSq = dx * dx + dz * dz;
        const float reach = maxRange + unit.Size();
        if (!(minSq < dSq && dSq < reach * reach)) return;
        // Its health lies elsewhere in memory: asked for now, read once the walk is over.
        __builtin_prefetch(unit.Health());
        _candidates.push_back({dSq, static_cast<std::uint32_t>(_candidates.size()), p, &unit});
    };
    // Units and their transforms lie apart in memory: a unit is asked for a few steps before its
    // transform, and its transform a few steps before it is read.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = _enemies.size(); i-- > 0;) {
        if (i >= 2 * kAhead) __builtin_prefetch(_enemies[i - 2 * kAhead]);
        if (i >= kAhead) _enemies[i - kAhead]->GetTransform().PrefetchWorld();
        consider(*_enemies[i]);
    }
    for (IEnemy* chest : _chests) consider(*chest);
    // A unit that can be a target is alive and not untargetable. The units in reach keep their walk
    // order, which settles ties.
    std::erase_if(_candidates, [](const Candidate& c) {
        return !c.unit->IsActiveAndEnabled() || !c.unit->IsCanBeTarget();
    });
    // Nearest first, ties to the one met first.
    auto farther = [](const Candidate& a, const Candidate& b) {
        return a.dSq != b.dSq ? a.dSq > b.dSq : a.order > b.order;
    };
    if (!blockedPossible) {
        if (_candidates.empty()) return nullptr;
        return std::min_element(_candidates.begin(), _candidates.end(),
                                [&](const Candidate& a, const Candidate& b) { return farther(b, a); })
            ->unit;
    }
    // The nearest unit no obstacle hides, else the nearest hidden one: rays are cast nearest first and
    // stop at the first clear unit, so a crowd behind an obstacle costs one ray per unit nearer than it.
    std::make_heap(_candidates.begin(), _candidates.end(), farther);
    Unit* blocked = nullptr;
    while (!_candidates.empty()) {
        std::pop_heap(_candidates.begin(), _candidates.end(), farther);
        const Candidate next = _candidates.back();
        _candidates.pop_back();
        const engine::Vector3 toUnit = next.position - point;
        const float length = glm::length(toUnit);
        engine::RaycastHit hit;
        // Ray of the ground distance, toward the unit.
        const bool hidden =
            length > 0 && _physics->Raycast(point, toUnit / length, hit, std::sqrt(next.dSq), _raycastMask);
        if (!hidden) return next.unit;
        if (blocked == nullptr) blocked = next.unit;
    }
    return blocked;
}

bool EnemiesContainer::Exist(std::string_view name) const {
    for (const IEnemy* e : _chests) {
        if (e->GetObject().Name() == name) return true;
    }
    for (const IEnemy* e : _enemies) {
        if (e->GetObject().Name() == name) return true;
    }
    return false;
}

EnemiesContainer::TargetsRange::Iterator EnemiesContainer::TargetsRange::begin() const {
    if (!IsDeclared(_faction)) ThrowFaction();
    Iterator it;
    it._range = this;
    it._stage = 0;
    it._index = 0;
    it.Advance();
    return it;
}

// Stages: the player's side walks hostile units (1) then chests (2); the others yield the player (0)
// then walk the allies (1). Each walk goes from the last index down and ends once the index leaves
// the list, so removals during the walk are tolerated.
void EnemiesContainer::TargetsRange::Iterator::Advance() {
    EnemiesContainer& owner = *_range->_owner;
    const bool playerSide = FactionExtensions::IsPlayerOrAllies(_range->_faction);
    auto walk = [this](const std::vector<IEnemy*>& list) -> Unit* {
        // Units lie apart in memory: the one a few steps on is asked for now.
        constexpr std::ptrdiff_t kAhead = 4;
        while (_index >= 0 && _index < static_cast<std::ptrdiff_t>(list.size())) {
            if (_index >= kAhead) __builtin_prefetch(list[static_cast<std::size_t>(_index - kAhead)]);
            IEnemy* unit = list[static_cast<std::size_t>(_index)];
            --_index;
            if (_range->Accepts(*unit) && unit->IsAlive()) return unit;
        }
        return nullptr;
    };
    _current = nullptr;
    while (_stage < 3) {
        if (_stage == 0) {
            _stage = 1;
            if (playerSide) {
                _index = static_cast<std::ptrdiff_t>(owner._enemies.size()) - 1;
                continue;
            }
            _index = static_cast<std::ptrdiff_t>(owner._allies.size()) - 1;
            _current = dynamic_cast<Unit*>(&owner._player.Value());
            if (_current != nullptr && !_range->Accepts(*_current)) _current = nullptr;
            if (_current != nullptr) return;
            continue;
        }
        const std::vector<IEnemy*>& list =
            _stage == 1 ? (playerSide ? owner._enemies : owner._allies) : owner._chests;
        if ((_current = walk(list)) != nullptr) return;
        if (_stage == 1 && playerSide) {
            _stage = 2;
            _index = static_cast<std::ptrdiff_t>(owner._chests.size()) - 1;
        } else {
            _stage = 3;
        }
    }
}

}  // namespace game
