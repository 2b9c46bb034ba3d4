/*
 * Packs rectangles by trying row layouts at growing power-of-two widths and keeping the one with
 * the smallest texture. Pack checks the sizes, sorts indices rather than the sizes themselves, and
 * passes that order to Shelves once per width. Since Shelves stores each corner under the original
 * index, the result matches the caller's order although the rows are filled tallest first.
 */
#include "app/tools/SpriteSheets/SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "engine/core/Exceptions.h"

namespace app {
namespace {

// Gives 1 for values up to 1, keeps an exact power (64 stays 64) and rounds others up (65 becomes
// 128).
int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) power *= 2;
    return power;
}

// Rows of `width` in the order `order`; nothing when the rows are taller than the largest texture.
std::optional<SheetPacker::Result> Shelves(const std::vector<engine::Vector2Int>& sizes,
                                           const std::vector<std::size_t>& order, int padding, int width) {
    SheetPacker::Result result;
    result.positions.resize(sizes.size());
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t index : order) {
        const engine::Vector2Int cell = sizes[index] + 2 * padding;
        // A cell is not checked against the width alone: Pack starts at the widest cell, so one at
        // x = 0 fits.
        if (x + cell.x > width) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        result.positions[index] = {x + padding, y + padding};
        x += cell.x;
        rowHeight = std::max(rowHeight, cell.y);
    }
    const int height = NextPowerOfTwo(std::max(1, y + rowHeight));
    if (height > SheetPacker::kMaxSize) return std::nullopt;
    result.size = {width, height};
    return result;
}

}  // namespace

SheetPacker::Result SheetPacker::Pack(const std::vector<engine::Vector2Int>& sizes, int padding) {
    int widest = 1;
    for (const engine::Vector2Int& size : sizes) {
        if (size.x <= 0 || size.y <= 0 || size.x + 2 * padding > kMaxSize || size.y + 2 * padding > kMaxSize)
            throw engine::ArgumentException(
                "A sprite of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                " pixels does not fit a sheet of at most " + std::to_string(kMaxSize) + " pixels");
        widest = std::max(widest, size.x + 2 * padding);
    }
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps the rows full; equal heights stay in the order given.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });

    std::optional<Result> best;
    for (int width = NextPowerOfTwo(widest); width <= kMaxSize; width *= 2) {
        std::optional<Result> packed = Shelves(sizes, order, padding, width);
        if (!packed) continue;
        const auto area = [](const Result& r) { return static_cast<long long>(r.size.x) * r.size.y; };
        const auto side = [](const Result& r) { return std::max(r.size.x, r.size.y); };
        // Two 64x64 sprites with padding 1 make 66-pixel cells. Width 128 needs two rows, 132
        // high, so 128x256; width 256 needs one, so 256x128. Area and longer side tie, and the
        // narrower, found first, stays.
        if (!best || area(*packed) < area(*best) ||
            (area(*packed) == area(*best) && side(*packed) < side(*best)))
            best = std::move(packed);
    }
    if (!best)
        throw engine::ArgumentException(std::to_string(sizes.size()) + " sprites do not fit one sheet of " +
                                        std::to_string(kMaxSize) + "x" + std::to_string(kMaxSize) +
                                        " pixels");
    return *best;
}

}  // namespace app
