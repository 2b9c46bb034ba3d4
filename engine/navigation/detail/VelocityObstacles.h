#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

// Reciprocal velocity obstacles on the ground plane: each neighbour rules out the half-plane of
// velocities that would bring the two bodies into contact within the time horizon (each side taking
// half of the avoiding, or all of it against a body that does not avoid), and a small linear
// program picks the allowed velocity nearest to the preferred one. Positions and velocities are
// (x, z) pairs.
namespace engine::detail {

struct AvoidanceNeighbour {
    Vector2 position{0.0f};
    Vector2 velocity{0.0f};
    float radius = 0.0f;
    // Whether the neighbour avoids too (and so takes half of the avoiding).
    bool avoids = true;
};

// A velocity constraint: allowed velocities lie on the left of the line through `point` along
// `direction` (a unit vector).
struct VelocityLine {
    Vector2 point{0.0f};
    Vector2 direction{0.0f};
};

// Constraints side by side, one array per coordinate (with room for spare lanes past `size`).
struct VelocityLines {
    std::vector<float> pointX, pointY, directionX, directionY;
    std::size_t size = 0;
};

// Working space of AvoidingVelocity, kept between calls.
struct AvoidanceScratch {
    VelocityLines lines;
    VelocityLines projected;
};

// The velocity nearest `preferred`, at most `maxSpeed` long, on the allowed side of every line; when
// there is none, the one at most `maxSpeed` long whose largest breach (how far it lies past a line) is
// the least.
Vector2 SolveVelocity(std::span<const VelocityLine> lines, const Vector2& preferred, float maxSpeed,
                      AvoidanceScratch& scratch);

// The velocity nearest `preferred`, at most `maxSpeed` long, that keeps the body (position,
// velocity, radius) clear of the neighbours for `timeHorizon` seconds; when no velocity does, the
// one that breaks the constraints least. `timeStep` is the step the velocity is used for.
Vector2 AvoidingVelocity(const Vector2& position, const Vector2& velocity, float radius,
                         const Vector2& preferred, float maxSpeed,
                         std::span<const AvoidanceNeighbour> neighbours, float timeHorizon, float timeStep,
                         AvoidanceScratch& scratch);

// The same for body `self` of `bodies` (its position, velocity and radius) against the bodies that
// `neighbours` names by index. Two bodies on one spot part to opposite sides: a neighbour standing
// where the body does is taken as standing 1e-3 aside along x, toward -x when its index is the lower.
Vector2 AvoidingVelocity(std::span<const AvoidanceNeighbour> bodies, std::size_t self,
                         const Vector2& preferred, float maxSpeed, std::span<const int> neighbours,
                         float timeHorizon, float timeStep, AvoidanceScratch& scratch);

}  // namespace engine::detail
