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
void Reset(VelocityLines& lines, std::size_t count) {
    const std::size_t room = (count + kLanes - 1) / kLanes * kLanes + kLanes;
    if (lines.pointX.size() < room) {
        for (std::vector<float>* values :
             {&lines.pointX, &lines.pointY, &lines.directionX, &lines.directionY}) {
            values->resize(room, 0.0f);
        }
    }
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

// Constraints are worked out kLanes neighbours at a time, each lane doing the same operations in
// the same order as one neighbour alone would (no operation is fused or reordered), so that a lane's
// line is the same to the bit as the one-at-a-time form gives: every branch is taken by all lanes and
// the lanes pick their own.
// The constraints of neighbours[first, first + kLanes) into lines first.. of `out`; lanes past the end of
// `neighbours` repeat its last and are dropped by the caller.
void ConstraintsOfBlock(const ConstraintFrame& frame, std::span<const AvoidanceNeighbour> neighbours,
                        std::size_t first, VelocityLines& out) {
    // Lanes are put together whole, in registers: lane by lane through memory stalls each load.
    const std::size_t last = neighbours.size() - 1;
    const AvoidanceNeighbour& n0 = neighbours[first];
    const AvoidanceNeighbour& n1 = neighbours[std::min(first + 1, last)];
    const AvoidanceNeighbour& n2 = neighbours[std::min(first + 2, last)];
    const AvoidanceNeighbour& n3 = neighbours[std::min(first + 3, last)];
    static_assert(kLanes == 4);
    const Lanes otherX{n0.position.x, n1.position.x, n2.position.x, n3.position.x};
    const Lanes otherY{n0.position.y, n1.position.y, n2.position.y, n3.position.y};
    const Lanes otherVX{n0.velocity.x, n1.velocity.x, n2.velocity.x, n3.velocity.x};
    const Lanes otherVY{n0.velocity.y, n1.velocity.y, n2.velocity.y, n3.velocity.y};
    const Lanes otherRadius{n0.radius, n1.radius, n2.radius, n3.radius};
    const auto shareOf = [](const AvoidanceNeighbour& other) { return other.avoids ? 0.5f : 1.0f; };
    const Lanes share{shareOf(n0), shareOf(n1), shareOf(n2), shareOf(n3)};
    const Lanes rpX = otherX - frame.position.x, rpY = otherY - frame.position.y;
    const Lanes rvX = frame.velocity.x - otherVX, rvY = frame.velocity.y - otherVY;
    const Lanes distance2 = rpX * rpX + rpY * rpY;
    const Lanes combined = frame.radius + otherRadius;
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
    const Lanes pointX = frame.velocity.x + share * changeX, pointY = frame.velocity.y + share * changeY;
    std::memcpy(out.pointX.data() + first, &pointX, sizeof(pointX));
    std::memcpy(out.pointY.data() + first, &pointY, sizeof(pointY));
    std::memcpy(out.directionX.data() + first, &directionX, sizeof(directionX));
    std::memcpy(out.directionY.data() + first, &directionY, sizeof(directionY));
    if (!Any(still)) return;
    for (std::size_t l = 0; l < kLanes && first + l < neighbours.size(); ++l) {
        if (still[l] != 0) SetLine(out, first + l, StillConstraintOf(frame, neighbours[first + l]));
    }
}

// Whether `v` breaks the constraint of `line`.
bool Breaks(const VelocityLine& line, const Vector2& v) {
    return Cross(line.direction, line.point - v) > 0.0f;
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
    for (std::size_t i = 0; i < lines.size; ++i) {
        if (!Breaks(LineAt(lines, i), result)) continue;
        const Vector2 before = result;
        if (!SolveOnLine(lines, i, radius, target, directional, result)) {
            result = before;
            return i;
        }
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

}  // namespace

Vector2 AvoidingVelocity(const Vector2& position, const Vector2& velocity, float radius,
                         const Vector2& preferred, float maxSpeed,
                         std::span<const AvoidanceNeighbour> neighbours, float timeHorizon, float timeStep,
                         AvoidanceScratch& scratch) {
    VelocityLines& lines = scratch.lines;
    Reset(lines, neighbours.size());
    Reset(scratch.projected, neighbours.size());
    const ConstraintFrame frame{position, velocity, radius, 1.0f / timeHorizon, 1.0f / timeStep};
    for (std::size_t first = 0; first < neighbours.size(); first += kLanes) {
        ConstraintsOfBlock(frame, neighbours, first, lines);
    }
    lines.size = neighbours.size();
    Vector2 result;
    const std::size_t failed = SolvePlane(lines, maxSpeed, preferred, false, result);
    if (failed < lines.size) SolveLeastBreach(lines, failed, maxSpeed, scratch.projected, result);
    return result;
}

}  // namespace engine::detail
