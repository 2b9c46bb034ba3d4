#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Utils/Matrix.h"

namespace game {

// A raffle field: FieldWidth x FieldHeight cells (x, y); -1 is a closed cell, any other value the index
// of the reward the cell gave.
class RaffleFieldState final : public Matrix<std::int32_t> {
public:
    static constexpr std::int32_t Closed = -1;

    RaffleFieldState() = default;
    // Every cell closed.
    RaffleFieldState(std::int32_t width, std::int32_t height) : Matrix(width, height, Closed) {}
    // A deep copy: no row is shared with `other`.
    RaffleFieldState(const RaffleFieldState& other) : Matrix() { CopyFrom(other); }
    RaffleFieldState& operator=(const RaffleFieldState& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    RaffleFieldState(RaffleFieldState&&) noexcept = default;
    RaffleFieldState& operator=(RaffleFieldState&&) noexcept = default;
    ~RaffleFieldState() = default;

private:
    void CopyFrom(const RaffleFieldState& other) {
        _values.clear();
        for (const Row& row : other._values)
            _values.push_back(row ? std::make_shared<MatrixRow>(*row) : Row());
    }
};

// The raffle's progress in the current event: cells opened by hand, closed cells of the current field,
// fields completed, the next super reward's index and the field (none until the raffle makes it).
struct RaffleState {
    std::int32_t TotalTries = 0;
    std::int32_t FieldNotOpenedItemsCount = 0;
    std::int32_t FieldCount = 0;
    std::int32_t NextSuperRewardIndex = 0;
    std::optional<RaffleFieldState> FieldState;

    template <class V>
    void Visit(V& v) {
        v("TotalTries", TotalTries);
        v("FieldNotOpenedItemsCount", FieldNotOpenedItemsCount);
        v("FieldCount", FieldCount);
        v("NextSuperRewardIndex", NextSuperRewardIndex);
        v("FieldState", FieldState);
    }
};

}  // namespace game
