/*
 * Supplies the inputs of effect-card tests without loading assets: a lock resolver whose answers
 * the test sets, and a shelf that creates cards and pools. Cards come first, because pools are
 * filled with their addresses, and a dual pool is also linked to an existing related pool. The
 * shelf owns them all, so it must outlive whatever reads them.
 */
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/EffectCardSourceScriptableObject.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace effect_cards_test {

// Locks open or closed by the test; counts how often a lock is asked.
class FakeLocks final : public game::ILocksResolver {
public:
    bool IsUnlocked(const game::Lock* lock) override {
        ++asked;
        // A null lock counts as open, and the question is still counted.
        return lock == nullptr || open.contains(lock);
    }
    std::set<const game::Lock*> open;
    int asked = 0;
};

// Cards and pools made in code; the shelf keeps them alive.
class CardShelf {
public:
    // One name serves as both asset name and analytics name; duplicates are not checked.
    game::EffectCardData& Card(const std::string& name,
                               game::EffectCardType type = game::EffectCardType::ApplyPlayerEffect,
                               int weight = 1) {
        auto& card = _cards.emplace_back();
        card.SetAssetName(name);
        card._effectCardType = type;
        card._weight = weight;
        card._analyticsName = name;
        return card;
    }
    std::shared_ptr<game::Lock> Lock() { return std::make_shared<game::Lock>(); }
    game::EffectCardSourceScriptableObject& Pool(const std::string& name,
                                                 std::vector<const game::EffectCardData*> cards,
                                                 int weight = 1) {
        auto& pool = _pools.emplace_back();
        Fill(pool, name, cards, weight);
        return pool;
    }
    // The goods go into the pool's own card list, while the related source is only linked by
    // address.
    game::DualEffectCardSourceScriptableObject& Dual(const std::string& name,
                                                     game::DualEffectSourceType rarity,
                                                     std::vector<const game::EffectCardData*> goods,
                                                     const game::EffectCardSourceScriptableObject* related,
                                                     int weight = 1) {
        auto& pool = _duals.emplace_back();
        Fill(pool, name, goods, weight);
        pool._sourceType = rarity;
        pool._relatedSource = related;
        return pool;
    }

private:
    // Taking the base type lets Pool and Dual share it. It appends, so a pool is filled once.
    static void Fill(game::EffectCardSourceScriptableObject& pool, const std::string& name,
                     const std::vector<const game::EffectCardData*>& cards, int weight) {
        pool.SetAssetName(name);
        pool._poolSelectionChance = weight;
        for (const game::EffectCardData* card : cards) pool._cards.emplace_back(card);
    }
    // Adding at the end of a deque leaves existing elements in place, so references handed out
    // earlier stay valid as the shelf grows.
    std::deque<game::EffectCardData> _cards;
    std::deque<game::EffectCardSourceScriptableObject> _pools;
    std::deque<game::DualEffectCardSourceScriptableObject> _duals;
};

}  // namespace effect_cards_test
