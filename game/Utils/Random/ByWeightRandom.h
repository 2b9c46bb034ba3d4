#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "game/Utils/Generator.h"

namespace game {

// Weighted picks over items with an integer weight (a Weight() member, reached through pointers
// and smart pointers too). Generators are any type with NextDouble() in [0, 1).
class ByWeightRandom {
public:
    template <class T>
    static std::int32_t WeightOf(const T& item) {
        if constexpr (requires { item->Weight(); }) {
            return item->Weight();
        } else {
            return item.Weight();
        }
    }

    // One item drawn by weight among those `excludeCondition` does not exclude. When no item
    // qualifies (all excluded, or rounding left the draw past the last sum) the first item is the
    // result, excluded or not. nullptr for an empty list. Draws once in every case.
    template <class List, class Rng, class Exclude>
    requires std::predicate<Exclude&, const typename List::value_type&>
    static const typename List::value_type* RandomElementByWeight(const List& list, Rng& random,
                                                                  Exclude&& excludeCondition) {
        int index = 0;
        return Pick(list, random, index, excludeCondition);
    }

    template <class List, class Rng>
    static const typename List::value_type* RandomElementByWeight(const List& list, Rng& random) {
        int index = 0;
        return Pick(list, random, index, [](const auto&) { return false; });
    }

    // The same with an exclusion set (nullptr excludes nothing).
    template <class List, class Rng, class Set>
    requires requires(const Set& set, const typename List::value_type& item) { set.contains(item); }
    static const typename List::value_type* RandomElementByWeight(const List& list, Rng& random,
                                                                  const Set* excludeSet) {
        int index = 0;
        return Pick(list, random, index, Excluder(excludeSet));
    }

    template <class List, class Rng>
    static const typename List::value_type* RandomElementByWeight(const List& list, Rng& random, int& index) {
        index = 0;
        return Pick(list, random, index, [](const auto&) { return false; });
    }

    // The same, also giving the result's index (0 for the fallback and for an empty list).
    template <class List, class Rng, class Set>
    requires requires(const Set& set, const typename List::value_type& item) { set.contains(item); }
    static const typename List::value_type* RandomElementByWeight(const List& list, Rng& random, int& index,
                                                                  const Set* excludeSet) {
        index = 0;
        return Pick(list, random, index, Excluder(excludeSet));
    }

    // `count` distinct items drawn by weight without replacement, in draw order, from those not in
    // `excludeSet`. Empty for count < 1; the candidates themselves, in order, when there are exactly
    // `count`; nullopt (and an error in the log) when there are fewer. Throws OverflowException when
    // the weights do not sum within 32 bits.
    template <class List, class Rng, class Set = std::unordered_set<typename List::value_type>>
    static std::optional<std::vector<typename List::value_type>> TakeRandomDistinct(
        const List& sequence, Rng& random, int count, const Set* excludeSet = nullptr) {
        using T = typename List::value_type;
        if (count < 1) return std::vector<T>();
        std::vector<T> candidates;
        for (const T& item : sequence) {
            if (excludeSet == nullptr || !excludeSet->contains(item)) candidates.push_back(item);
        }
        if (static_cast<int>(candidates.size()) < count) {
            engine::Log::Error("Num of available elements is less than the requested count");
            return std::nullopt;
        }
        if (static_cast<int>(candidates.size()) == count) return candidates;
        std::int32_t total = 0;
        for (const T& item : candidates) {
            if (__builtin_add_overflow(total, WeightOf(item), &total)) {
                throw engine::OverflowException("Arithmetic operation resulted in an overflow.");
            }
        }
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(count));
        for (int draw = 0; draw < count; ++draw) {
            const float threshold = static_cast<float>(total) * static_cast<float>(random.NextDouble());
            auto chosen = std::prev(candidates.end());
            std::int32_t running = 0;
            for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                running += WeightOf(*it);
                if (static_cast<float>(running) >= threshold) {
                    chosen = it;
                    break;
                }
            }
            total -= WeightOf(*chosen);
            T picked = *chosen;
            candidates.erase(std::find(candidates.begin(), candidates.end(), picked));
            result.push_back(std::move(picked));
        }
        return result;
    }

    // DropsCount weighted draws from the list's Rewards (a RewardWrapperWeightedList; the utilities
    // know no reward type), made while the consumer steps through them, with a fresh generator per
    // enumeration. With ExcludeRepeat a reward is drawn at most once; once all are drawn, the fallback
    // (the first reward) comes out for every further drop. The list must outlive the enumeration.
    template <class TList>
    static Generator<const typename decltype(TList::Rewards)::value_type*> RandomElementsByWeight(
        const TList& list) {
        using Reward = typename decltype(TList::Rewards)::value_type;
        std::unordered_set<const Reward*> drawn;
        engine::RandomGenerator random;
        for (int i = 0; i < list.DropsCount; ++i) {
            const Reward* pick = RandomElementByWeight(list.Rewards, random, [&](const Reward& reward) {
                return list.ExcludeRepeat && drawn.contains(&reward);
            });
            if (pick == nullptr) continue;
            if (list.ExcludeRepeat) drawn.insert(pick);
            co_yield pick;
        }
    }

private:
    template <class Set>
    static auto Excluder(const Set* excludeSet) {
        return [excludeSet](const auto& item) { return excludeSet != nullptr && excludeSet->contains(item); };
    }

    template <class List, class Rng, class Exclude>
    static const typename List::value_type* Pick(const List& list, Rng& random, int& index,
                                                 Exclude&& excluded) {
        float total = 0.0f;
        for (const auto& item : list) {
            if (!excluded(item)) total += static_cast<float>(WeightOf(item));
        }
        const float threshold = total * static_cast<float>(random.NextDouble());
        float running = 0.0f;
        int position = 0;
        for (const auto& item : list) {
            if (!excluded(item)) {
                running += static_cast<float>(WeightOf(item));
                if (threshold <= running) {
                    index = position;
                    return &item;
                }
            }
            ++position;
        }
        index = 0;
        return std::empty(list) ? nullptr : &*std::begin(list);
    }
};

}  // namespace game
