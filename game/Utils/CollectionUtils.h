#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/random/RandomGenerator.h"
#include "game/Utils/Generator.h"

namespace game {

// Dictionary, sequence and random helpers over standard containers.
class CollectionUtils {
public:
    // Makes the shared generator afresh (the engine calls it once at start). The random helpers
    // make it themselves when they run first.
    static void Init();
    static engine::RandomGenerator& Rng();

    // Adds each pair of `range` in its order when `dict` has no such key yet; existing entries stay.
    template <class Dict, class Range>
    static void AddRange(Dict& dict, const Range& range) {
        for (const auto& [key, value] : range) dict.try_emplace(key, value);
    }

    // The items of `source` for which `predicate` is false, as the consumer steps through them.
    // `source` must outlive the enumeration.
    template <class Source>
    static Generator<typename Source::value_type> WhereNot(
        const Source& source, std::function<bool(const typename Source::value_type&)> predicate) {
        for (const auto& item : source) {
            if (!predicate(item)) co_yield item;
        }
    }

    // Fisher-Yates from the back with the shared generator.
    template <class List>
    static void Shuffle(List& list) {
        auto n = static_cast<std::int32_t>(list.size());
        while (n > 1) {
            const std::int32_t k = Rng().Next(n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // `count` random items, repeats possible, drawn as the consumer steps. An empty list raises
    // ArgumentOutOfRangeException at the first step.
    template <class List>
    static Generator<typename List::value_type> TakeRandom(const List& list, int count) {
        for (int i = 0; i < count; ++i) {
            const auto size = static_cast<std::int32_t>(list.size());
            if (size == 0) {
                throw engine::ArgumentOutOfRangeException(
                    "Index was out of range. Must be non-negative and less than the size of the collection. "
                    "(Parameter 'index')");
            }
            co_yield list[static_cast<std::size_t>(Rng().Next(0, size))];
        }
    }

    // `count` distinct items in random order, drawn as the consumer steps. Raises
    // ArgumentOutOfRangeException ("count") at the first step when the list is shorter.
    template <class List>
    static Generator<typename List::value_type> TakeRandomDistinct(const List& list, int count) {
        if (static_cast<std::size_t>(count < 0 ? 0 : count) > list.size()) {
            throw engine::ArgumentOutOfRangeException(
                "Specified argument was out of the range of valid values. (Parameter 'count')");
        }
        std::vector<typename List::value_type> pool(list.begin(), list.end());
        for (int i = 0; i < count; ++i) {
            const auto idx = static_cast<std::size_t>(Rng().Next(0, static_cast<std::int32_t>(pool.size())));
            co_yield pool[idx];
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(idx));
        }
    }

private:
    static std::unique_ptr<engine::RandomGenerator> rng;
};

}  // namespace game
