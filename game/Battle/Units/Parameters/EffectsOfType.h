#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace game {

class BoosterEffect;

// The effects a unit holds, oldest first (BoosterEffectsHolder).
using BoosterEffectList = std::vector<std::unique_ptr<BoosterEffect>>;

// The held effects that are a T, in holder order, found lazily by index. The walk reads the count when
// it begins and stops early when the list has been shortened meanwhile, so effects removed or added
// while it runs are never read past the list's end.
template <class T>
class EffectsOfType {
public:
    EffectsOfType() = default;
    explicit EffectsOfType(const BoosterEffectList& effects) : _effects(&effects) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        iterator() = default;
        iterator(const BoosterEffectList* effects, std::size_t index, std::size_t count)
            : _effects(effects), _index(index), _count(count) {
            Settle();
        }
        T* operator*() const { return _current; }
        iterator& operator++() {
            ++_index;
            Settle();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a._current == b._current; }

    private:
        void Settle() {
            _current = nullptr;
            if (!_effects) return;
            for (; _index < _count && _index < _effects->size(); ++_index) {
                if (T* match = dynamic_cast<T*>((*_effects)[_index].get())) {
                    _current = match;
                    return;
                }
            }
        }

        const BoosterEffectList* _effects = nullptr;
        std::size_t _index = 0;
        std::size_t _count = 0;
        T* _current = nullptr;
    };

    iterator begin() const { return _effects ? iterator(_effects, 0, _effects->size()) : iterator(); }
    iterator end() const { return iterator(); }
    bool empty() const { return begin() == end(); }

private:
    const BoosterEffectList* _effects = nullptr;
};

}  // namespace game
