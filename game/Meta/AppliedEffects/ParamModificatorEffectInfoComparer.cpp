/*
 * Decides whether two display records count as one and gives such records the same hash. Both
 * sides treat the tag, weapon and condition lists as sets: the equality tests containment both
 * ways, and the hash adds up distinct item hashes. A field may enter the hash only if the equality
 * compares it too, or equal records could get different hashes. The reverse is allowed: the tree
 * record's extra fields and the dynamic type are compared but not hashed, which costs only
 * collisions.
 */
#include "game/Meta/AppliedEffects/ParamModificatorEffectInfoComparer.h"

#include <algorithm>
#include <functional>
#include <typeinfo>
#include <vector>

#include "game/Meta/AppliedEffects/ParamModificatorEffectInfo.h"

namespace game {
namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Each holds every item of the other; the one-way test alone would merge {A} into {A, B} but not back.
template <class T>
bool SameItems(const std::vector<T>& a, const std::vector<T>& b) {
    return std::all_of(a.begin(), a.end(), [&](const T& item) { return Contains(b, item); }) &&
           std::all_of(b.begin(), b.end(), [&](const T& item) { return Contains(a, item); });
}

// The seed is mixed into itself at each step, so the order of calls counts and the same value in
// two different fields gives different results.
void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The items' hashes added up once each, so that order and repetition do not count (as in SameItems).
template <class T, class H>
std::size_t SetHash(const std::vector<T>& list, H&& hash) {
    // Item hashes 5, 3, 5 sort to 3, 5, 5, shrink to 3, 5 and add up to 8, the same as for a list
    // hashing to 3, 5. The sort has to come first because std::unique drops only adjacent repeats.
    // An empty list gives 0, and an overflowing sum wraps without depending on order.
    std::vector<std::size_t> hashes;
    hashes.reserve(list.size());
    for (const T& item : list) hashes.push_back(hash(item));
    std::sort(hashes.begin(), hashes.end());
    hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
    std::size_t sum = 0;
    for (std::size_t h : hashes) sum += h;
    return sum;
}

}  // namespace

bool ParamModificatorEffectInfoComparer::Equals(const ParamModificatorEffectInfo* x,
                                                const ParamModificatorEffectInfo* y) {
    if (x == y) return true;
    // The null tests must stand before typeid, which throws std::bad_typeid on a dereferenced null
    // pointer.
    if (!x || !y || typeid(*x) != typeid(*y)) return false;
    if (x->ParamType != y->ParamType || x->ModificatorType != y->ModificatorType ||
        x->UnitFaction != y->UnitFaction || x->DisplayAsPct != y->DisplayAsPct ||
        x->OverrideDisplayedParamType != y->OverrideDisplayedParamType || x->UseSmallIcon != y->UseSmallIcon)
        return false;
    if (!SameItems(*x->EnemyTags, *y->EnemyTags) || !SameItems(*x->WeaponTypes, *y->WeaponTypes) ||
        !SameItems(*x->ApplyConditions, *y->ApplyConditions))
        return false;
    const auto* treeX = dynamic_cast<const TreeParamModificatorEffectInfo*>(x);
    const auto* treeY = dynamic_cast<const TreeParamModificatorEffectInfo*>(y);
    // The types are known to match here, so a non-null treeX means that treeY is non-null as well.
    return !treeX || (treeX->Synergy == treeY->Synergy && treeX->Icon == treeY->Icon);
}

std::size_t ParamModificatorEffectInfoComparer::GetHashCode(const ParamModificatorEffectInfo& record) {
    std::size_t seed = 0;
    Combine(seed, static_cast<std::size_t>(record.ParamType));
    Combine(seed, static_cast<std::size_t>(record.ModificatorType));
    Combine(seed, static_cast<std::size_t>(record.UnitFaction));
    Combine(seed,
            SetHash(*record.EnemyTags, [](EnemyTag t) { return std::hash<int>()(static_cast<int>(t)); }));
    Combine(seed,
            SetHash(*record.WeaponTypes, [](WeaponType t) { return std::hash<int>()(static_cast<int>(t)); }));
    // Conditions are hashed by address because comparing shared pointers in SameItems also
    // compares addresses, not the locks' contents.
    Combine(seed, SetHash(*record.ApplyConditions, [](const std::shared_ptr<Lock>& lock) {
                return std::hash<const Lock*>()(lock.get());
            }));
    Combine(seed, record.DisplayAsPct ? 1u : 0u);
    Combine(seed, record.OverrideDisplayedParamType
                      ? std::hash<std::string>()(*record.OverrideDisplayedParamType)
                      : 0u);
    Combine(seed, record.UseSmallIcon ? 1u : 0u);
    return seed;
}

}  // namespace game
