/*
 * Drives the allies' controller directly through one or two chapters and checks who is spawned,
 * which effects they hold, how long a temporary pet lasts and who is credited with damage. Tests
 * that need time to pass call Tick() after each world frame. NewChapter() replaces the controller
 * but keeps the roster and the run record, and that is how a temporary pet's remaining time
 * reaches the next chapter. Spawns that find no point are seen through the errors gathered by
 * LoggedProblems.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneSystem.h"
#include "engine/serialization/JsonValue.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/Enemies/EnemyBoosterEffectsHolder.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/SpawnPoint.h"
#include "game/Core/App/Advertisement/AdvertisementEvents.h"
#include "game/Progress/Pets/PetController.h"
#include "tests/game/Battle/Enemies/AI/AiTestContext.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Battle/Units/Support/TestBoosters.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"

namespace {

using namespace game;

// A battle with the player at the origin, pet points, pet templates from documents, a run record and
// the allies' controller of one chapter scene.
class SummonedAlliesTests : public ::testing::Test {
protected:
    SummonedAlliesTests() {
        units_test::RegisterFakeTypes();
        units_test::AddFakeKind(units, HeldEffectRule::Reactivate, log);
        NewChapter();
    }

    // The next chapter scene's controller over the same run record.
    void NewChapter() {
        // The old controller is disposed first because make_unique builds the new one before the
        // assignment destroys the old. Without this both would be live on the same damage events
        // for a moment.
        if (allies) allies->Dispose();
        allies = std::make_unique<PlayerSummonedAlliesController>(
            nullptr, units.Root(), context.Registry(), &pets, std::vector<IAllyEffectsProvider*>{}, &run,
            units.Publisher<TemporaryAllySpawnEvent>(), nullptr, units.Subscriber<DamageReceiveEvent>(),
            units.Publisher<PlayerSummonDamageDealtEvent>(), units.Publisher<TemporaryPetDamageDealtEvent>());
    }
    const engine::SceneObject* Template(const std::string& name) {
        documents.push_back(engine::JsonDocument::Parse(R"({"name": ")" + name + R"(", "components": [
            {"type": "Enemy", "fields": {"tag": "Pet", "faction": "Allies", "disablePooling": true}}]})",
                                                        name));
        return &engine::SceneDocument::BuildTemplate(
            documents.back().Root(), engine::SceneSystem::Current().AssetStorage(), name, nullptr);
    }
    SpawnPoint& PetPoint(engine::Vector3 at) {
        auto& point = engine::SceneObject::Create("PetPoint").AddComponent<SpawnPoint>();
        point.SetTags({EnemyTag::Pet});
        point.GetTransform().SetPosition(at);
        return point;
    }
    // An equipped pet of `slot` at `level`, whose levels give the effect of that level's name.
    void EquipPet(const std::string& id, EquipType slot, int level) {
        auto& config = units.Definitions().Add<PetConfig>(id);
        // Level i is stored at index i - 1 and gives i stacks of its own effect: a Bear at level 2
        // should hold BearLevel2 and not BearLevel1. Three entries are made, so `level` must be
        // from 1 to 3.
        for (int i = 1; i <= 3; ++i) {
            EffectToApply stat;
            stat.Effect = DefinitionReference<BoosterEffectData>(&Booster(id + "Level" + std::to_string(i)));
            stat.Stacks = i;
            config.characteristics.LevelProgression.push_back(PetLevelData{{stat}});
        }
        pets.AddToRoster(pets_test::Pet(&config, level, slot, 0, Template(id)));
    }
    // Finds the booster or creates it, so asking twice for one id gives the same object. Holds()
    // depends on this, since it compares effect data by address and not by id.
    units_test::FakeBoosterData& Booster(const std::string& id) {
        units_test::FakeBoosterData* found = nullptr;
        if (units.Definitions().TryGet(id, found)) return *found;
        return units.Definitions().Add<units_test::FakeBoosterData>(id);
    }
    static bool Holds(const Enemy& unit, const BoosterEffectData& data) {
        for (const auto& effect : unit.BoosterEffectsHolder()->Effects())
            if (&effect->Data() == &data) return true;
        return false;
    }
    // The wrapper's own level is 0 and its config has ten levels. The level 4 and maximum 10
    // expected in the UI data therefore come from the grant and from the config.
    TemporaryPetGrant Grant(float seconds) {
        TemporaryPetGrant grant;
        grant.Pet = pets_test::Pet(tenLevels.get(), 0);
        grant.Level = 4;
        grant.Icon = "CatIcon";
        grant.Seconds = seconds;
        return grant;
    }
    // The texts and the slot are the same whoever strikes, so a hit can be credited only through
    // `source`.
    static void Hit(Enemy& target, float damage, Unit* source) {
        target.GetDamage(damage, 0, false, DamageType::Weapon, "Pet", "Pet", nullptr,
                         engine::Ref<Unit>(source), EquipType::None);
    }

    // Declared before context so that it is built first and destroyed last; the fake booster kind
    // registered in the constructor is given this log.
    units_test::EffectLog log;
    ai_test::AiTestContext context;
    units_test::UnitsTestContext& units = context.Units();
    std::vector<engine::JsonDocument> documents;
    PetController pets;
    std::unique_ptr<PetConfig> tenLevels = pets_test::Config("TenLevels", 10);
    // Its initialisers use `units`, so it must stay declared below that reference. It belongs to
    // the fixture and not to a chapter, so its entries survive NewChapter().
    BattleRunData run{units.Subscriber<EnemyKilledEvent>(), units.Subscriber<AdWatchEvent>(),
                      units.Subscriber<AdFailEvent>(), units.Definitions(), units.World().Loop()};
    // Declared last so that it is destroyed first, while the roster and the run record it was
    // given still exist.
    std::unique_ptr<PlayerSummonedAlliesController> allies;
};

TEST_F(SummonedAlliesTests, EquippedPetsTakeFreePetPointsWithTheirLevelsStatsAndTheSkippedOneIsLogged) {
    EquipPet("Bear", EquipType::Pet, 2);
    EquipPet("Cat", EquipType::Pet2, 1);
    EquipPet("Doge", EquipType::Pet3, 3);
    PetPoint({3, 0, 0});
    PetPoint({0, 0, 3});
    // Created before SpawnPets() so that it catches the error for the third pet: there are three
    // pets and only two points.
    units_test::LoggedProblems problems;
    allies->SpawnPets();

    const std::vector<Enemy*> spawned = allies->GetAvailableAllies();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(problems.errors, std::vector<std::string>{"No pet spawn point found"});
    EXPECT_TRUE(spawned[0]->GetObject().Name().starts_with("Bear")) << "pets in slot order";
    EXPECT_TRUE(spawned[1]->GetObject().Name().starts_with("Cat"));
    EXPECT_TRUE(Holds(*spawned[0], Booster("BearLevel2"))) << "entry Lvl - 1 of the level progression";
    EXPECT_FALSE(Holds(*spawned[0], Booster("BearLevel1")));
    EXPECT_TRUE(Holds(*spawned[1], Booster("CatLevel1")));
    EXPECT_NE(spawned[0]->GetTransform().Position(), spawned[1]->GetTransform().Position())
        << "equipped pets take free points only";
}

TEST_F(SummonedAlliesTests, ATemporaryPetsTimeCarriesAcrossChaptersUntilItExplodes) {
    PetPoint({2, 0, 0});
    const engine::SceneObject* cat = Template("Cat");
    ASSERT_TRUE(allies->SpawnTemporaryPet({{&Booster("Start"), 2, EquipType::None}}, cat, Grant(3)));
    ASSERT_EQ(run.TemporaryPets.size(), 1u);
    EXPECT_EQ(run.TemporaryPets[0].UIData, (PetUIData{"", 4, 10, "CatIcon"}));
    Enemy* first = allies->GetAvailableAllies().at(0);
    EXPECT_TRUE(Holds(*first, Booster("Start")));

    // The bounds checked afterwards only require that some time has passed and some is left, so
    // they do not depend on the exact frame length.
    for (int i = 0; i < 60; ++i) {
        units.World().Frames(1);
        allies->Tick();
    }
    const float left = run.TemporaryPets.at(0).Duration;
    EXPECT_LT(left, 3.0f);
    EXPECT_GT(left, 0.0f);
    EXPECT_EQ(run.TemporaryPets[0].InitialDuration, 3.0f);

    NewChapter();
    allies->SpawnTemporaryPets();
    ASSERT_EQ(allies->GetAvailableAllies().size(), 1u) << "the next chapter spawns the pet again";
    Enemy* second = allies->GetAvailableAllies()[0];
    // Exact equality is meant: spawning the pet again must neither restart its time nor use any
    // up, and no Tick() has run on the new controller yet.
    EXPECT_EQ(run.TemporaryPets.at(0).Duration, left) << "with the time it had left";
    EXPECT_TRUE(Holds(*second, Booster("Start")));

    // The 400 frames are only a cap that ends the loop if the pet never expires; normally it stops
    // as soon as the record is empty.
    for (int i = 0; i < 400 && !run.TemporaryPets.empty(); ++i) {
        units.World().Frames(1);
        allies->Tick();
    }
    EXPECT_TRUE(run.TemporaryPets.empty()) << "its time ran out";
    EXPECT_FALSE(second->IsAlive()) << "and it exploded";
    EXPECT_TRUE(allies->GetAvailableAllies().empty());
}

TEST_F(SummonedAlliesTests, TemporaryPetsWithoutAPointAreDroppedAndAGrantWithoutOneIsNotKept) {
    units_test::LoggedProblems problems;
    EXPECT_FALSE(allies->SpawnTemporaryPet({}, Template("Cat"), Grant(30)));
    EXPECT_TRUE(run.TemporaryPets.empty());

    PetPoint({2, 0, 0});
    // There is a single point, so the second pet can appear only by sharing it. Equipped pets, by
    // contrast, are skipped when no free point is left.
    ASSERT_TRUE(allies->SpawnTemporaryPet({}, Template("Doge"), Grant(30)));
    ASSERT_TRUE(allies->SpawnTemporaryPet({}, Template("Pepino"), Grant(30)))
        << "temporary pets share taken points";
    EXPECT_EQ(allies->GetAvailableAllies().size(), 2u);
    // The next chapter has no pet points: both are dropped from the run.
    for (SpawnPoint* point : std::vector<SpawnPoint*>(SpawnPoint::All().begin(), SpawnPoint::All().end()))
        engine::DestroyImmediate(point->GetObject());
    // The points were destroyed through a copied list, because each destruction changes the
    // collection behind SpawnPoint::All() while it would be walked. They must be gone before the
    // temporary pets are spawned again.
    NewChapter();
    allies->SpawnTemporaryPets();
    EXPECT_TRUE(run.TemporaryPets.empty());
    // One error for the refused Cat and one each for Doge and Pepino, which found no point in the
    // new chapter.
    EXPECT_EQ(problems.errors.size(), 3u);
}

TEST_F(SummonedAlliesTests, DamageGoesToTheTemporaryPetFirstAndDeadAlliesAreNotCredited) {
    // Hit() passes no slot, so the Pet2 expected in the event must be taken from the pet that
    // struck.
    EquipPet("Bear", EquipType::Pet2, 1);
    PetPoint({3, 0, 0});
    PetPoint({0, 0, 3});
    allies->SpawnPets();
    ASSERT_TRUE(allies->SpawnTemporaryPet({}, Template("Cat"), Grant(30)));
    const std::vector<Enemy*> units_ = allies->GetAvailableAllies();
    ASSERT_EQ(units_.size(), 2u);
    Enemy* bear = units_[0];
    Enemy* cat = units_[1];

    std::vector<std::pair<EquipType, float>> summons;
    std::vector<std::pair<PetUIData, float>> temporary;
    // The subscriptions are held in locals so that both stay active until the test ends.
    const engine::Subscription a = units.Subscriber<PlayerSummonDamageDealtEvent>().Subscribe(
        [&](const PlayerSummonDamageDealtEvent& e) { summons.emplace_back(e.SourceSlot, e.DamageValue); });
    // The event carries the UI data by pointer, so it is copied here for checking after the event
    // is over.
    const engine::Subscription b = units.Subscriber<TemporaryPetDamageDealtEvent>().Subscribe(
        [&](const TemporaryPetDamageDealtEvent& e) { temporary.emplace_back(*e.PetUIData, e.DamageValue); });

    Enemy& foe = context.SpawnEnemy("Foe", "", {6, 0, 6});
    // The amounts differ so that each can be traced: the cat's 4 must appear only in the temporary
    // list and the bear's 5 only in the summons.
    Hit(foe, 4, cat);
    Hit(foe, 5, bear);
    EXPECT_EQ(summons, (std::vector<std::pair<EquipType, float>>{{EquipType::Pet2, 5.0f}}));
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_EQ(temporary[0].first, (PetUIData{"", 4, 10, "CatIcon"}));
    EXPECT_EQ(temporary[0].second, 4.0f);

    bear->Explode(false);
    Hit(foe, 1, bear);
    EXPECT_EQ(summons.size(), 1u) << "a dead ally's damage is not attributed";
}

}  // namespace
