#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/navigation/detail/VelocityObstacles.h"

namespace engine::detail {
namespace velocity_solve_tests {

constexpr float kMaxSpeed = 3.0f;

// The answers worked out again the slow way, in double, by trying every place an answer can lie: the
// preferred velocity, its nearest on each line and on the speed circle, where two lines cross and where
// a line meets the circle for the nearest allowed velocity; for the least breach, each line's own best,
// where two lines' breaches are equal on the circle and where three lines' are equal.
struct Point {
    double x = 0, y = 0;
};

struct Reference {
    // The lines' directions are unit only to a float's precision, so a point worked out on a line or
    // the circle lies on it only to about that.
    static constexpr double kSlack = 1e-6;

    struct Line {
        Point point, direction;
        // Its breach at v: how far v lies past it, on the ruled-out side (negative where allowed).
        double Breach(const Point& v) const {
            return direction.x * (point.y - v.y) - direction.y * (point.x - v.x);
        }
    };

    explicit Reference(const std::vector<VelocityLine>& of, double limit) : radius(limit) {
        for (const VelocityLine& line : of) {
            lines.push_back({{line.point.x, line.point.y}, {line.direction.x, line.direction.y}});
        }
    }

    double LargestBreach(const Point& v) const {
        double largest = -std::numeric_limits<double>::infinity();
        for (const Line& line : lines) largest = std::max(largest, line.Breach(v));
        return largest;
    }
    bool Within(const Point& v, double slack) const { return std::hypot(v.x, v.y) <= radius + slack; }

    // The points where the line meets the speed circle.
    std::vector<Point> OnCircle(const Line& line) const {
        const double along = line.point.x * line.direction.x + line.point.y * line.direction.y;
        const double discriminant =
            along * along + radius * radius - (line.point.x * line.point.x + line.point.y * line.point.y);
        if (discriminant < 0) return {};
        const double root = std::sqrt(discriminant);
        std::vector<Point> points;
        for (const double t : {-along - root, -along + root}) {
            points.push_back({line.point.x + t * line.direction.x, line.point.y + t * line.direction.y});
        }
        return points;
    }

    // The allowed velocity nearest `preferred`, if any velocity is allowed.
    bool Nearest(const Point& preferred, Point& best) const {
        std::vector<Point> candidates{preferred};
        const double length = std::hypot(preferred.x, preferred.y);
        if (length > 0) candidates.push_back({preferred.x / length * radius, preferred.y / length * radius});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& a = lines[i];
            const double t =
                (preferred.x - a.point.x) * a.direction.x + (preferred.y - a.point.y) * a.direction.y;
            candidates.push_back({a.point.x + t * a.direction.x, a.point.y + t * a.direction.y});
            for (const Point& p : OnCircle(a)) candidates.push_back(p);
            for (std::size_t j = 0; j < i; ++j) {
                Point crossing;
                if (Crossing(a, lines[j], crossing)) candidates.push_back(crossing);
            }
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (const Point& p : candidates) {
            if (!Within(p, kSlack) || LargestBreach(p) > kSlack) continue;
            const double distance = std::hypot(p.x - preferred.x, p.y - preferred.y);
            if (distance < nearest) {
                nearest = distance;
                best = p;
            }
        }
        return nearest < std::numeric_limits<double>::infinity();
    }

    // The least largest breach over the velocities within the speed circle.
    double LeastBreach() const {
        std::vector<Point> candidates;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& a = lines[i];
            candidates.push_back({-a.direction.y * radius, a.direction.x * radius});
            for (std::size_t j = 0; j < i; ++j) {
                // Where the two breaches are equal: a line of its own.
                const Line& b = lines[j];
                Line equal;
                const double nx = -a.direction.y + b.direction.y, ny = a.direction.x - b.direction.x;
                const double norm = std::hypot(nx, ny);
                if (norm < 1e-12) continue;
                const double offset = (a.Breach({0, 0}) - b.Breach({0, 0})) / norm;
                // The points v with (n_a - n_b) . v = breach_a(0) - breach_b(0).
                equal.direction = {ny / norm, -nx / norm};
                equal.point = {nx / norm * offset, ny / norm * offset};
                for (const Point& p : OnCircle(equal)) candidates.push_back(p);
                for (std::size_t k = 0; k < j; ++k) {
                    const Line& c = lines[k];
                    // Breach a = breach b = breach c: two equations in v.
                    const double a1 = -a.direction.y + b.direction.y, b1 = a.direction.x - b.direction.x;
                    const double a2 = -a.direction.y + c.direction.y, b2 = a.direction.x - c.direction.x;
                    const double r1 = a.Breach({0, 0}) - b.Breach({0, 0}),
                                 r2 = a.Breach({0, 0}) - c.Breach({0, 0});
                    const double determinant = a1 * b2 - a2 * b1;
                    if (std::fabs(determinant) < 1e-12) continue;
                    candidates.push_back(
                        {(r1 * b2 - r2 * b1) / determinant, (a1 * r2 - a2 * r1) / determinant});
                }
            }
        }
        double least = std::numeric_limits<double>::infinity();
        for (const Point& p : candidates) {
            if (Within(p, kSlack)) least = std::min(least, LargestBreach(p));
        }
        return least;
    }

    static bool Crossing(const Line& a, const Line& b, Point& at) {
        const double determinant = a.direction.x * b.direction.y - a.direction.y * b.direction.x;
        if (std::fabs(determinant) < 1e-12) return false;
        const double t =
            (b.direction.x * (a.point.y - b.point.y) - b.direction.y * (a.point.x - b.point.x)) / determinant;
        at = {a.point.x + t * a.direction.x, a.point.y + t * a.direction.y};
        return true;
    }

    std::vector<Line> lines;
    double radius;
};

// The line through `point` with the allowed side on the left of `direction` (made unit here).
VelocityLine Through(float x, float y, float directionX, float directionY) {
    const float length = std::hypot(directionX, directionY);
    return {Vector2(x, y), Vector2(directionX / length, directionY / length)};
}

// Line `index` of `count` lines all around the origin, square to their directions out of it: each
// allows the velocities less than `distance` along its own outward direction, so that with a distance
// past zero the lines leave a ring of room about the origin and with one below zero they close in past
// it from every side and allow nothing.
VelocityLine AroundAt(int index, int count, float distance) {
    const float angle = 2.0f * kPi * float(index) / float(count);
    const Vector2 outward(std::cos(angle), std::sin(angle));
    return {outward * distance, Vector2(-outward.y, outward.x)};
}

// Checks the solve's answer against the reference: the nearest allowed velocity when there is one,
// else a velocity within the speed circle whose largest breach is the least there is.
void ExpectAnswer(const std::vector<VelocityLine>& lines, const Vector2& preferred, const std::string& name,
                  AvoidanceScratch& scratch, bool expectAllowed) {
    std::string described =
        name + ": preferred " + std::to_string(preferred.x) + ", " + std::to_string(preferred.y);
    for (const VelocityLine& line : lines) {
        described += "; line through " + std::to_string(line.point.x) + ", " + std::to_string(line.point.y) +
                     " along " + std::to_string(line.direction.x) + ", " + std::to_string(line.direction.y);
    }
    SCOPED_TRACE(described);
    const Vector2 velocity = SolveVelocity(lines, preferred, kMaxSpeed, scratch);
    const Reference reference(lines, kMaxSpeed);
    const Point v{velocity.x, velocity.y};
    ASSERT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y)) << name;
    EXPECT_TRUE(reference.Within(v, 1e-4)) << name << ": " << velocity.x << ", " << velocity.y;
    Point nearest;
    const bool allowed = reference.Nearest({preferred.x, preferred.y}, nearest);
    ASSERT_EQ(allowed, expectAllowed) << name << ": the fixture is not what it says";
    if (allowed) {
        EXPECT_NEAR(velocity.x, nearest.x, 1e-4) << name;
        EXPECT_NEAR(velocity.y, nearest.y, 1e-4) << name;
    } else {
        EXPECT_NEAR(reference.LargestBreach(v), reference.LeastBreach(), 1e-4) << name;
    }
}

struct Fixture {
    std::string name;
    std::vector<VelocityLine> lines;
    Vector2 preferred;
    bool allowed;
};

// Small sets of lines where the answer is easy to get wrong: each answer is checked against the
// reference's (the nearest allowed velocity, or the least breach).
TEST(VelocitySolveTests, SmallSetsOfLinesGetTheNearestAllowedVelocityOrTheLeastBreach) {
    const std::vector<Fixture> fixtures = {
        {"no lines, slower than the maximum", {}, Vector2(1.0f, -2.0f), true},
        {"no lines, faster than the maximum", {}, Vector2(6.0f, 8.0f), true},
        {"one line, the preferred velocity allowed",
         {Through(0.0f, 1.0f, 1.0f, 0.0f)},
         Vector2(0.5f, 2.0f),
         true},
        {"one line, the preferred velocity ruled out",
         {Through(0.0f, 1.0f, 1.0f, 0.0f)},
         Vector2(0.5f, 0.0f),
         true},
        {"a line through the origin", {Through(0.0f, 0.0f, 1.0f, 1.0f)}, Vector2(2.0f, 0.0f), true},
        {"the speed circle touching a line from inside",
         {Through(0.0f, kMaxSpeed, -1.0f, 0.0f)},
         Vector2(1.0f, 2.9f),
         true},
        {"the speed circle touching a line from outside: one velocity allowed",
         {Through(0.0f, kMaxSpeed, 1.0f, 0.0f)},
         Vector2(1.0f, 0.0f),
         true},
        {"one line past the speed circle", {Through(0.0f, 4.0f, 1.0f, 0.0f)}, Vector2(1.0f, 0.0f), false},
        {"parallel lines leaving a band",
         {Through(0.0f, 0.5f, 1.0f, 0.0f), Through(0.0f, 1.5f, -1.0f, 0.0f)},
         Vector2(2.0f, -1.0f),
         true},
        {"parallel lines facing away from each other",
         {Through(0.0f, 1.5f, 1.0f, 0.0f), Through(0.0f, 0.5f, -1.0f, 0.0f)},
         Vector2(0.0f, 1.0f),
         false},
        {"two lines crossing, the corner nearest",
         {Through(1.0f, 0.0f, 0.0f, -1.0f), Through(0.0f, 1.0f, 1.0f, 0.0f)},
         Vector2(0.0f, 0.0f),
         true},
        {"two lines breached alike at the least",
         {Through(0.0f, 3.5f, 1.0f, 1.0f), Through(0.0f, 3.5f, 1.0f, -1.0f)},
         Vector2(0.0f, 0.0f),
         false},
        {"three lines closing in, breached alike at the least",
         {AroundAt(0, 3, -0.5f), AroundAt(1, 3, -0.5f), AroundAt(2, 3, -0.5f)},
         Vector2(1.0f, 0.0f),
         false},
        {"three closing in unevenly",
         {AroundAt(0, 3, -0.2f), AroundAt(1, 3, -1.0f), AroundAt(2, 3, -0.6f)},
         Vector2(0.0f, 1.0f),
         false},
        {"a ring of lines with room in the middle",
         {AroundAt(0, 6, 1.0f), AroundAt(1, 6, 1.0f), AroundAt(2, 6, 1.0f), AroundAt(3, 6, 1.0f),
          AroundAt(4, 6, 1.0f), AroundAt(5, 6, 1.0f)},
         Vector2(2.5f, 0.5f),
         true},
        {"a ring of ten closing in, the first nearest",
         {AroundAt(0, 10, -1.2f), AroundAt(1, 10, -0.3f), AroundAt(2, 10, -0.3f), AroundAt(3, 10, -0.3f),
          AroundAt(4, 10, -0.3f), AroundAt(5, 10, -0.3f), AroundAt(6, 10, -0.3f), AroundAt(7, 10, -0.3f),
          AroundAt(8, 10, -0.3f), AroundAt(9, 10, -0.3f)},
         Vector2(0.0f, 0.0f),
         false},
    };
    AvoidanceScratch scratch;
    for (const Fixture& fixture : fixtures)
        ExpectAnswer(fixture.lines, fixture.preferred, fixture.name, scratch, fixture.allowed);
}

// Seeded sets of 1 to 13 lines cutting the speed circle in any way, one scratch for all (small after
// big): the answers agree with the reference's, and both kinds of answer come up often.
TEST(VelocitySolveTests, SeededSetsOfLinesAgreeWithTheReference) {
    std::mt19937 random(5);
    const auto coordinate = [&](float spread) {
        return float(int(random() % 2001u) - 1000) / 1000.0f * spread;
    };
    AvoidanceScratch scratch;
    int allowed = 0, breached = 0;
    for (int round = 0; round < 3000; ++round) {
        const int count = 1 + round % 13;
        std::vector<VelocityLine> lines;
        while (int(lines.size()) < count) {
            const float angle = coordinate(kPi);
            const Vector2 direction(std::cos(angle), std::sin(angle));
            // Lines nearly parallel cross far off, where a float's rounding moves the answer by more
            // than the checks allow (parallel lines have fixtures of their own).
            const bool nearlyParallel =
                std::any_of(lines.begin(), lines.end(), [&](const VelocityLine& other) {
                    return std::fabs(direction.x * other.direction.y - direction.y * other.direction.x) <
                           0.05f;
                });
            // Mostly cutting the circle near its middle, so that both kinds come up.
            const Vector2 point(coordinate(1.5f), coordinate(1.5f));
            if (!nearlyParallel) lines.push_back({point, direction});
        }
        const Vector2 preferred(coordinate(3.5f), coordinate(3.5f));
        const Reference reference(lines, kMaxSpeed);
        Point nearest;
        const bool any = reference.Nearest({preferred.x, preferred.y}, nearest);
        // Cases on the edge of having an allowed velocity or not are left out: either answer is right.
        if (std::fabs(reference.LeastBreach()) < 1e-3) continue;
        ++(any ? allowed : breached);
        ExpectAnswer(lines, preferred, "round " + std::to_string(round), scratch, any);
        if (HasFailure()) return;
    }
    EXPECT_GT(allowed, 500);
    EXPECT_GT(breached, 500);
}

}  // namespace velocity_solve_tests
}  // namespace engine::detail
