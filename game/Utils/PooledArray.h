#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/random/RandomGenerator.h"
#include "game/Utils/IndexIterator.h"
#include "game/Utils/Pool/ArrayPool.h"

namespace game {

// A short-lived list whose storage is rented from the shared ArrayPool of T. A value is a copyable
// view (buffer and Count); every copy works on the same buffer. The code that creates one disposes
// it once, also when an error leaves its scope; after that no copy may be used. Slots from Count to
// the buffer's end are spare and hold whatever an earlier renter left.
template <class T>
class PooledArray {
public:
    using value_type = T;
    using Array = typename ArrayPool<T>::Array;

    // Reads the slot when dereferenced, so writes ahead of the walk are seen.
    using Iterator = IndexIterator<T*, T>;

    // A walker over items 0 to Count - 1; it cannot be reset and its disposal gives nothing back.
    class Enumerator {
    public:
        Enumerator(Array data, std::int32_t count) : _data(data), _count(count) {}
        bool MoveNext() {
            if (_index < _count) ++_index;
            return _index < _count;
        }
        T& Current() const { return _data.Data()[_index]; }
        [[noreturn]] void Reset() {
            throw engine::NotSupportedException("Specified method is not supported.");
        }
        void Dispose() {}

    private:
        Array _data;
        std::int32_t _count;
        std::int32_t _index = -1;
    };

    // No buffer and Count 0; must not be disposed.
    PooledArray() = default;
    // Wraps a rented array; Count is its length, or `count`. Nothing is checked.
    explicit PooledArray(Array data) : _data(data), _count(data.Length()) {}
    PooledArray(Array data, std::int32_t count) : _data(data), _count(count) {}

    std::int32_t Count() const { return _count; }
    std::int32_t Capacity() const { return _data.Length(); }

    // The slot `key` of the buffer: spare slots past Count included. Throws
    // ArgumentOutOfRangeException outside the buffer.
    T& operator[](std::int32_t key) const {
        if (key < 0 || key >= _data.Length())
            throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
        return _data.Data()[key];
    }

    // Gives the buffer back to the pool, uncleared. Throws ArgumentNullException without a buffer.
    void Return() const { ArrayPool<T>::Shared().Return(_data); }
    void Dispose() const { Return(); }

    Enumerator GetEnumerator() const { return Enumerator(_data, _count); }
    Iterator begin() const { return Iterator(_data ? _data.Data() : nullptr, 0); }
    Iterator end() const { return Iterator(_data ? _data.Data() : nullptr, _count); }

    // Sorts items 0 to Count - 1 in place (not stable); natural order by default.
    template <class Comparer = std::less<>>
    void Sort(Comparer comparer = {}) const {
        if (_count > 1) std::sort(_data.Data(), _data.Data() + _count, comparer);
    }

    // Fisher-Yates from the back over items 0 to Count - 1 with the element type's Rng.
    void Shuffle() const {
        std::int32_t n = _count;
        while (n > 1) {
            const std::int32_t k = Rng().Next(n);
            --n;
            using std::swap;
            swap(_data.Data()[k], _data.Data()[n]);
        }
    }

    // The generator of Shuffle, made when first used.
    static engine::RandomGenerator& Rng() {
        static engine::RandomGenerator rng;
        return rng;
    }

    // Rents `count` items; they hold leftovers until written. Throws ArgumentOutOfRangeException
    // for a negative count.
    static PooledArray CreateEmpty(std::int32_t count) {
        return PooledArray(ArrayPool<T>::Shared().Rent(count), count);
    }

    // Copies a sized list (or any sized range) in index order.
    template <std::ranges::sized_range List>
    static PooledArray CreateFrom(const List& list) {
        const auto count = static_cast<std::int32_t>(std::ranges::size(list));
        Array data = ArrayPool<T>::Shared().Rent(count);
        std::int32_t k = 0;
        try {
            for (const auto& item : list) data.Data()[k++] = item;
        } catch (...) {
            ArrayPool<T>::Shared().Discard(data);
            throw;
        }
        return PooledArray(data, count);
    }

    // Copies a sequence walked once. A minCount of 1 or more is a capacity hint that is relied on:
    // an item past the rented length throws ArgumentOutOfRangeException and the buffer is dropped.
    // Without a hint the buffer grows as needed.
    template <std::ranges::input_range Range>
    static PooledArray CreateFrom(Range&& enumerable, std::int32_t minCount) {
        ArrayPool<T>& pool = ArrayPool<T>::Shared();
        const bool hinted = minCount >= 1;
        std::int32_t initial = hinted ? minCount : ArrayPool<T>::MinimumLength;
        if constexpr (std::ranges::sized_range<Range>) {
            // A collection answers from its own count.
            if (!hinted) initial = static_cast<std::int32_t>(std::ranges::size(enumerable));
        }
        Array data = pool.Rent(initial);
        std::int32_t k = 0;
        try {
            for (auto&& item : enumerable) {
                if (k >= data.Length()) {
                    if (hinted || data.Length() == 0)
                        throw engine::ArgumentOutOfRangeException(
                            "Index was outside the bounds of the array.");
                    Array larger = pool.Rent(data.Length() * 2);
                    std::move(data.Data(), data.Data() + k, larger.Data());
                    pool.Return(data);
                    data = larger;
                }
                data.Data()[k++] = std::forward<decltype(item)>(item);
            }
        } catch (...) {
            pool.Discard(data);
            throw;
        }
        return PooledArray(data, k);
    }

    // The float sum of selector(item) over items 0 to Count - 1.
    template <class Selector>
    static float Sum(const PooledArray& array, Selector&& selector) {
        float total = 0.0f;
        for (std::int32_t i = 0; i < array._count; ++i)
            total += static_cast<float>(selector(array._data.Data()[i]));
        return total;
    }

private:
    Array _data;
    std::int32_t _count = 0;
};

// CreateFrom named from the source's side.
template <std::ranges::sized_range List>
PooledArray<std::ranges::range_value_t<List>> ToPooledArray(const List& list) {
    return PooledArray<std::ranges::range_value_t<List>>::CreateFrom(list);
}

template <std::ranges::input_range Range>
PooledArray<std::ranges::range_value_t<Range>> ToPooledArray(Range&& range, std::int32_t minCount) {
    return PooledArray<std::ranges::range_value_t<Range>>::CreateFrom(std::forward<Range>(range), minCount);
}

}  // namespace game
