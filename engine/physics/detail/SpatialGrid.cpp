/*
 * Stores entries per ground cell in buckets, found through an open-addressed hash table of cell
 * keys. Insert lists an entry in each cell of a range and widens `_occupied`. Update and Remove
 * search only the range they are given, so they need the range used for Insert. Emptied buckets
 * stay in place and the occupied range never shrinks.
 */
#include "engine/physics/detail/SpatialGrid.h"

#include <algorithm>

namespace engine::detail {
namespace {
// Cell coordinates stay far from the int range so that range arithmetic cannot overflow.
constexpr float kCoordinateLimit = 1 << 28;
}  // namespace

// The mask replaces a modulo, which needs a power-of-two slot count; Grow keeps that by doubling.
SpatialGrid::SpatialGrid(float cellSize)
    : _cellSize(cellSize), _inverseCellSize(1.0f / cellSize), _slots(256), _mask(255) {}

int SpatialGrid::CellCoordinate(float value) const {
    // Floor, not truncation, keeps cells even across zero: with size 10, -5 falls in cell -1
    // rather than sharing cell 0.
    return int(std::clamp(std::floor(value * _inverseCellSize), -kCoordinateLimit, kCoordinateLimit));
}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Vector3& min, const Vector3& max) const {
    // A NaN has no valid conversion to int. The empty range returned instead makes Insert, Update
    // and Remove do nothing; y is not checked because the grid ignores it.
    if (!std::isfinite(min.x) || !std::isfinite(min.z) || !std::isfinite(max.x) || !std::isfinite(max.z))
        return {};
    return {CellCoordinate(min.x), CellCoordinate(min.z), CellCoordinate(max.x), CellCoordinate(max.z)};
}

void SpatialGrid::Insert(Entry entry, const CellRange& range) {
    if (range.IsEmpty()) return;
    entry.shared = range.CellCount() > 1;
    for (int z = range.minZ; z <= range.maxZ; ++z) {
        for (int x = range.minX; x <= range.maxX; ++x) {
            _buckets[std::size_t(FindOrAddBucket(Key(x, z)))].push_back(entry);
        }
    }
    // An empty range holds 0 and -1, so merging with it would wrongly pull cell 0 into the result.
    if (_occupied.IsEmpty()) {
        _occupied = range;
    } else {
        _occupied.minX = std::min(_occupied.minX, range.minX);
        _occupied.minZ = std::min(_occupied.minZ, range.minZ);
        _occupied.maxX = std::max(_occupied.maxX, range.maxX);
        _occupied.maxZ = std::max(_occupied.maxZ, range.maxZ);
    }
}

void SpatialGrid::Update(const Entry& entry, const CellRange& range) {
    if (range.IsEmpty()) return;
    for (int z = range.minZ; z <= range.maxZ; ++z) {
        for (int x = range.minX; x <= range.maxX; ++x) {
            const int bucket = FindBucket(Key(x, z));
            if (bucket < 0) continue;
            for (Entry& listed : _buckets[std::size_t(bucket)]) {
                if (listed.id != entry.id) continue;
                // The caller's `shared` is ignored, since only Insert knows it from the range.
                const bool shared = listed.shared;
                listed = entry;
                listed.shared = shared;
                break;
            }
        }
    }
}

void SpatialGrid::Remove(int id, const CellRange& range) {
    if (range.IsEmpty()) return;
    for (int z = range.minZ; z <= range.maxZ; ++z) {
        for (int x = range.minX; x <= range.maxX; ++x) {
            const int bucket = FindBucket(Key(x, z));
            if (bucket < 0) continue;
            auto& entries = _buckets[std::size_t(bucket)];
            // Order within a cell is kept: query results follow insertion order.
            auto it =
                std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
            if (it != entries.end()) entries.erase(it);
        }
    }
}

int SpatialGrid::FindOrAddBucket(std::uint64_t key) {
    std::size_t i = Hash(key) & _mask;
    // Probing ends because at least half of the slots are kept free.
    while (_slots[i].bucket >= 0) {
        if (_slots[i].key == key) return _slots[i].bucket;
        i = (i + 1) & _mask;
    }
    const int bucket = int(_buckets.size());
    _buckets.emplace_back();
    _slots[i] = {key, bucket};
    // The 129th bucket outgrows 256 slots. Growing moves slots only, so `bucket` stays valid.
    if (_buckets.size() * 2 > _slots.size()) Grow();
    return bucket;
}

void SpatialGrid::Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.size() * 2, Slot{});
    _mask = _slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.bucket < 0) continue;
        // The wider mask changes home positions, so each key is placed anew; keys are unique and
        // need no comparison.
        std::size_t i = Hash(slot.key) & _mask;
        while (_slots[i].bucket >= 0) i = (i + 1) & _mask;
        _slots[i] = slot;
    }
}

}  // namespace engine::detail
