#include "engine/navigation/detail/VelocityObstacles.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

constexpr float kEpsilon = 1e-5f;

float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

// Whether `v` breaks the constraint of `line`.
bool Breaks(const VelocityLine& line, const Vector2& v) {
    return Cross(line.direction, line.point - v) > 0.0f;
}

// The best velocity on line `index` within the speed circle that keeps the constraints before it:
// along the line toward `target`, or as far as possible along `target` when `directional`.
bool SolveOnLine(std::span<const VelocityLine> lines, std::size_t index, float radius, const Vector2& target,
                 bool directional, Vector2& result) {
    const VelocityLine& line = lines[index];
    const float along = glm::dot(line.point, line.direction);
    const float discriminant = along * along + radius * radius - glm::dot(line.point, line.point);
    if (discriminant < 0.0f) return false;  // the speed circle lies wholly past the line
    const float root = std::sqrt(discriminant);
    float left = -along - root;
    float right = -along + root;
    for (std::size_t i = 0; i < index; ++i) {
        const float denominator = Cross(line.direction, lines[i].direction);
        const float numerator = Cross(lines[i].direction, line.point - lines[i].point);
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

// Meets every constraint in turn; returns the index of the first it could not meet (lines.size() when
// all are met), `result` then holding the best velocity for the ones before.
std::size_t SolvePlane(std::span<const VelocityLine> lines, float radius, const Vector2& target,
                       bool directional, Vector2& result) {
    if (directional) {
        result = target * radius;
    } else if (glm::dot(target, target) > radius * radius) {
        result = glm::normalize(target) * radius;
    } else {
        result = target;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Breaks(lines[i], result)) continue;
        const Vector2 before = result;
        if (!SolveOnLine(lines, i, radius, target, directional, result)) {
            result = before;
            return i;
        }
    }
    return lines.size();
}

// When the constraints leave no velocity: the one that minimises the largest breach, from line
// `failed` on.
void SolveLeastBreach(std::span<const VelocityLine> lines, std::size_t failed, float radius,
                      std::vector<VelocityLine>& projected, Vector2& result) {
    float breach = 0.0f;
    for (std::size_t i = failed; i < lines.size(); ++i) {
        if (Cross(lines[i].direction, lines[i].point - result) <= breach) continue;
        projected.clear();
        for (std::size_t j = 0; j < i; ++j) {
            VelocityLine line;
            const float determinant = Cross(lines[i].direction, lines[j].direction);
            if (std::fabs(determinant) <= kEpsilon) {
                if (glm::dot(lines[i].direction, lines[j].direction) > 0.0f) continue;  // same side
                line.point = 0.5f * (lines[i].point + lines[j].point);
            } else {
                line.point = lines[i].point +
                             lines[i].direction *
                                 (Cross(lines[j].direction, lines[i].point - lines[j].point) / determinant);
            }
            const Vector2 between = lines[j].direction - lines[i].direction;
            const float length = glm::length(between);
            if (length <= kEpsilon) continue;
            line.direction = between / length;
            projected.push_back(line);
        }
        const Vector2 before = result;
        const Vector2 away(-lines[i].direction.y, lines[i].direction.x);
        if (SolvePlane(projected, radius, away, true, result) < projected.size()) result = before;
        breach = Cross(lines[i].direction, lines[i].point - result);
    }
}

}  // namespace

Vector2 AvoidingVelocity(const Vector2& position, const Vector2& velocity, float radius,
                         const Vector2& preferred, float maxSpeed,
                         std::span<const AvoidanceNeighbour> neighbours, float timeHorizon, float timeStep,
                         AvoidanceScratch& scratch) {
    std::vector<VelocityLine>& lines = scratch.lines;
    lines.clear();
    const float inverseHorizon = 1.0f / timeHorizon;
    for (const AvoidanceNeighbour& other : neighbours) {
        const Vector2 relativePosition = other.position - position;
        const Vector2 relativeVelocity = velocity - other.velocity;
        const float distance2 = glm::dot(relativePosition, relativePosition);
        const float combined = radius + other.radius;
        const float combined2 = combined * combined;
        VelocityLine line;
        Vector2 change;
        if (distance2 > combined2) {
            // Apart: the obstacle is a truncated cone; leave it across its cut-off circle or a leg.
            const Vector2 w = relativeVelocity - inverseHorizon * relativePosition;
            const float w2 = glm::dot(w, w);
            const float toward = glm::dot(w, relativePosition);
            if (toward < 0.0f && toward * toward > combined2 * w2) {
                const float wLength = std::sqrt(w2);
                const Vector2 unit = w / wLength;
                line.direction = Vector2(unit.y, -unit.x);
                change = (combined * inverseHorizon - wLength) * unit;
            } else {
                const float leg = std::sqrt(distance2 - combined2);
                if (Cross(relativePosition, w) > 0.0f) {
                    line.direction = Vector2(relativePosition.x * leg - relativePosition.y * combined,
                                             relativePosition.x * combined + relativePosition.y * leg) /
                                     distance2;
                } else {
                    line.direction = -Vector2(relativePosition.x * leg + relativePosition.y * combined,
                                              -relativePosition.x * combined + relativePosition.y * leg) /
                                     distance2;
                }
                change = glm::dot(relativeVelocity, line.direction) * line.direction - relativeVelocity;
            }
        } else {
            // Touching: get apart within this step.
            const float inverseStep = 1.0f / timeStep;
            const Vector2 w = relativeVelocity - inverseStep * relativePosition;
            float wLength = glm::length(w);
            Vector2 unit;
            if (wLength > kEpsilon) {
                unit = w / wLength;
            } else {
                // Same place and speed: part along a fixed direction, away from the other's side.
                const float apart = std::sqrt(distance2);
                unit = apart > kEpsilon ? -relativePosition / apart : Vector2(1.0f, 0.0f);
                wLength = 0.0f;
            }
            line.direction = Vector2(unit.y, -unit.x);
            change = (combined * inverseStep - wLength) * unit;
        }
        line.point = velocity + (other.avoids ? 0.5f : 1.0f) * change;
        lines.push_back(line);
    }
    Vector2 result;
    const std::size_t failed = SolvePlane(lines, maxSpeed, preferred, false, result);
    if (failed < lines.size()) SolveLeastBreach(lines, failed, maxSpeed, scratch.projected, result);
    return result;
}

}  // namespace engine::detail
