/*
 * Checks a grid whose storage and enumeration run in different directions: the outer list has one
 * entry per x, holding the cells of each y, while iteration goes through every x of y 0 before y
 * 1. The tests write through operator(), read back by iterating, and compare with the stored rows
 * and the JSON. Indexes out of range are expected to throw, and rows passed in stay shared with
 * the caller.
 */
#include "game/Utils/Matrix.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Json.h"

namespace game {

class MatrixTestsGrid : public Matrix<int> {
public:
    MatrixTestsGrid() = default;
    MatrixTestsGrid(int width, int height, int value) : Matrix<int>(width, height, value) {}
    explicit MatrixTestsGrid(std::vector<Row> rows) : Matrix<int>(std::move(rows)) {}
};

std::vector<int> MatrixTestsCells(const MatrixTestsGrid& grid) {
    std::vector<int> cells;
    for (const int value : grid) cells.push_back(value);
    return cells;
}

TEST(MatrixTests, CellsEnumerateRowByRowOfY) {
    MatrixTestsGrid grid(3, 2, -1);
    EXPECT_EQ(grid.Count(), 6);
    EXPECT_EQ(grid.Rows().size(), 3u);
    EXPECT_EQ(grid.Rows()[0]->Count(), 2);
    for (int y = 0; y < 2; ++y) {
        // Each cell gets its own place in the enumeration: with a width of 3, the cell at x 1, y 1
        // gets 1 * 3 + 1 = 4.
        for (int x = 0; x < 3; ++x) grid(x, y) = y * 3 + x;
    }
    EXPECT_EQ(MatrixTestsCells(grid), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    grid(1, 0) = 100;
    EXPECT_EQ(MatrixTestsCells(grid)[1], 100);
    grid(2, 1) = 200;
    EXPECT_EQ(MatrixTestsCells(grid).back(), 200);
}

TEST(MatrixTests, CellsOutsideTheGridThrow) {
    MatrixTestsGrid grid(3, 2, 0);
    EXPECT_THROW(grid(3, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(grid(0, 2), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(grid(-1, 0), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(MatrixTestsCells(grid), std::vector<int>(6, 0));
}

TEST(MatrixTests, EmptyGridsEnumerateNothing) {
    EXPECT_TRUE(MatrixTestsCells(MatrixTestsGrid(0, 5, 1)).empty());
    EXPECT_TRUE(MatrixTestsCells(MatrixTestsGrid(4, 0, 1)).empty());
    EXPECT_EQ(MatrixTestsGrid(4, 0, 1).Count(), 0);
    EXPECT_EQ(MatrixTestsGrid().Count(), 0);
}

TEST(MatrixTests, RowsAreSharedWithTheCaller) {
    auto row0 = std::make_shared<Matrix<int>::MatrixRow>(std::vector<int>{1, 2});
    auto row1 = std::make_shared<Matrix<int>::MatrixRow>(std::vector<int>{3, 4});
    MatrixTestsGrid grid(std::vector<Matrix<int>::Row>{row0, row1});
    EXPECT_EQ(grid.Count(), 4);
    grid(1, 0) = 30;
    EXPECT_EQ((*row1)[0], 30);
    // row0 is x 0 and row1 is x 1, so y 0 gives 1 and 30, then y 1 gives 2 and 4.
    EXPECT_EQ(MatrixTestsCells(grid), (std::vector<int>{1, 30, 2, 4}));
    EXPECT_THROW((*row0)[2], engine::ArgumentOutOfRangeException);
}

TEST(MatrixTests, JsonHoldsTheRowsAsBareArrays) {
    MatrixTestsGrid grid(3, 2, -1);
    grid(2, 1) = 7;
    const std::string json = engine::ToJson(grid);
    // One inner array per x: the 7 at x 2, y 1 is the second item of the third array.
    EXPECT_EQ(json, R"({"_values":[[-1,-1],[-1,-1],[-1,7]]})");
    const auto read = engine::FromJson<MatrixTestsGrid>(json);
    EXPECT_EQ(read.Count(), 6);
    EXPECT_EQ(MatrixTestsCells(read), MatrixTestsCells(grid));
    EXPECT_EQ(read(2, 1), 7);
}

}  // namespace game
