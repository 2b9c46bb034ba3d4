#include "engine/navigation/detail/VelocityObstacles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/navigation/detail/FloatLanes.h"

namespace engine::detail {
namespace {

constexpr float kEpsilon = 1e-5f;

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Line `index` of `lines`.
VelocityLine LineAt(const VelocityLines& lines, std::size_t index) {
    return {Vector2(lines.pointX[index], lines.pointY[index]),
            Vector2(lines.directionX[index], lines.directionY[index])};
}

void SetLine(VelocityLines& lines, std::size_t index, const VelocityLine& line) {
    lines.pointX[index] = line.point.x;
    lines.pointY[index] = line.point.y;
    lines.directionX[index] = line.direction.x;
    lines.directionY[index] = line.direction.y;
}

// Empties `lines` and makes room for `count` and a whole block of lanes past them. The spare lanes
// hold whatever was there (numbers or not): every lane past the lines in use is masked out.
// Growing is rare (the scratch is kept): out of line, so that the check inlines.
[[gnu::noinline]] void Grow(VelocityLines& lines, std::size_t room) {
    for (std::vector<float>* values : {&lines.pointX, &lines.pointY, &lines.directionX, &lines.directionY}) {
        values->resize(room, 0.0f);
    }
}

void Reset(VelocityLines& lines, std::size_t count) {
    const std::size_t room = (count + kLanes - 1) / kLanes * kLanes + kLanes;
    if (lines.pointX.size() < room) Grow(lines, room);
    lines.size = 0;
}

Lanes Load(const std::vector<float>& values, std::size_t first) {
    Lanes lanes;
    std::memcpy(&lanes, values.data() + first, sizeof(lanes));
    return lanes;
}

// The lanes of lines first, first + 1, ...
Lanes LaneIndices(std::size_t first) {
    static_assert(kLanes == 4);
    return Splat(float(first)) + Lanes{0.0f, 1.0f, 2.0f, 3.0f};
}

// What every constraint of one body is worked out from.
struct ConstraintFrame {
    Vector2 position;
    Vector2 velocity;
    float radius;
    float inverseHorizon;
    float inverseStep;
};

// The constraint of a neighbour touching the body at the same speed (no way apart to follow): the
// two part along a fixed direction, away from the other's side, within this step.
VelocityLine StillConstraintOf(const ConstraintFrame& frame, const AvoidanceNeighbour& other) {
    const Vector2 relativePosition = other.position - frame.position;
    const float combined = frame.radius + other.radius;
    const float apart = std::sqrt(glm::dot(relativePosition, relativePosition));
    const Vector2 unit = apart > kEpsilon ? -relativePosition / apart : Vector2(1.0f, 0.0f);
    VelocityLine line;
    line.direction = Vector2(unit.y, -unit.x);
    const float push = combined * frame.inverseStep;
    const Vector2 change = push * unit;
    line.point = frame.velocity + (other.avoids ? 0.5f : 1.0f) * change;
    return line;
}

// A block of kLanes neighbours, one lane each.
struct NeighbourLanes {
    Lanes x, y, velocityX, velocityY, radius, share;

    AvoidanceNeighbour At(std::size_t lane) const {
        return {Vector2(x[lane], y[lane]), Vector2(velocityX[lane], velocityY[lane]), radius[lane],
                share[lane] == 0.5f};
    }
};

// Neighbours at(first), at(first + 1), ... side by side; lanes past `count` repeat the last.
template <class At>
NeighbourLanes LoadBlock(const At& at, std::size_t first, std::size_t count) {
    // Lanes are put together whole, in registers: lane by lane through memory stalls each load.
    const std::size_t last = count - 1;
    const AvoidanceNeighbour& n0 = at(first);
    const AvoidanceNeighbour& n1 = at(std::min(first + 1, last));
    const AvoidanceNeighbour& n2 = at(std::min(first + 2, last));
    const AvoidanceNeighbour& n3 = at(std::min(first + 3, last));
    static_assert(kLanes == 4);
    const auto shareOf = [](const AvoidanceNeighbour& other) { return other.avoids ? 0.5f : 1.0f; };
    return {Lanes{n0.position.x, n1.position.x, n2.position.x, n3.position.x},
            Lanes{n0.position.y, n1.position.y, n2.position.y, n3.position.y},
            Lanes{n0.velocity.x, n1.velocity.x, n2.velocity.x, n3.velocity.x},
            Lanes{n0.velocity.y, n1.velocity.y, n2.velocity.y, n3.velocity.y},
            Lanes{n0.radius, n1.radius, n2.radius, n3.radius},
            Lanes{shareOf(n0), shareOf(n1), shareOf(n2), shareOf(n3)}};
}

// Constraints are worked out kLanes neighbours at a time, each lane doing the same operations in
// the same order as one neighbour alone would (no operation is fused or reordered), so that a lane's
// line is the same to the bit as the one-at-a-time form gives: every branch is taken by all lanes and
// the lanes pick their own.
// The constraints of the block of neighbours first.. (of `count` in all) into lines first.. of `out`;
// lanes past `count` are dropped by the caller.
// Inlined, so that the block stays in registers from its loading on.
[[gnu::always_inline]] inline void ConstraintsOfBlock(const ConstraintFrame& frame,
                                                      const NeighbourLanes& other, std::size_t first,
                                                      std::size_t count, VelocityLines& out) {
    const Lanes rpX = other.x - frame.position.x, rpY = other.y - frame.position.y;
    const Lanes rvX = frame.velocity.x - other.velocityX, rvY = frame.velocity.y - other.velocityY;
    const Lanes distance2 = rpX * rpX + rpY * rpY;
    const Lanes combined = frame.radius + other.radius;
    const Lanes combined2 = combined * combined;
    const LaneMask apart = distance2 > combined2;
    // Apart, the cut-off circle scales by the horizon; touching, the step.
    const Lanes inverse = Select(apart, Splat(frame.inverseHorizon), Splat(frame.inverseStep));
    const Lanes wX = rvX - inverse * rpX, wY = rvY - inverse * rpY;
    const Lanes w2 = wX * wX + wY * wY;
    const Lanes toward = wX * rpX + wY * rpY;
    const LaneMask cutOff = apart & (toward < 0.0f) & (toward * toward > combined2 * w2);
    const LaneMask onLeg = apart & ~cutOff;
    // Each way out is worked out only when a lane takes it (the lanes that do get the same bits).
    const unsigned legBits = LaneBits(onLeg);
    Lanes directionX, directionY, changeX, changeY;
    LaneMask still{};
    if (legBits != 0) {
        // Leaving across a leg.
        const Lanes leg = Sqrt(distance2 - combined2);
        const LaneMask left = (rpX * wY - rpY * wX) > 0.0f;
        // The right leg's direction is the negated one over distance2, as the one-at-a-time form has it.
        directionX = Select(left, rpX * leg - rpY * combined, -(rpX * leg + rpY * combined)) / distance2;
        directionY = Select(left, rpX * combined + rpY * leg, -(-rpX * combined + rpY * leg)) / distance2;
        const Lanes alongLeg = rvX * directionX + rvY * directionY;
        changeX = alongLeg * directionX - rvX;
        changeY = alongLeg * directionY - rvY;
    }
    if (legBits != (1u << kLanes) - 1) {
        // Leaving across the circle (or apart when touching): along w.
        const Lanes wLength = Sqrt(w2);
        const Lanes unitX = wX / wLength, unitY = wY / wLength;
        const Lanes alongW = combined * inverse - wLength;
        if (legBits != 0) {
            directionX = Select(onLeg, directionX, unitY);
            directionY = Select(onLeg, directionY, -unitX);
            changeX = Select(onLeg, changeX, alongW * unitX);
            changeY = Select(onLeg, changeY, alongW * unitY);
        } else {
            directionX = unitY;
            directionY = -unitX;
            changeX = alongW * unitX;
            changeY = alongW * unitY;
        }
        // Touching at the same speed: parted along a fixed direction instead.
        still = ~apart & ~(wLength > kEpsilon);
    }
    const Lanes pointX = frame.velocity.x + other.share * changeX,
                pointY = frame.velocity.y + other.share * changeY;
    std::memcpy(out.pointX.data() + first, &pointX, sizeof(pointX));
    std::memcpy(out.pointY.data() + first, &pointY, sizeof(pointY));
    std::memcpy(out.directionX.data() + first, &directionX, sizeof(directionX));
    std::memcpy(out.directionY.data() + first, &directionY, sizeof(directionY));
    if (!Any(still)) return;
    for (std::size_t l = 0; l < kLanes && first + l < count; ++l) {
        if (still[l] != 0) SetLine(out, first + l, StillConstraintOf(frame, other.At(l)));
    }
}

// The best velocity on line `index` within the speed circle that keeps the constraints before it:
// along the line toward `target`, or as far as possible along `target` when `directional`.
bool SolveOnLine(const VelocityLines& lines, std::size_t index, float radius, const Vector2& target,
                 bool directional, Vector2& result) {
    const VelocityLine line = LineAt(lines, index);
    const float along = glm::dot(line.point, line.direction);
    const float discriminant = along * along + radius * radius - glm::dot(line.point, line.point);
    if (discriminant < 0.0f) return false;  // the speed circle lies wholly past the line
    const float root = std::sqrt(discriminant);
    float left = -along - root;
    float right = -along + root;
    for (std::size_t i = 0; i < index; ++i) {
        const VelocityLine other = LineAt(lines, i);
        const float denominator = Cross(line.direction, other.direction);
        const float numerator = Cross(other.direction, line.point - other.point);
        if (std::fabs(denominator) <= kEpsilon) {
            if (numerator < 0.0f) return false;  // parallel and wholly ruled out
            continue;
        }
        const float t = numerator / denominator;
        if (denominator >= 0.0f) {
            right = std::min(right, t);
        } else {
            left = std::max(left, t);
        }
        if (left > right) return false;
    }
    if (directional) {
        result = line.point + line.direction * (glm::dot(target, line.direction) > 0.0f ? right : left);
    } else {
        const float t = std::clamp(glm::dot(line.direction, target - line.point), left, right);
        result = line.point + line.direction * t;
    }
    return true;
}

// Meets every constraint in turn; returns the index of the first it could not meet (lines.size when
// all are met), `result` then holding the best velocity for the ones before.
std::size_t SolvePlane(const VelocityLines& lines, float radius, const Vector2& target, bool directional,
                       Vector2& result) {
    if (directional) {
        result = target * radius;
    } else if (glm::dot(target, target) > radius * radius) {
        result = glm::normalize(target) * radius;
    } else {
        result = target;
    }
    // A line is broken when Cross(direction, point - result) > 0. The lines are tested kLanes at a time,
    // each lane as one line alone would be: the search jumps to the first one broken, whose solving moves
    // the result, and tests on from the line after it.
    for (std::size_t first = 0; first < lines.size;) {
        const Lanes pointX = Load(lines.pointX, first), pointY = Load(lines.pointY, first);
        const Lanes directionX = Load(lines.directionX, first), directionY = Load(lines.directionY, first);
        const Lanes cross = directionX * (pointY - result.y) - directionY * (pointX - result.x);
        const std::size_t inUse = std::min(kLanes, lines.size - first);
        const unsigned broken = LaneBits(cross > 0.0f) & ((1u << inUse) - 1u);
        if (broken == 0) {
            first += kLanes;
            continue;
        }
        const std::size_t i = first + std::size_t(__builtin_ctz(broken));
        const Vector2 before = result;
        if (!SolveOnLine(lines, i, radius, target, directional, result)) {
            result = before;
            return i;
        }
        first = i + 1;
    }
    return lines.size;
}

// When the constraints leave no velocity: the one that minimises the largest breach, from line
// `failed` on. Each breached line's program is over the lines between it and each line before it,
// worked out kLanes at a time and kept in their order.
void SolveLeastBreach(const VelocityLines& lines, std::size_t failed, float radius, VelocityLines& projected,
                      Vector2& result) {
    float breach = 0.0f;
    for (std::size_t i = failed; i < lines.size; ++i) {
        const VelocityLine line = LineAt(lines, i);
        if (Cross(line.direction, line.point - result) <= breach) continue;
        projected.size = 0;
        const Lanes end = Splat(float(i));
        for (std::size_t first = 0; first < i; first += kLanes) {
            const Lanes directionX = Load(lines.directionX, first),
                        directionY = Load(lines.directionY, first);
            const Lanes pointX = Load(lines.pointX, first), pointY = Load(lines.pointY, first);
            const Lanes determinant = line.direction.x * directionY - line.direction.y * directionX;
            const LaneMask parallel = (determinant <= kEpsilon) & (determinant >= -kEpsilon);
            // Parallel and facing the same side: nothing between them.
            const LaneMask sameSide =
                parallel & ((line.direction.x * directionX + line.direction.y * directionY) > 0.0f);
            const Lanes cut =
                (directionX * (line.point.y - pointY) - directionY * (line.point.x - pointX)) / determinant;
            const Lanes betweenX = directionX - line.direction.x, betweenY = directionY - line.direction.y;
            const Lanes length = Sqrt(betweenX * betweenX + betweenY * betweenY);
            const LaneMask keep = (LaneIndices(first) < end) & ~sameSide & ~(length <= kEpsilon);
            if (!Any(keep)) continue;
            const Lanes atX =
                Select(parallel, 0.5f * (line.point.x + pointX), line.point.x + line.direction.x * cut);
            const Lanes atY =
                Select(parallel, 0.5f * (line.point.y + pointY), line.point.y + line.direction.y * cut);
            const Lanes towardX = betweenX / length, towardY = betweenY / length;
            for (std::size_t l = 0; l < kLanes; ++l) {
                if (keep[l] == 0) continue;
                SetLine(projected, projected.size++,
                        {Vector2(atX[l], atY[l]), Vector2(towardX[l], towardY[l])});
            }
        }
        const Vector2 before = result;
        const Vector2 away(-line.direction.y, line.direction.x);
        if (SolvePlane(projected, radius, away, true, result) < projected.size) result = before;
        breach = Cross(line.direction, line.point - result);
    }
}

// The velocity of SolveVelocity for the lines of scratch.lines (scratch.projected with room for as
// many).
Vector2 SolveLines(const Vector2& preferred, float maxSpeed, AvoidanceScratch& scratch) {
    Vector2 result;
    const std::size_t failed = SolvePlane(scratch.lines, maxSpeed, preferred, false, result);
    if (failed < scratch.lines.size)
        SolveLeastBreach(scratch.lines, failed, maxSpeed, scratch.projected, result);
    return result;
}

// The velocity of AvoidingVelocity, with neighbour k's block loaded by load(first) (lanes past `count`
// repeating the last).
template <class Load>
Vector2 SolveAvoiding(const ConstraintFrame& frame, const Vector2& preferred, float maxSpeed,
                      std::size_t count, const Load& load, AvoidanceScratch& scratch) {
    VelocityLines& lines = scratch.lines;
    Reset(lines, count);
    Reset(scratch.projected, count);
    for (std::size_t first = 0; first < count; first += kLanes) {
        ConstraintsOfBlock(frame, load(first), first, count, lines);
    }
    lines.size = count;
    return SolveLines(preferred, maxSpeed, scratch);
}

}  // namespace

Vector2 SolveVelocity(std::span<const VelocityLine> lines, const Vector2& preferred, float maxSpeed,
                      AvoidanceScratch& scratch) {
    Reset(scratch.lines, lines.size());
    Reset(scratch.projected, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) SetLine(scratch.lines, i, lines[i]);
    scratch.lines.size = lines.size();
    return SolveLines(preferred, maxSpeed, scratch);
}

Vector2 AvoidingVelocity(const Vector2& position, const Vector2& velocity, float radius,
                         const Vector2& preferred, float maxSpeed,
                         std::span<const AvoidanceNeighbour> neighbours, float timeHorizon, float timeStep,
                         AvoidanceScratch& scratch) {
    const ConstraintFrame frame{position, velocity, radius, 1.0f / timeHorizon, 1.0f / timeStep};
    const auto at = [&](std::size_t k) -> const AvoidanceNeighbour& { return neighbours[k]; };
    return SolveAvoiding(
        frame, preferred, maxSpeed, neighbours.size(),
        [&](std::size_t first) { return LoadBlock(at, first, neighbours.size()); }, scratch);
}

Vector2 AvoidingVelocity(std::span<const AvoidanceNeighbour> bodies, std::size_t self,
                         const Vector2& preferred, float maxSpeed, std::span<const int> neighbours,
                         float timeHorizon, float timeStep, AvoidanceScratch& scratch) {
    const AvoidanceNeighbour& body = bodies[self];
    const ConstraintFrame frame{body.position, body.velocity, body.radius, 1.0f / timeHorizon,
                                1.0f / timeStep};
    const auto at = [&](std::size_t k) -> const AvoidanceNeighbour& {
        return bodies[std::size_t(neighbours[k])];
    };
    const auto load = [&](std::size_t first) {
        NeighbourLanes block = LoadBlock(at, first, neighbours.size());
        const Lanes dX = block.x - body.position.x, dY = block.y - body.position.y;
        const LaneMask onSpot = (dX * dX + dY * dY) < 1e-12f;
        if (Any(onSpot)) {
            static_assert(kLanes == 4);
            const std::size_t last = neighbours.size() - 1;
            const auto side = [&](std::size_t k) {
                return std::size_t(neighbours[std::min(k, last)]) < self ? -1e-3f : 1e-3f;
            };
            const Lanes aside{side(first), side(first + 1), side(first + 2), side(first + 3)};
            block.x = Select(onSpot, body.position.x + aside, block.x);
            block.y = Select(onSpot, Splat(body.position.y + 0.0f), block.y);
        }
        return block;
    };
    return SolveAvoiding(frame, preferred, maxSpeed, neighbours.size(), load, scratch);
}

}  // namespace engine::detail
