#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Visitor.h"

namespace game {

// The values of one x index of a Matrix, by y. Stored as a bare list of its values.
template <class T>
class MatrixRow {
public:
    MatrixRow() = default;
    template <std::ranges::input_range Values>
    explicit MatrixRow(const Values& values)
        : _values(std::ranges::begin(values), std::ranges::end(values)) {}
    MatrixRow(std::int32_t length, const T& value)
        : _values(static_cast<std::size_t>(length < 0 ? 0 : length), value) {}

    std::int32_t Count() const { return static_cast<std::int32_t>(_values.size()); }
    // Throws ArgumentOutOfRangeException outside the row.
    T& operator[](std::int32_t index) { return _values[Checked(index)]; }
    const T& operator[](std::int32_t index) const { return _values[Checked(index)]; }
    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    const std::vector<T>& Values() const { return _values; }

private:
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _values.size()) {
            throw engine::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _values;
};

// A rectangular grid of cells (x, y) held as rows, one per x index, each holding the values by y.
// Enumeration visits y outer and x inner: (0,0), (1,0), ... (W-1,0), (0,1), ... (W-1,H-1).
// A base for the grid types of features (each use declares a derived type).
template <class T>
class Matrix {
public:
    // The values of one x index, by y.
    using MatrixRow = game::MatrixRow<T>;
    using Row = std::shared_ptr<MatrixRow>;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::vector<Row>* rows, std::int32_t x, std::int32_t y) : _rows(rows), _x(x), _y(y) {}
        T& operator*() const { return (*(*_rows)[static_cast<std::size_t>(_x)])[_y]; }
        Iterator& operator++() {
            if (++_x >= static_cast<std::int32_t>(_rows->size())) {
                _x = 0;
                ++_y;
            }
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._x == b._x && a._y == b._y; }

    private:
        const std::vector<Row>* _rows = nullptr;
        std::int32_t _x = 0;
        std::int32_t _y = 0;
    };

    // The number of cells.
    std::int32_t Count() const {
        std::int32_t count = 0;
        for (const Row& row : _values) count += row ? row->Count() : 0;
        return count;
    }
    std::int32_t Width() const { return static_cast<std::int32_t>(_values.size()); }
    std::int32_t Height() const { return _values.empty() || !_values[0] ? 0 : _values[0]->Count(); }

    // The cell (x, y); throws ArgumentOutOfRangeException outside the grid.
    T& operator()(std::int32_t x, std::int32_t y) { return RowAt(x)[y]; }
    const T& operator()(std::int32_t x, std::int32_t y) const { return RowAt(x)[y]; }

    Iterator begin() const { return Height() == 0 ? end() : Iterator(&_values, 0, 0); }
    Iterator end() const { return Iterator(&_values, 0, Height()); }

    const std::vector<Row>& Rows() const { return _values; }

    // Stored as {"_values": [[row 0 values], [row 1 values], ...]}.
    template <class V>
    void Visit(V& v) {
        v("_values", _values);
    }

protected:
    Matrix() = default;
    // Keeps the same row objects (a new list of them).
    explicit Matrix(std::vector<Row> values) : _values(std::move(values)) {}
    // `width` rows of `height` copies of `value`.
    Matrix(std::int32_t width, std::int32_t height, const T& value) {
        for (std::int32_t x = 0; x < width; ++x)
            _values.push_back(std::make_shared<MatrixRow>(height, value));
    }
    Matrix(const Matrix&) = default;
    Matrix& operator=(const Matrix&) = default;
    Matrix(Matrix&&) noexcept = default;
    Matrix& operator=(Matrix&&) noexcept = default;
    ~Matrix() = default;

    std::vector<Row> _values;

private:
    [[noreturn]] static void ThrowOutOfRange() {
        throw engine::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }

    MatrixRow& RowAt(std::int32_t x) const {
        if (x < 0 || static_cast<std::size_t>(x) >= _values.size() || !_values[static_cast<std::size_t>(x)])
            ThrowOutOfRange();
        return *_values[static_cast<std::size_t>(x)];
    }
};

}  // namespace game

// A row is stored as the bare list of its values.
template <class T>
struct engine::SerializedAs<game::MatrixRow<T>> {
    using Form = std::vector<T>;
    static Form Save(const game::MatrixRow<T>& row, const engine::SerializationContext&) {
        return row.Values();
    }
    static void Load(Form&& form, game::MatrixRow<T>& row, const engine::SerializationContext&) {
        row = game::MatrixRow<T>(form);
    }
};
