#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Drops/DropItem.h"
#include "tests/game/Battle/Drops/DropTestContext.h"

using namespace game;
using namespace drop_test;

namespace {

// `coin` and `exp` are the totals of the whole kill, which the spawner splits over the objects.
// The source only points at `data`, so the drop data has to outlive each call that uses the
// source.
DropSource Source(const DropData& data, std::int32_t coin, std::int32_t exp,
                  std::string kind = "Enemy_Melee") {
    DropSource source;
    source.kind = std::move(kind);
    source.drop = &data;
    source.hasDrop = true;
    source.coin = coin;
    source.exp = exp;
    return source;
}

// Keeps the order of `objects`, so a split can be compared position by position.
std::vector<float> Counts(const std::vector<GameResourceObject*>& objects) {
    std::vector<float> counts;
    for (const GameResourceObject* object : objects) counts.push_back(object->UnscaledCount());
    return counts;
}

}  // namespace

// Each object gets the whole quotient and the first one also gets the remainder: 10 over 3 is 3
// each plus 1, so 4, 3, 3. With fewer units than objects the quotient is 0 and the first object
// holds everything, as in 2 over 3.
TEST(DropSpawnControllerTests, ARewardIsSplitWithTheRemainderOnTheFirstObject) {
    struct Case {
        std::int32_t reward, count;
        std::vector<float> shares;
    };
    for (const Case& c : std::vector<Case>{
             {10, 3, {4, 3, 3}}, {7, 7, {1, 1, 1, 1, 1, 1, 1}}, {2, 3, {2, 0, 0}}, {1001, 2, {501, 500}}}) {
        std::vector<float> shares;
        // All shares are gathered before the comparison, so a share at the wrong index fails as
        // clearly as a wrong amount.
        for (std::int32_t j = 0; j < c.count; ++j)
            shares.push_back(DropSpawnController::SplitShare(c.reward, c.count, j));
        EXPECT_EQ(shares, c.shares) << c.reward << " over " << c.count;
    }
}

TEST(DropSpawnControllerTests, CoinsAreRegisteredLyingAndExperienceIsGrantedAtOnce) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    drops.Template("Xp", drops.exp, true);
    drops.Template("Gem", drops.gems, false);
    DropData& data = drops.Data("Melee", 1, {{"Coin", 3}, {"Xp", 2}, {"Gem", 1}});
    // The null last argument means no limit on resources, so both the coins and the experience of
    // the set may drop.
    drops.spawner->DropByWave(Source(data, 10, 5), {0, 0, 10}, nullptr);
    const auto live = drops.Live();
    // The gem is none of the four rewarded resources: nothing of it drops.
    ASSERT_EQ(live.size(), 5u);
    // The live objects follow the order of the set's items: indices 0 to 2 are the coins, 3 and 4
    // the experience.
    EXPECT_EQ(Counts({live[0], live[1], live[2]}), (std::vector<float>{4, 3, 3}));
    // The two experience objects carry 3 and 2, and the whole 5 is granted without a frame being
    // run. Experience therefore never shows up in the resource log, which holds the coins alone.
    EXPECT_FLOAT_EQ(drops.experience.granted, 5);
    EXPECT_EQ(drops.resources.log,
              (std::vector<std::string>{"lying Coins_Res 4", "lying Coins_Res 3", "lying Coins_Res 3"}));
}

// Zero coins make no coin objects at all, rather than three objects worth 0. The experience of the
// same set is unaffected: 4 over 2 still gives two objects.
TEST(DropSpawnControllerTests, AZeroRewardDropsNothingOfThatResource) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    drops.Template("Xp", drops.exp, true);
    DropData& data = drops.Data("Melee", 1, {{"Coin", 3}, {"Xp", 2}});
    drops.spawner->DropByWave(Source(data, 0, 4), {0, 0, 10}, nullptr);
    EXPECT_EQ(drops.Live().size(), 2u);
    EXPECT_TRUE(drops.resources.log.empty());
}

// The spawner keeps a loaded template and goes back to the shelf only once that template is dead.
// The shelf's load counter shows it: one load for the first two drops, one more for the two after
// the replacement.
TEST(DropSpawnControllerTests, ATemplateDestroyedAfterItsFirstDropIsLoadedAgainByItsName) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    DropData& data = drops.Data("Melee", 1, {{"Coin", 1}});
    drops.spawner->DropByWave(Source(data, 2, 0), {0, 0, 10}, nullptr);
    drops.spawner->DropByWave(Source(data, 2, 0), {0, 0, 10}, nullptr);
    EXPECT_EQ(drops.shelf.loads["Coin"], 1) << "a living template is looked up once";

    // The shelf stores a plain pointer, so its entry is erased along with the destroyed template
    // before a new one takes the name.
    engine::DestroyImmediate(*drops.shelf.byName["Coin"]);
    drops.shelf.byName.erase("Coin");
    // A lifetime of 9 instead of the usual 5 marks the items copied from the new template.
    drops.Template("Coin", drops.coins, false).lifeTime = 9;
    drops.spawner->DropByWave(Source(data, 2, 0), {0, 0, 10}, nullptr);
    drops.spawner->DropByWave(Source(data, 2, 0), {0, 0, 10}, nullptr);
    EXPECT_EQ(drops.shelf.loads["Coin"], 2) << "the new template is kept in the dead one's place";
    const auto live = drops.Live();
    ASSERT_EQ(live.size(), 4u);
    // The first two items were dropped before the replacement and keep their 5, so destroying a
    // template leaves its earlier copies alone.
    EXPECT_FLOAT_EQ(live[0]->lifeTime, 5);
    EXPECT_FLOAT_EQ(live[1]->lifeTime, 5);
    EXPECT_FLOAT_EQ(live[2]->lifeTime, 9) << "the new template's item";
    EXPECT_FLOAT_EQ(live[3]->lifeTime, 9);
    EXPECT_EQ(drops.resources.log, std::vector<std::string>(4, "lying Coins_Res 2"));
}

TEST(DropSpawnControllerTests, PlacedItemsLieOnTheRingUnrotated) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    // 40 coins over 40 objects give one coin each, and so 40 sampled positions from a single drop.
    DropData& data = drops.Data("Melee", 1, {{"Coin", 40}});
    engine::Random::InitState(5);
    const engine::Vector3 at(3, 1, -2);
    drops.spawner->DropByWave(Source(data, 40, 0), at, nullptr);
    for (GameResourceObject* object : drops.Live()) {
        const engine::Vector3 p = object->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.y, 1);
        // The distance is taken on the ground plane around the drop point. The limits 1 and 2 are
        // the minimum and maximum radius set by DropTestContext, with a little room for float
        // rounding.
        const float radius = std::hypot(p.x - at.x, p.z - at.z);
        EXPECT_GE(radius, 1 - 1e-4f);
        EXPECT_LE(radius, 2 + 1e-4f);
        // Whole degrees.
        const float degrees = std::atan2(p.z - at.z, p.x - at.x) * 180 / engine::kPi;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2f) << degrees;
        // Ballistic drops are switched off in the context's drop data, so the items are placed
        // directly and never enter flight.
        EXPECT_FALSE(object->IsDropping());
    }
}

TEST(DropSpawnControllerTests, TheAccumulatorMakesTheFourthKillOfAQuarterChanceDropForSure) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    DropData& data = drops.Data("Melee", 0.25f, {{"Coin", 1}});
    engine::Random::InitState(3);
    // From a fresh accumulator the thresholds are 0.25, 0.5, 0.75, 1.0: three dry kills make the
    // fourth drop.
    int dryStarts = 0;
    // Each kind has its own accumulator, so 60 new names give 60 independent fresh starts.
    for (int k = 0; k < 60; ++k) {
        const std::string kind = "Kind" + std::to_string(k);
        int firstDrop = 0;
        for (int i = 1; i <= 4 && firstDrop == 0; ++i) {
            // A dry kill raises the kind's chance by 0.25 and a drop lowers it by 1 overall, so a
            // value smaller than before tells that this kill dropped. A first-kill drop, for
            // example, takes it from 0 to -0.75.
            const float before = drops.spawner->Chance(kind);
            drops.spawner->OnEnemyKilled(Source(data, 1, 0, kind));
            if (drops.spawner->Chance(kind) < before) firstDrop = i;
        }
        EXPECT_NE(firstDrop, 0) << kind;
        dryStarts += firstDrop == 4 ? 1 : 0;
    }
    // Guards the test itself: the sure fourth drop is exercised only if some kind stays dry three
    // times. That happens with a chance of 0.75 x 0.5 x 0.25, about 0.09, so around five or six
    // kinds out of 60 are expected.
    EXPECT_GT(dryStarts, 0);
    // Lowered by 1 at each drop, the accumulator keeps the long-run rate at one in four.
    int total = 0;
    for (int i = 0; i < 400; ++i) {
        const float before = drops.spawner->Chance("Walker");
        drops.spawner->OnEnemyKilled(Source(data, 1, 0, "Walker"));
        total += drops.spawner->Chance("Walker") < before ? 1 : 0;
    }
    // 400 kills add 400 x 0.25 = 100 to the accumulator and each drop takes 1 away. The number of
    // drops can differ from 100 only by what is left in the accumulator, which stays between -1
    // and 1.
    EXPECT_GE(total, 99);
    EXPECT_LE(total, 101);

    // Another kind starts at 0.
    EXPECT_EQ(drops.spawner->Chance("Archer"), 0);
}

// With dropAll set, neither the drop count nor the weights matter: the count is 5 and the second
// set weighs 0, yet each set drops exactly once, in list order.
TEST(DropSpawnControllerTests, DropAllTakesEverySetOnceInOrder) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    drops.Template("Xp", drops.exp, true);
    DropData& data = drops.Data("Boss", 1, {{"Coin", 1}}, 5);
    DropData& second = drops.Data("Second", 1, {{"Xp", 1}});
    // Only the set of `second` is borrowed; that drop data itself is never given to the spawner.
    data.dropSettings.push_back(second.dropSettings[0]);
    data.dropSettings[1].weight = 0;
    data.dropAll = true;
    drops.spawner->DropByWave(Source(data, 6, 3), {}, nullptr);
    const auto live = drops.Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->GameRes(), &drops.coins);
    EXPECT_EQ(live[1]->GameRes(), &drops.exp);
}

// The booster's data acts as a filter only. Its coin count of 9 is not used: the enemy's own set
// still decides on two coins, and its experience is left out because the booster's items hold
// none.
TEST(DropSpawnControllerTests, ABoostersDropDataOnlyLimitsTheEnemysOwnSetsToItsResources) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    drops.Template("Xp", drops.exp, true);
    DropData& own = drops.Data("Melee", 1, {{"Coin", 2}, {"Xp", 2}});
    DropData& booster = drops.Data("Loot", 1, {{"Coin", 9}});
    drops.spawner->DropByWave(Source(own, 4, 4), {}, &drops.spawner->AllowedResources(booster));
    const auto live = drops.Live();
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->GameRes(), &drops.coins);
    EXPECT_EQ(live[1]->GameRes(), &drops.coins);
    EXPECT_FLOAT_EQ(drops.experience.granted, 0);
}

TEST(DropSpawnControllerTests, SetsThatWeighNothingDropNothingWithOneWarning) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    // A drop count of 2 over two waves gives several occasions to warn, which is what makes the
    // single warning meaningful.
    DropData& data = drops.Data("Melee", 1, {{"Coin", 1}}, 2);
    data.dropSettings[0].weight = 0;
    std::vector<std::string> warnings;
    const auto id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.emplace_back(message);
        });
    drops.spawner->DropByWave(Source(data, 5, 0), {}, nullptr);
    drops.spawner->DropByWave(Source(data, 5, 0), {}, nullptr);
    // The handler refers to the local vector, so it is removed before the ASSERT below, which may
    // leave the test early.
    engine::Log::Unsubscribe(id);
    EXPECT_TRUE(drops.Live().empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Melee"), std::string::npos) << warnings[0];
}

// A drop item that the scene keeps instead of the pool, as a pickup.
struct KeptItem final : DropItem {
    bool UsePool() const override { return false; }
};

// The observer of creation is told around each drop made anew, and of none taken from the pool.
TEST(DropSpawnControllerTests, TheCreationObserverBracketsEachDropMadeAnewAndNoPooledOne) {
    DropTestContext drops;
    drops.Template("Coin", drops.coins, false);
    engine::SceneObject& kept = engine::SceneSystem::Current().AssetStorage().CreateObject("Kept");
    kept.AddComponent<KeptItem>();
    drops.shelf.byName["Kept"] = &kept;
    DropData& data = drops.Data("Melee", 1, {{"Coin", 2}, {"Kept", 3}});
    std::vector<std::string> calls;
    // The lambda captures nothing and reaches its vector through the context pointer passed along
    // with it.
    const auto observer = [](void* context, bool entering) {
        static_cast<std::vector<std::string>*>(context)->push_back(entering ? "enter" : "leave");
    };
    drops.spawner->ObserveCreation(observer, &calls);
    drops.spawner->DropByWave(Source(data, 4, 0), {}, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "leave", "enter", "leave", "enter", "leave"}));
    // Live() finds GameResourceObject components only, so the three kept items are not counted
    // here; the two are the pooled coins.
    EXPECT_EQ(drops.Live().size(), 2u);
    // Clearing the observer also drops the pointer to `calls`, which is destroyed before the
    // context. The drop that follows shows that no further calls arrive.
    drops.spawner->ObserveCreation(nullptr, nullptr);
    drops.spawner->DropByWave(Source(data, 4, 0), {}, nullptr);
    EXPECT_EQ(calls.size(), 6u);
}

TEST(DropItemTests, WithTheDefaultsAnItemFliesOneArcBouncesOnceAtHalfSpeedAndSettles) {
    units_test::UnitsTestContext units;
    engine::SceneObject& object = engine::SceneObject::Create("Drop");
    struct Item final : DropItem {
        bool UsePool() const override { return true; }
    };
    Item& item = object.AddComponent<Item>();
    BallisticsSettings settings;
    settings.dropSpeed = 1;
    settings.maxLifeTime = 1;
    item.BallisticDrop({0, 0, 0}, {1, 4, 0}, settings, engine::LayerMask::Everything(), nullptr);
    // No surfaces: each arc ends when its clock reaches maxLifeTime.
    std::vector<float> arcEnds;
    float lastX = 0;
    int steps = 0;
    // The step limit ends the loop even if the item never settles; the check after the loop then
    // fails.
    while (item.IsDropping() && steps < 1000) {
        item.StepFlight(0.1f);
        ++steps;
        const engine::Vector3 p = object.GetTransform().Position();
        EXPECT_GE(p.y, 0);
        EXPECT_GT(p.x, lastX);
        lastX = p.x;
    }
    EXPECT_FALSE(item.IsDropping());
    // Two arcs of one second each (ten steps and a bit of rounding): the horizontal speed stays.
    EXPECT_NEAR(steps, 20, 1);
    // Two seconds at a horizontal speed of 1 give x = 2. The tolerance covers about one extra step
    // of 0.1.
    EXPECT_NEAR(object.GetTransform().Position().x, 2, 0.11f);
    // The second arc's peak is lower: 4 m/s halved.
    item.BallisticDrop({0, 0, 0}, {0, 4, 0}, settings, engine::LayerMask::Everything(), nullptr);
    float firstPeak = 0;
    float secondPeak = 0;
    bool second = false;
    float previous = 0;
    while (item.IsDropping()) {
        item.StepFlight(0.05f);
        const float y = object.GetTransform().Position().y;
        // The second arc starts at the first sample that is both falling and down at the ground.
        // Asking for a fall keeps the launch at height 0 from counting as a landing.
        if (!second && y < previous && y <= 0.0f) second = true;
        (second ? secondPeak : firstPeak) = std::max(second ? secondPeak : firstPeak, y);
        previous = y;
    }
    EXPECT_GT(firstPeak, secondPeak);
}
