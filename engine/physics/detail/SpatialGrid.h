#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace engine::detail {

// A uniform grid over the ground plane (x, z), unbounded: cells are hashed by their coordinates and
// made on first use. Each cell lists the colliders whose bounds touch it, in insertion order, each
// with a bounding sphere and what a query filters on first, so that queries can pass over most of
// them without looking further; queries visit only the cells their own bounds touch, so their cost
// follows what is near.
class SpatialGrid {
public:
    struct Entry {
        Vector3 center;
        float radius;
        int id;
        // The item lies in more than one cell (a query may meet it twice).
        bool shared;
        bool trigger;
        // The bounding sphere is the shape itself (a sphere collider).
        bool exact;
        Collider* collider;
        const SceneObject* object;
    };

    struct CellRange {
        int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
        bool IsEmpty() const { return maxX < minX || maxZ < minZ; }
        std::int64_t CellCount() const {
            return IsEmpty() ? 0 : std::int64_t(maxX - minX + 1) * std::int64_t(maxZ - minZ + 1);
        }
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };

    explicit SpatialGrid(float cellSize);

    float CellSize() const { return _cellSize; }
    int CellCoordinate(float value) const;
    // The cells touched by the box [min, max] (x and z); empty for bounds that are not finite.
    CellRange RangeOf(const Vector3& min, const Vector3& max) const;

    // Lists `entry` (its id, bounding sphere and filters; `shared` is set here) in the cells of `range`.
    void Insert(Entry entry, const CellRange& range);
    // Replaces what the cells of `range` list of item `entry.id` (in the same cells).
    void Update(const Entry& entry, const CellRange& range);
    void Remove(int id, const CellRange& range);
    // The items listed in cell (x, z).
    std::span<const Entry> Cell(int x, int z) const {
        const int bucket = FindBucket(Key(x, z));
        return bucket < 0 ? std::span<const Entry>() : std::span<const Entry>(_buckets[std::size_t(bucket)]);
    }
    // Every cell that has ever held an item lies in this range.
    const CellRange& Occupied() const { return _occupied; }

private:
    struct Slot {
        std::uint64_t key = 0;
        int bucket = -1;
    };

    static std::uint64_t Key(int x, int z) {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z);
    }
    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 31;
        key *= 0x9E3779B97F4A7C15ull;
        key ^= key >> 29;
        return std::size_t(key);
    }
    int FindBucket(std::uint64_t key) const {
        std::size_t i = Hash(key) & _mask;
        while (_slots[i].bucket >= 0) {
            if (_slots[i].key == key) return _slots[i].bucket;
            i = (i + 1) & _mask;
        }
        return -1;
    }
    int FindOrAddBucket(std::uint64_t key);
    void Grow();

    float _cellSize;
    float _inverseCellSize;
    std::vector<Slot> _slots;
    std::size_t _mask;
    std::vector<std::vector<Entry>> _buckets;
    CellRange _occupied;
};

}  // namespace engine::detail
