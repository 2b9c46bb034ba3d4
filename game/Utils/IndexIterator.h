#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace game {

// A forward iterator over positions of a source read as source[index] at each dereference, so writes
// ahead of the walk are seen. `Source` is a cheap copyable handle (a data pointer, a view); two
// iterators compare by position only, so they belong to one walk of one source.
template <class Source, class T>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_cv_t<T>;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    IndexIterator() = default;
    IndexIterator(Source source, difference_type index) : _source(source), _index(index) {}

    reference operator*() const { return _source[Index()]; }
    pointer operator->() const { return &_source[Index()]; }
    IndexIterator& operator++() {
        ++_index;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++_index;
        return before;
    }
    friend bool operator==(const IndexIterator& a, const IndexIterator& b) { return a._index == b._index; }

private:
    // The source's own index type: signed for data pointers, size_t for views that take one.
    auto Index() const {
        if constexpr (std::is_pointer_v<Source>) {
            return _index;
        } else {
            return static_cast<std::size_t>(_index);
        }
    }

    Source _source{};
    difference_type _index = 0;
};

}  // namespace game
