/*
 * Checks the physics world's queries (ray, swept sphere and sphere overlap) against answers worked
 * out by hand, and then against a plain loop over every collider of a random scene. Most tests
 * place a few colliders through the fixture, query at once and compare distance, point, normal or
 * the set of colliders found. No step or update comes between a change to an object and the next
 * query, so moves, new sizes and switched-off objects must show immediately. Buffers belong to the
 * caller, and only the first entries, up to the returned count, hold results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/math/Quaternions.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using math_tests::ExpectNear;

class PhysicsQueryTests : public physics_tests::PhysicsFixture {
protected:
    // Turns the filled part of the buffer into a set so that tests can compare without caring
    // about order. A set drops duplicates, so its size falls below the count if a collider was
    // listed twice. The buffer holds 256, and a test that expects more than that would see a
    // cut-off answer.
    std::set<Collider*> Overlap(const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
                                TriggerQuery triggers = TriggerQuery::Ignore) {
        std::array<Collider*, 256> buffer{};
        const int count = Physics().OverlapSphereNonAlloc(center, radius, buffer, mask, triggers);
        std::set<Collider*> found(buffer.begin(), buffer.begin() + count);
        EXPECT_EQ(found.size(), std::size_t(count)) << "a collider was listed twice";
        return found;
    }
};

TEST_F(PhysicsQueryTests, RaycastReturnsTheNearestHitWithPointNormalDistanceColliderAndTransform) {
    // The farther sphere is added first, so returning the first collider created would give the
    // wrong one.
    Sphere({0, 0, 10}, 1);
    SphereCollider& nearer = Sphere({0, 0, 5}, 1);
    RaycastHit hit;
    // The direction has length 2 on purpose. The distance must still come out in world units: the
    // surface is at z = 4, so 4 is right and 2, counted in lengths of the direction, would be
    // wrong.
    ASSERT_TRUE(Physics().Raycast(Vector3(0.0f), {0, 0, 2}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    ExpectNear(hit.point, {0, 0, 4});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(hit.collider, &nearer);
    EXPECT_EQ(hit.GetTransform(), &nearer.GetTransform());
    EXPECT_FALSE(Physics().Raycast(Vector3(0.0f), {0, 0, 1}, hit, 3.9f)) << "beyond maxDistance";
    EXPECT_FALSE(Physics().Raycast(Vector3(0.0f), {0, 0, -1}, hit)) << "behind the origin";
}

TEST_F(PhysicsQueryTests, EachShapeIsMetWhereItsSurfaceIs) {
    struct Case {
        const char* name;
        Vector3 origin;
        float distance;
        Vector3 normal;
    };
    // Both parts of the unit normal of a face turned by 45 degrees.
    const float s = std::sqrt(0.5f);
    // Each collider alone at the origin (see the set-up below), the ray along +Z from `origin`.
    const Case cases[] = {
        {"sphere", {0, 0, -10}, 9.0f, {0, 0, -1}},
        {"capsule side", {0, 0, -10}, 9.5f, {0, 0, -1}},
        {"capsule end", {0, 1.3f, -10}, 9.6f, {0, 0.6f, -0.8f}},
        {"turned box", {0.5f, 0, -10}, 10.0f - (std::sqrt(2.0f) - 0.5f), {s, 0, -s}},
        {"scaled sphere", {0, 0, -10}, 8.5f, {0, 0, -1}},
        {"offset box", {0, 0, -10}, 11.5f, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = Object(Vector3(0.0f));
        const std::string name = c.name;
        if (name == "sphere") {
            object.AddComponent<SphereCollider>().SetRadius(1);
        } else if (name.rfind("capsule", 0) == 0) {
            // Serves both capsule rows. The upper cap's centre is at y = 1, so the ray at y = 1.3
            // passes 0.3 above it and meets the cap sqrt(0.25 - 0.09) = 0.4 before the centre:
            // distance 9.6, normal (0, 0.3, -0.4) / 0.5.
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.5f);
            capsule.SetHeight(3);
        } else if (name == "turned box") {
            // Turned by 45 degrees, the box points an edge at the ray's side, at z = -sqrt(2) for
            // x = 0. At x = 0.5 the face has fallen back by 0.5, which gives the distance of about
            // 9.09.
            object.GetTransform().SetRotation(Euler(0, 45, 0));
            object.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        } else if (name == "scaled sphere") {
            // A sphere stays a sphere under uneven scale: the largest scale by size counts, here 3
            // from the -3, so the radius is 1.5 and the ray meets it at 8.5.
            object.GetTransform().SetLocalScale({2, 1, -3});
            object.AddComponent<SphereCollider>().SetRadius(0.5f);
        } else {
            auto& box = object.AddComponent<BoxCollider>();
            // The size is left at its default, 1 along Z, so the near face is at 2 - 0.5 = 1.5.
            box.SetCenter({0, 0, 2});
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics().Raycast(c.origin, Axis::Forward, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        ExpectNear(hit.point, c.origin + Axis::Forward * c.distance);
        // Every case uses the origin, so the object has to be gone before the next one is built.
        DestroyImmediate(object);
    }
}

TEST_F(PhysicsQueryTests, ARayThatStartsInsideAColliderPassesThroughIt) {
    Sphere(Vector3(0.0f), 1);
    SphereCollider& beyond = Sphere({0, 0, 5}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast(Vector3(0.0f), Axis::Forward, hit));
    EXPECT_EQ(hit.collider, &beyond);
    // The ray starts at the centre of this box, and the far face, 2 ahead, is well within reach.
    // It still finds nothing, so leaving a collider is not a hit either.
    Box({0, 0, 20}, {4, 4, 4});
    EXPECT_FALSE(Physics().Raycast({0, 0, 20}, Axis::Forward, hit, 10));
}

TEST_F(PhysicsQueryTests, MasksBuiltFromLayerNamesChooseWhatQueriesSee) {
    // Both spheres fill the same space, so only the mask can tell them apart.
    SphereCollider& player = Sphere(Vector3(0.0f), 1, kPlayer);
    SphereCollider& enemy = Sphere(Vector3(0.0f), 1, kEnemy);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), kEnemy);
    EXPECT_EQ(Overlap(Vector3(0.0f), 1, LayerMask::GetMask({"Enemy"})), std::set<Collider*>{&enemy});
    EXPECT_EQ(Overlap(Vector3(0.0f), 1, LayerMask::GetMask({"Player", "Enemy"}).Without(kPlayer)),
              std::set<Collider*>{&enemy});
    // The extra brackets around the set keep the macro from reading the comma between the two
    // pointers as the start of another argument.
    EXPECT_EQ(Overlap(Vector3(0.0f), 1, LayerMask::GetMask({"Player", "Enemy"})),
              (std::set<Collider*>{&player, &enemy}));
    EXPECT_TRUE(Overlap(Vector3(0.0f), 1, LayerMask::Nothing()).empty());
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast({0, 0, -5}, Axis::Forward, hit, 10, LayerMask::Of(kPlayer)));
    EXPECT_EQ(hit.collider, &player);
    // The layer is read at the query, so moving an object to another layer takes effect at once.
    enemy.GetObject().SetLayer(kWalls);
    EXPECT_TRUE(Overlap(Vector3(0.0f), 1, LayerMask::GetMask({"Enemy"})).empty());
}

TEST_F(PhysicsQueryTests, AnUnknownLayerNameIsAnErrorNamingIt) {
    try {
        // One good name beside the bad one must not be enough: the whole mask is refused.
        LayerMask::GetMask({"Enemy", "Enemies"});
        FAIL() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Enemies\""), std::string::npos) << e.what();
    }
    // The same unknown name throws here and gives an empty optional from the Try form, for callers
    // that expect a name may be missing.
    EXPECT_THROW(LayerMask::NameToLayer("Enemies"), ArgumentException);
    EXPECT_FALSE(LayerMask::TryNameToLayer("Enemies").has_value());
    EXPECT_EQ(LayerMask::LayerToName(kZone), "Zone");
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST_F(PhysicsQueryTests, OverlapFillsTheBufferUpToItsSizeWithEachColliderOnce) {
    std::set<Collider*> all;
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.6 radians end at 5.4, short of a full turn, so the spheres stand at ten
        // different places on a circle of radius 2, all within the query's 3.
        const float angle = float(i) * 0.6f;
        all.insert(&Sphere({2 * std::cos(angle), 0, 2 * std::sin(angle)}, 0.2f, kEnemy));
    }
    // A long box lies in many grid cells; a second object carries two colliders.
    BoxCollider& wall = Box({0, 0, 0}, {40, 1, 1}, kEnemy);
    all.insert(&wall);
    SceneObject& twice = Object({0, 0, 1}, kEnemy);
    all.insert(&twice.AddComponent<SphereCollider>());
    all.insert(&twice.AddComponent<BoxCollider>());

    EXPECT_EQ(Overlap(Vector3(0.0f), 3), all);

    // Thirteen colliders are in range and four fit. The count is what was written, not what was
    // found, and which four they are is left open.
    std::array<Collider*, 4> small{};
    ASSERT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0.0f), 3, small), 4);
    const std::set<Collider*> some(small.begin(), small.end());
    EXPECT_EQ(some.size(), 4u);
    for (Collider* collider : some) EXPECT_TRUE(all.count(collider));
    // An empty buffer is allowed and gives 0.
    EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0.0f), 3, std::span<Collider*>()), 0);
}

TEST_F(PhysicsQueryTests, TouchingCountsAsOverlapping) {
    // The sphere's nearest point is at x = 2 and the box's near face at x = -2, both exactly the
    // query's radius away. These values are exact in a float, so the test really is of the equal
    // case.
    SphereCollider& sphere = Sphere({3, 0, 0}, 1);
    BoxCollider& box = Box({-3, 0, 0}, {2, 2, 2});
    EXPECT_EQ(Overlap(Vector3(0.0f), 2), (std::set<Collider*>{&sphere, &box}));
    EXPECT_TRUE(Overlap(Vector3(0.0f), 1.999f).empty());
}

TEST_F(PhysicsQueryTests, QueriesWithoutAMeaningfulShapeFindNothing) {
    Sphere(Vector3(0.0f), 1);
    std::array<Collider*, 8> colliders{};
    std::array<RaycastHit, 8> hits{};
    RaycastHit hit;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The set-up is met by sound queries...
    ASSERT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0.0f), 0.5f, colliders), 1);
    ASSERT_TRUE(Physics().Raycast({0, 0, -5}, Axis::Forward, hit));
    ASSERT_TRUE(Physics().SphereCast({0, 0, -5}, 0.5f, Axis::Forward, hit));
    // ...and by none of these.
    for (float radius : {0.0f, -1.0f, nan, inf}) {
        // A radius of zero is refused by both queries. In particular, a sphere cast does not turn
        // into a raycast.
        EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0.0f), radius, colliders), 0) << radius;
        EXPECT_FALSE(Physics().SphereCast({0, 0, -5}, radius, Axis::Forward, hit)) << radius;
    }
    // The second direction is not zero but too short to count as one, and the third has one bad
    // part among good ones.
    for (Vector3 direction : {Vector3(0.0f), Vector3(0, 0, 1e-6f), Vector3(nan, 0, 1)}) {
        EXPECT_FALSE(Physics().Raycast({0, 0, -5}, direction, hit));
        EXPECT_EQ(Physics().RaycastNonAlloc({0, 0, -5}, direction, hits), 0);
        EXPECT_FALSE(Physics().SphereCast({0, 0, -5}, 0.5f, direction, hit));
    }
    // A reach below zero or not a number finds nothing, though the same ray without a limit was
    // met above.
    EXPECT_FALSE(Physics().Raycast({0, 0, -5}, Axis::Forward, hit, -1.0f));
    EXPECT_FALSE(Physics().Raycast({0, 0, -5}, Axis::Forward, hit, nan));
    EXPECT_FALSE(Physics().Raycast({nan, 0, -5}, Axis::Forward, hit));
    EXPECT_EQ(Physics().OverlapSphereNonAlloc({0, inf, 0}, 1, colliders), 0);
}

TEST_F(PhysicsQueryTests, TriggersAreSeenOnlyWhenAskedFor) {
    SphereCollider& trigger = Sphere(Vector3(0.0f), 1, kZone);
    trigger.SetTrigger(true);
    RaycastHit hit;
    EXPECT_TRUE(Overlap(Vector3(0.0f), 1).empty());
    EXPECT_FALSE(Physics().Raycast({0, 0, -5}, Axis::Forward, hit));
    EXPECT_EQ(Overlap(Vector3(0.0f), 1, LayerMask::Everything(), TriggerQuery::Collide),
              std::set<Collider*>{&trigger});
    EXPECT_TRUE(Physics().Raycast({0, 0, -5}, Axis::Forward, hit, 10, LayerMask::Everything(),
                                  TriggerQuery::Collide));
    // Clearing the flag on a live collider must count from the next query on.
    trigger.SetTrigger(false);
    EXPECT_EQ(Overlap(Vector3(0.0f), 1), std::set<Collider*>{&trigger});
}

TEST_F(PhysicsQueryTests, CollidersFollowTheirObjectsAndTheirSettings) {
    SceneObject& parent = Object({100, 0, 0});
    SphereCollider& child = Sphere(Vector3(0.0f), 0.5f);
    // With false the child keeps its local position, zero, so it jumps to the parent at x = 100.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_EQ(Overlap({100, 0, 0}, 0.1f), std::set<Collider*>{&child});

    parent.GetTransform().SetPosition({-50, 0, 30});  // the child moves with its parent
    EXPECT_TRUE(Overlap({100, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Overlap({-50, 0, 30}, 0.1f), std::set<Collider*>{&child});

    child.SetRadius(3);
    // The enlarged sphere reaches z = 33 and the query reaches back to 32.9. With the old radius,
    // which ended at 30.5, it would find nothing, so a stale grid entry shows here.
    EXPECT_EQ(Overlap({-50, 0, 33.5f}, 0.6f), std::set<Collider*>{&child});

    child.SetEnabled(false);
    EXPECT_TRUE(Overlap({-50, 0, 30}, 1).empty());
    child.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_TRUE(Overlap({-50, 0, 30}, 1).empty());
    // Switching off the parent takes the child's collider out of the world's count, and not just
    // out of the answers.
    EXPECT_EQ(Physics().ColliderCount(), 0u);
    parent.SetActive(true);
    EXPECT_EQ(Overlap({-50, 0, 30}, 1), std::set<Collider*>{&child});
    // The child goes with its parent, so its reference may not be used from here on.
    DestroyImmediate(parent);
    EXPECT_TRUE(Overlap({-50, 0, 30}, 1).empty());
}

TEST_F(PhysicsQueryTests, RaycastIntoABufferListsEveryColliderOnTheWayUpToItsSize) {
    std::set<Collider*> onTheWay;
    for (int i = 1; i <= 6; ++i) onTheWay.insert(&Sphere({0, 0, float(i) * 10}, 1));
    Sphere({5, 0, 30}, 1);  // beside the ray
    std::array<RaycastHit, 16> hits{};
    // The fifth sphere begins at z = 49 and the sixth at 59, so a reach of 55 ends between them.
    const int count = Physics().RaycastNonAlloc(Vector3(0.0f), Axis::Forward, hits, 55);
    ASSERT_EQ(count, 5);
    std::set<Collider*> found;
    for (int i = 0; i < count; ++i) {
        found.insert(hits[std::size_t(i)].collider);
        // The ray runs from the origin along +Z, so each hit's distance must equal its point's z.
        // This ties the two to the same entry, whatever order the hits come in.
        EXPECT_NEAR(hits[std::size_t(i)].distance, hits[std::size_t(i)].point.z, 1e-4f);
    }
    EXPECT_EQ(found.size(), 5u);
    std::array<RaycastHit, 3> few{};
    // Without a limit the ray meets all six spheres, and the count stops at the buffer's three.
    EXPECT_EQ(Physics().RaycastNonAlloc(Vector3(0.0f), Axis::Forward, few), 3);
}

TEST_F(PhysicsQueryTests, SphereCastMeetsFacesEdgesAndSpheresWhereTheSweptSphereTouches) {
    SphereCollider& sphere = Sphere({0, 0, 10}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics().SphereCast(Vector3(0.0f), 0.5f, Axis::Forward, hit));
    EXPECT_EQ(hit.collider, &sphere);
    // The distance is how far the swept sphere's centre travels, 10 - 1 - 0.5 = 8.5, while the
    // point is where the surfaces touch, at z = 9.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 9});
    ExpectNear(hit.normal, {0, 0, -1});
    // A sphere that overlaps it at the start does not meet it.
    EXPECT_FALSE(Physics().SphereCast({0, 0, 9.2f}, 0.5f, Axis::Forward, hit));
    // The box below takes the same place, so the sphere has to be removed first.
    DestroyImmediate(sphere.GetObject());

    Box({0, 0, 10}, {2, 2, 2});
    ASSERT_TRUE(Physics().SphereCast(Vector3(0.0f), 0.5f, Axis::Forward, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 9});
    // Past the side face the sweep meets the vertical edge at x = 1.
    ASSERT_TRUE(Physics().SphereCast({1.3f, 0, 0}, 0.5f, Axis::Forward, hit));
    // The centre passes 0.3 beside the edge, so it touches when it is sqrt(0.25 - 0.09) = 0.4
    // before z = 9, at 8.6. The normal points from the edge to the centre: (0.3, 0, -0.4) / 0.5.
    EXPECT_NEAR(hit.distance, 8.6f, 1e-4f);
    ExpectNear(hit.normal, {0.6f, 0, -0.8f});
    ExpectNear(hit.point, {1, 0, 9});
    // The gap to the side face is 0.6, more than the radius of 0.5.
    EXPECT_FALSE(Physics().SphereCast({1.6f, 0, 0}, 0.5f, Axis::Forward, hit));
}

TEST_F(PhysicsQueryTests, ClosestPointOfEachShape) {
    SphereCollider& sphere = Sphere(Vector3(0.0f), 1);
    ExpectNear(sphere.ClosestPoint({3, 0, 0}), {1, 0, 0});
    // A point inside a shape is its own closest point. The comparison with the grid further down
    // needs this, as it makes the distance 0 for a centre inside a collider.
    ExpectNear(sphere.ClosestPoint({0.2f, 0, 0}), {0.2f, 0, 0});
    CapsuleCollider& capsule = Capsule({10, 0, 0}, 0.5f, 3);
    ExpectNear(capsule.ClosestPoint({10, 5, 0}), {10, 1.5f, 0});
    // At y = 0.5 the point is beside the straight part, which runs from -1 to 1, so the answer
    // lies on the side at the same height.
    ExpectNear(capsule.ClosestPoint({12, 0.5f, 0}), {10.5f, 0.5f, 0});
    BoxCollider& box = Box({20, 0, 0}, {2, 2, 2});
    box.GetTransform().SetRotation(Euler(0, 45, 0));
    // The turned box points an edge along X, sqrt(2) from its centre.
    ExpectNear(box.ClosestPoint({23, 0, 0}), {20 + std::sqrt(2.0f), 0, 0});
    ExpectNear(box.ClosestPoint({20.5f, 0.5f, 0}), {20.5f, 0.5f, 0});
    const Bounds bounds = box.GetBounds();
    ExpectNear(bounds.center, {20, 0, 0});
    // The bounds follow the world's axes, so the 45 degree turn widens them in X and Z and leaves
    // Y at 1.
    ExpectNear(bounds.extents, {std::sqrt(2.0f), 1, std::sqrt(2.0f)});
}

TEST_F(PhysicsQueryTests, AGroundLargerThanTheGridIsStillMet) {
    BoxCollider& ground = Box({0, -0.5f, 0}, {1000, 1, 1000}, kWalls);
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast({300, 10, -300}, -Axis::Up, hit));
    EXPECT_EQ(hit.collider, &ground);
    // The ground's centre is half its height below zero, which puts its top at y = 0, 10 below the
    // ray's start.
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    ExpectNear(hit.normal, Axis::Up);
    // The query's centre is 0.5 above the ground and its radius is 0.6, far from the box's centre
    // but still over it.
    EXPECT_EQ(Overlap({-400, 0.5f, 400}, 0.6f), std::set<Collider*>{&ground});
}

// The grid may only speed queries up: over a random scene, every query answers as testing each
// collider alone would.
TEST_F(PhysicsQueryTests, GridQueriesAgreeWithTestingEveryCollider) {
    std::uint32_t seed = 12345;
    auto random = [&seed](float low, float high) {
        // Unsigned arithmetic wraps by definition, so the seed may overflow. The top 24 bits are
        // used because a float holds them exactly, and dividing by 2^24 gives a factor from 0 to
        // just under 1.
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * float(seed >> 8) / float(1u << 24);
    };
    std::vector<Collider*> colliders;
    for (int i = 0; i < 400; ++i) {
        const Vector3 at(random(-60, 60), random(-2, 2), random(-60, 60));
        const int kind = i % 3;
        if (kind == 0) {
            colliders.push_back(&Sphere(at, random(0.1f, 3)));
        } else if (kind == 1) {
            auto& box = Box(at, {random(0.2f, 8), random(0.2f, 3), random(0.2f, 8)});
            box.GetTransform().SetRotation(Euler(random(0, 360), random(0, 360), 0));
            colliders.push_back(&box);
        } else {
            auto& capsule = Capsule(at, random(0.1f, 1), random(0.5f, 6));
            capsule.SetDirection(CapsuleDirection(i % 3));
            capsule.GetTransform().SetRotation(Euler(0, random(0, 360), random(0, 90)));
            colliders.push_back(&capsule);
        }
    }
    std::size_t overlapsFound = 0, raysHit = 0;
    for (int q = 0; q < 200; ++q) {
        const Vector3 center(random(-70, 70), random(-3, 3), random(-70, 70));
        const float radius = random(0.1f, 12);
        std::set<Collider*> expected;
        for (Collider* c : colliders) {
            // The comparison includes equality, to agree with the rule that touching counts as
            // overlapping.
            if (glm::distance(c->ClosestPoint(center), center) <= radius) expected.insert(c);
        }
        EXPECT_EQ(Overlap(center, radius), expected) << "overlap " << q;
        overlapsFound += expected.size();

        const Vector3 direction = Normalized(Vector3(random(-1, 1), random(-0.2f, 0.2f), random(-1, 1)));
        // One ray in four has no limit, the others reach between 1 and 80, so both ways of ending
        // a search are compared.
        const float reach = q % 4 == 0 ? PhysicsWorld::kInfinity : random(1, 80);
        Collider* nearest = nullptr;
        float best = reach;
        for (Collider* c : colliders) {
            RaycastHit one;
            // Each hit shortens the reach for the colliders after it. The first hit is taken even
            // when its distance equals the reach, and later ones must be strictly nearer.
            if (c->Raycast(Ray(center, direction), one, best) && (!nearest || one.distance < best)) {
                nearest = c;
                best = one.distance;
            }
        }
        RaycastHit hit;
        const bool found = Physics().Raycast(center, direction, hit, reach);
        EXPECT_EQ(found, nearest != nullptr) << "ray " << q;
        raysHit += found ? 1 : 0;
        if (found && nearest) {
            // Only the distance is compared: two colliders may be met equally far away, and either
            // is a right answer.
            EXPECT_NEAR(hit.distance, best, 1e-4f) << "ray " << q;
        }
    }
    // The scene is dense enough for the comparison to mean something.
    EXPECT_GT(overlapsFound, 400u);
    EXPECT_GT(raysHit, 60u);
}

// Results are not sorted, but the same scene built the same way answers in the same order.
TEST_F(PhysicsQueryTests, TheSameSceneBuiltAgainAnswersInTheSameOrder) {
    // Builds the scene, writes down the answers in the order given and removes everything again.
    // Names and types are noted instead of pointers, since the second run has new objects.
    auto build = [this] {
        std::vector<SceneObject*> objects;
        for (int i = 0; i < 60; ++i) {
            SphereCollider& sphere =
                Sphere({float(i % 8) * 1.3f - 5, 0, float(i / 8) * 1.1f - 4}, 0.6f, kEnemy);
            sphere.GetObject().SetName("Unit" + std::to_string(i));
            // These objects carry two colliders under one name, which is why the type is added to
            // the name below.
            if (i % 5 == 0) sphere.GetObject().AddComponent<BoxCollider>();  // a second collider
            objects.push_back(&sphere.GetObject());
        }
        // The scene has 60 spheres and 12 boxes, so 128 places never cut the answer short.
        std::array<Collider*, 128> found{};
        const int count = Physics().OverlapSphereNonAlloc({0, 0, 0}, 4, found, LayerMask::GetMask({"Enemy"}));
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back(found[std::size_t(i)]->Name() + "/" +
                            std::string(found[std::size_t(i)]->Type().name));
        }
        std::array<RaycastHit, 16> hits{};
        const int met = Physics().RaycastNonAlloc({-10, 0, 0.3f}, Axis::Right, hits, 20);
        for (int i = 0; i < met; ++i) names.push_back("ray " + hits[std::size_t(i)].collider->Name());
        // Anything left behind would show up in the second run's answers.
        for (SceneObject* object : objects) DestroyImmediate(*object);
        return names;
    };
    const std::vector<std::string> first = build();
    // Two empty lists would be equal too, so the first run has to have found a good number.
    EXPECT_GT(first.size(), 30u);
    EXPECT_EQ(build(), first);
}
