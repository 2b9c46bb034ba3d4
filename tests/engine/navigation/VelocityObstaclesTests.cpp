#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/navigation/detail/VelocityObstacles.h"

namespace engine::detail {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kMaxSpeed = 3.0f;
constexpr float kHorizon = 1.0f;
constexpr float kStep = 0.02f;

// The nearest the body comes to `other` within the horizon when it moves at `velocity`.
float NearestApproach(const Vector2& velocity, const AvoidanceNeighbour& other) {
    const Vector2 relativePosition = other.position;  // the body stands at the origin
    const Vector2 relativeVelocity = velocity - other.velocity;
    const float speed2 = glm::dot(relativeVelocity, relativeVelocity);
    float t = speed2 > 0.0f ? glm::dot(relativePosition, relativeVelocity) / speed2 : 0.0f;
    t = std::clamp(t, 0.0f, kHorizon);
    return glm::length(relativePosition - relativeVelocity * t);
}

Vector2 Avoiding(const Vector2& velocity, const Vector2& preferred,
                 const std::vector<AvoidanceNeighbour>& neighbours, AvoidanceScratch& scratch) {
    return AvoidingVelocity(Vector2(0.0f), velocity, kRadius, preferred, kMaxSpeed, neighbours, kHorizon,
                            kStep, scratch);
}

TEST(VelocityObstaclesTests, WithNothingNearThePreferredVelocityIsKeptUpToTheMaximumSpeed) {
    AvoidanceScratch scratch;
    EXPECT_EQ(Avoiding(Vector2(0.0f), Vector2(1.0f, 2.0f), {}, scratch), Vector2(1.0f, 2.0f));
    const Vector2 fast = Avoiding(Vector2(0.0f), Vector2(6.0f, 8.0f), {}, scratch);
    EXPECT_NEAR(fast.x, 1.8f, 1e-6f);
    EXPECT_NEAR(fast.y, 2.4f, 1e-6f);
    // A body far behind, walking away, changes nothing.
    const std::vector<AvoidanceNeighbour> behind{
        {Vector2(-3.5f, 0.0f), Vector2(-1.0f, 0.0f), kRadius, false}};
    EXPECT_EQ(Avoiding(Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), behind, scratch), Vector2(1.0f, 0.0f));
}

// Bodies that stand still and do not avoid leave standing still allowed, so the program always has a
// solution, which must keep clear of each of them over the horizon. Sets of 1 to 13 cover partial and
// whole blocks of constraints, and one scratch serves every set, small after big.
TEST(VelocityObstaclesTests, TheVelocityKeepsClearOfEveryStandingBodyOverTheHorizon) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    AvoidanceScratch scratch;
    int turnedAside = 0;
    for (int round = 0; round < 400; ++round) {
        const int count = 1 + round % 13;
        std::vector<AvoidanceNeighbour> neighbours;
        while (int(neighbours.size()) < count) {
            const Vector2 at(unit(random) * 3.0f + 1.5f, unit(random) * 2.5f);
            if (glm::length(at) <= 2.0f * kRadius + 0.05f) continue;  // not touching the body
            neighbours.push_back({at, Vector2(0.0f), kRadius, false});
        }
        const Vector2 preferred = Vector2(2.5f, unit(random));
        const Vector2 velocity = Avoiding(preferred, preferred, neighbours, scratch);
        ASSERT_LE(glm::length(velocity), kMaxSpeed * (1.0f + 1e-5f)) << "round " << round;
        for (std::size_t n = 0; n < neighbours.size(); ++n) {
            EXPECT_GE(NearestApproach(velocity, neighbours[n]), 2.0f * kRadius - 1e-3f)
                << "round " << round << ", neighbour " << n << " of " << count;
        }
        if (glm::length(velocity - preferred) > 1e-3f) ++turnedAside;
    }
    // The sets are crowded enough that most rounds had to turn.
    EXPECT_GT(turnedAside, 200);
}

// Two bodies walking into each other that both avoid each take half of the avoiding: together their
// velocities keep them clear over the horizon, wherever the other sits among the neighbours.
TEST(VelocityObstaclesTests, TwoAvoidingBodiesShareTheAvoidingAndKeepClearTogether) {
    AvoidanceScratch scratch;
    const Vector2 a(0.0f), b(3.0f, 0.1f), aVelocity(2.0f, 0.0f), bVelocity(-2.0f, 0.0f);
    for (std::size_t place = 0; place < 5; ++place) {
        // The others stand far behind each of the two.
        std::vector<AvoidanceNeighbour> ofA(5, {Vector2(-3.9f, 0.0f), Vector2(0.0f), kRadius, false});
        std::vector<AvoidanceNeighbour> ofB(5, {Vector2(6.9f, 0.0f), Vector2(0.0f), kRadius, false});
        ofA[place] = {b, bVelocity, kRadius, true};
        ofB[place] = {a, aVelocity, kRadius, true};
        const Vector2 newA =
            AvoidingVelocity(a, aVelocity, kRadius, aVelocity, kMaxSpeed, ofA, kHorizon, kStep, scratch);
        const Vector2 newB =
            AvoidingVelocity(b, bVelocity, kRadius, bVelocity, kMaxSpeed, ofB, kHorizon, kStep, scratch);
        EXPECT_GE(NearestApproach(newA, {b - a, newB, kRadius, true}), 2.0f * kRadius - 1e-3f)
            << "at " << place;
        // Each turned, to opposite sides, half as far as it turns from a body that does not avoid.
        EXPECT_GT(std::fabs(newA.y), 0.05f) << "at " << place;
        EXPECT_LT(newA.y * newB.y, 0.0f) << "at " << place;
        ofA[place].avoids = false;
        const Vector2 alone =
            AvoidingVelocity(a, aVelocity, kRadius, aVelocity, kMaxSpeed, ofA, kHorizon, kStep, scratch);
        EXPECT_NEAR(glm::length(newA - aVelocity), 0.5f * glm::length(alone - aVelocity), 1e-4f)
            << "at " << place;
    }
}

// A body on the same spot at the same speed gives no side to part to: the body parts along the fixed
// direction (+x), as fast as it can, wherever that body sits among the others.
TEST(VelocityObstaclesTests, ABodyOnTheSameSpotAtTheSameSpeedIsPartedFromWhereverItSits) {
    AvoidanceScratch scratch;
    for (std::size_t place = 0; place < 6; ++place) {
        std::vector<AvoidanceNeighbour> neighbours;
        for (std::size_t n = 0; n < 6; ++n) {
            // The others stand far off to the sides, walking the same way.
            neighbours.push_back(
                {Vector2(0.0f, n % 2 == 0 ? 3.5f : -3.5f), Vector2(1.0f, 0.0f), kRadius, true});
        }
        neighbours[place] = {Vector2(0.0f), Vector2(1.0f, 0.0f), kRadius, true};
        const Vector2 velocity = Avoiding(Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), neighbours, scratch);
        EXPECT_NEAR(velocity.x, kMaxSpeed, 1e-4f) << "at " << place;
        EXPECT_NEAR(velocity.y, 0.0f, 1e-4f) << "at " << place;
    }
}

// Closed in on every side by bodies rushing in, nothing keeps clear of all: the answer is still a
// velocity within the maximum speed, and it shies from the side where they are closest.
TEST(VelocityObstaclesTests, WhenNothingKeepsClearTheLeastBreachIsAVelocityWithinTheMaximumSpeed) {
    AvoidanceScratch scratch;
    std::vector<AvoidanceNeighbour> neighbours;
    for (int n = 0; n < 10; ++n) {
        const float angle = 2.0f * kPi * float(n) / 10.0f;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        const float distance = n == 0 ? 0.85f : 1.2f;
        neighbours.push_back({direction * distance, -direction * 3.0f, kRadius, false});
    }
    const Vector2 velocity = Avoiding(Vector2(0.0f), Vector2(0.0f), neighbours, scratch);
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y));
    EXPECT_LE(glm::length(velocity), kMaxSpeed * (1.0f + 1e-5f));
    EXPECT_LT(velocity.x, 0.0f);
}

// Battles replay from the avoiding velocities to the bit, on every machine: a fingerprint of the
// answers over seeded cases (no neighbours up to 13: empty, partial and whole blocks; bodies on the
// same spot at the same speed, touching, apart; avoiding or not), recorded from the
// one-neighbour-at-a-time form the grouped form replaced. Only the generator's raw words are used,
// which the standard fixes.
TEST(VelocityObstaclesTests, TheAvoidingVelocitiesOfSeededCasesAreTheSameToTheBit) {
    std::mt19937 random(2024);
    const auto coordinate = [&](float spread) {
        return float(int(random() % 2001u) - 1000) / 1000.0f * spread;
    };
    std::uint64_t fingerprint = 1469598103934665603ull;
    const auto mix = [&](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        for (int k = 0; k < 4; ++k) {
            fingerprint ^= (bits >> (8 * k)) & 0xffu;
            fingerprint *= 1099511628211ull;
        }
    };
    AvoidanceScratch scratch;
    std::vector<AvoidanceNeighbour> neighbours;
    for (int round = 0; round < 2000; ++round) {
        const int count = int(random() % 14u);
        const float spread = round % 2 == 0 ? 1.2f : 3.0f;
        const float velocityX = coordinate(2.0f);
        const float velocityY = coordinate(2.0f);
        const float preferredX = coordinate(3.0f);
        const float preferredY = coordinate(3.0f);
        const Vector2 velocity(velocityX, velocityY);
        neighbours.clear();
        for (int i = 0; i < count; ++i) {
            const unsigned kind = random() % 8u;
            AvoidanceNeighbour other;
            const float x = coordinate(spread);
            const float y = coordinate(spread);
            const float vx = coordinate(2.0f);
            const float vy = coordinate(2.0f);
            other.position = Vector2(x, y);
            other.velocity = Vector2(vx, vy);
            other.radius = kRadius;
            other.avoids = (random() & 1u) != 0;
            if (kind == 0) {  // on the same spot at the same speed
                other.position = Vector2(0.0f);
                other.velocity = velocity;
            }
            if (kind == 1) other.position = Vector2(0.5f, 0.0f);  // touching
            neighbours.push_back(other);
        }
        const Vector2 result =
            AvoidingVelocity(Vector2(0.0f), velocity, kRadius, Vector2(preferredX, preferredY), kMaxSpeed,
                             neighbours, kHorizon, kStep, scratch);
        mix(result.x);
        mix(result.y);
    }
    EXPECT_EQ(fingerprint, 0xee8ce36c150101b3ull);
}

// The same bits whether the neighbours are handed over as they are or picked out of all the bodies by
// index: seeded crowds with bodies on one spot (moving or not, avoiding or not), sets of 0 to 13 in any
// order. A neighbour on the body's own spot is the one the crowd sets aside along x by index.
TEST(VelocityObstaclesTests, NeighboursPickedByIndexGiveTheSameVelocitiesAsNeighboursHandedOver) {
    std::mt19937 random(77);
    const auto coordinate = [&](float spread) {
        return float(int(random() % 2001u) - 1000) / 1000.0f * spread;
    };
    AvoidanceScratch scratch;
    std::size_t onSpot = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<AvoidanceNeighbour> bodies(24);
        for (std::size_t b = 0; b < bodies.size(); ++b) {
            bodies[b] = {Vector2(coordinate(2.0f), coordinate(2.0f)),
                         Vector2(coordinate(2.0f), coordinate(2.0f)), kRadius, (random() & 3u) != 0};
            // Every fourth body on the spot of one before it, at its speed or its own.
            if (b > 0 && b % 4 == 0) {
                const std::size_t twin = random() % b;
                bodies[b].position = bodies[twin].position;
                if ((random() & 1u) != 0) bodies[b].velocity = bodies[twin].velocity;
            }
        }
        const std::size_t self = random() % bodies.size();
        std::vector<int> indices;
        for (std::size_t b = 0; b < bodies.size(); ++b) {
            if (b != self) indices.push_back(int(b));
        }
        std::shuffle(indices.begin(), indices.end(), random);
        indices.resize(random() % 14u);
        std::vector<AvoidanceNeighbour> handed;
        for (const int j : indices) {
            AvoidanceNeighbour other = bodies[std::size_t(j)];
            if (other.position == bodies[self].position) {
                other.position.x += std::size_t(j) < self ? -1e-3f : 1e-3f;
                ++onSpot;
            }
            handed.push_back(other);
        }
        const Vector2 preferred(coordinate(3.0f), coordinate(3.0f));
        const Vector2 expected = AvoidingVelocity(bodies[self].position, bodies[self].velocity, kRadius,
                                                  preferred, kMaxSpeed, handed, kHorizon, kStep, scratch);
        const Vector2 picked =
            AvoidingVelocity(bodies, self, preferred, kMaxSpeed, indices, kHorizon, kStep, scratch);
        EXPECT_EQ(std::memcmp(&expected, &picked, sizeof(Vector2)), 0)
            << "round " << round << ": " << expected.x << ", " << expected.y << " handed over, " << picked.x
            << ", " << picked.y << " picked";
    }
    EXPECT_GT(onSpot, 50u) << "the rounds have bodies on one spot";
}

// Two bodies on one spot at one speed, each picking the other by index, part to opposite sides.
TEST(VelocityObstaclesTests, TwoBodiesOnOneSpotPickedByIndexPartToOppositeSides) {
    AvoidanceScratch scratch;
    const std::vector<AvoidanceNeighbour> bodies = {
        {Vector2(1.0f, 2.0f), Vector2(0.0f, 1.0f), kRadius, true},
        {Vector2(1.0f, 2.0f), Vector2(0.0f, 1.0f), kRadius, true}};
    const std::vector<int> first = {1}, second = {0};
    const Vector2 a =
        AvoidingVelocity(bodies, 0, Vector2(0.0f, 1.0f), kMaxSpeed, first, kHorizon, kStep, scratch);
    const Vector2 b =
        AvoidingVelocity(bodies, 1, Vector2(0.0f, 1.0f), kMaxSpeed, second, kHorizon, kStep, scratch);
    EXPECT_LT(a.x, -0.1f);
    EXPECT_GT(b.x, 0.1f);
}

}  // namespace
}  // namespace engine::detail
