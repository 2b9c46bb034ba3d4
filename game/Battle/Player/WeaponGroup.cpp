/*
 * Fires a group's weapons one after another from a coroutine, spacing the shots so that the
 * members share one attack cycle. SetTarget cancels the token a running volley took at its start;
 * the volley then leaves its wait, stops and lowers _isAttacking, which CanAttack needs before
 * another can begin. Members are held by Ref, so a destroyed weapon reads as null and is passed
 * over.
 */
#include "game/Battle/Player/WeaponGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/async/Delay.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/Weapon.h"

namespace game {

const WeaponDelayComparer WeaponGroup::Comparer{};

WeaponGroup::WeaponGroup(Weapon& weapon)
    : _attackSpeed(weapon.AttackSpeed()),
      _attackDistance(weapon.AttackDistance()),
      _cts(std::make_unique<engine::CancellationTokenSource>()) {
    _weapons.emplace_back(&weapon);
}

// The flag is cleared before the cancel, so a volley woken by the cancel already finds the group
// gone.
WeaponGroup::~WeaponGroup() {
    *_alive = false;
    _cts->Cancel();
}

bool WeaponGroup::IsClose(float a, float b) {
    // The tolerance grows with the values: around 2 it is 2e-6. The tiny floor keeps two zeros
    // equal, as the comparison below is strict.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

float WeaponGroup::AttackDistance() {
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        if (Weapon* first = weapon.Get()) return first->AttackDistance();
    }
    return 0;
}

float WeaponGroup::AttackSpeed() {
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        if (Weapon* first = weapon.Get()) return first->AttackSpeed();
    }
    return 0;
}

bool WeaponGroup::TryAdd(Weapon& weapon) {
    if (!IsClose(_attackSpeed, weapon.AttackSpeed()) || !IsClose(_attackDistance, weapon.AttackDistance()))
        return false;
    _weapons.emplace_back(&weapon);
    return true;
}

bool WeaponGroup::CanAttack() const {
    const Unit* target = _target.Get();
    return target && target->Health() && target->Health()->Value() > 0 && !_isAttacking;
}

bool WeaponGroup::HasReadyMember() const {
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        if (const Weapon* member = weapon.Get(); member && member->CanAttack()) return true;
    }
    return false;
}

void WeaponGroup::SetTarget(Unit* target) {
    // Setting the same target again must not reach the cancel below, or it would cut short the
    // running volley.
    if (target == _target.Get()) return;
    _target = target;
    for (const engine::Ref<Weapon>& weapon : _weapons) {
        if (Weapon* member = weapon.Get()) member->SetTarget(target);
    }
    // Between volleys no one holds the cycle's token: the source then serves on as a new one would.
    if (_cts->TryReset()) return;
    _cts->Cancel();
    *_cts = engine::CancellationTokenSource();
}

engine::Task<void> WeaponGroup::Attack() {
    if (!CanAttack()) co_return;
    _isAttacking = true;
    // A local copy keeps the flag readable after the group, and _alive with it, has been destroyed
    // during a wait.
    const std::shared_ptr<bool> alive = _alive;
    const engine::CancellationToken token = _cts->Token();
    const std::size_t n = _weapons.size();
    // Three members at speed 2 give 1 / 6 of a second between shots. The count includes members
    // that cannot fire.
    const double delay = 1.0 / (static_cast<double>(AttackSpeed()) * static_cast<double>(n));
    _volley.clear();
    _volley.assign(_weapons.begin(), _weapons.end());
    // A stable insertion sort: a group is a handful of weapons, and std::stable_sort would take a buffer
    // from the heap on every volley.
    for (std::size_t i = 1; i < _volley.size(); ++i) {
        // Only a strictly smaller delay moves forward, so weapons with equal delays keep the order
        // in which they joined.
        for (std::size_t j = i; j > 0 && Comparer(_volley[j].Get(), _volley[j - 1].Get()); --j)
            std::swap(_volley[j], _volley[j - 1]);
    }
    for (std::size_t i = 0; i < _volley.size(); ++i) {
        if (token.IsCancellationRequested()) break;
        // A member destroyed while the group waited reads as none.
        Weapon* member = _volley[i].Get();
        if (!member || !member->CanAttack()) continue;
        member->Attack().Forget();
        // A lone weapon needs no spacing. In a larger group the wait also follows the last shot,
        // and _isAttacking stays up until it ends.
        if (n >= 2) {
            co_await engine::Delay(delay, engine::DelayType::Scaled, token).SuppressCancellationThrow();
            if (!*alive) co_return;
        }
    }
    _isAttacking = false;
}

}  // namespace game
