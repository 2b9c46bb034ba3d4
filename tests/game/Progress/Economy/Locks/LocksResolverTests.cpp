/*
 * Checks that LocksResolver opens or closes each kind of lock by the right fact and the right
 * comparison. The fixture installs the resolver in an economy scope with two short chapters, a
 * fake tutorial, real equipment and a fake limited event; ReachWave() and those members then set
 * the facts. Kinds whose fact comes from elsewhere are tested with a second resolver over a child
 * container that registers fakes. The remaining tests cover reading locks from JSON, their
 * localized texts, and what happens when the owner of a fact is absent: most such kinds throw, and
 * some log and stay locked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/CompositeLock.h"
#include "game/Data/Locks/EquipmentLocks.h"
#include "game/Data/Locks/EventLocks.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Data/Locks/ProgressLocks.h"
#include "game/Data/Locks/RunLocks.h"
#include "game/Data/Locks/TimeLocks.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Progress/Economy/Locks/IBattleLockFacts.h"
#include "game/Progress/Economy/Locks/IBundleOfferHistory.h"
#include "game/Progress/Economy/Locks/ICurrentLimitedEvent.h"
#include "game/Progress/Economy/Locks/IStatProgressionFacts.h"
#include "game/Progress/Economy/Locks/IWorldBossActivity.h"
#include "game/Progress/Economy/Locks/LocksInstaller.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/LoadingConfig.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Progress/Support/EconomyScope.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"

namespace game {

namespace locks_tests {

class FakeTutorial final : public TutorialModule {
public:
    std::int32_t GetStep(std::int32_t tutorNumber) override {
        // A tutorial with nothing saved reports step 0, so a lock asking for step 0 is open and
        // one asking for step 1 is closed.
        auto found = Steps.find(tutorNumber);
        return found == Steps.end() ? 0 : found->second;
    }
    std::map<std::int32_t, std::int32_t> Steps;
};

// The Utc kind is set explicitly so that expected dates do not depend on the machine's time zone.
engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
}

// Makes a lock of kind T, names it after its type and then lets `set` fill it in. The name is the
// part of TypeName after the last dot, so "Data.Locks.ByWeekDay" becomes "ByWeekDay"; without a
// dot, rfind gives npos, npos + 1 wraps to 0 and the whole name is used. `set` is called before
// Make returns, so it may capture locals by reference.
template <class T>
std::shared_ptr<Lock> Make(std::function<void(T&)> set = {}) {
    auto lock = std::make_shared<T>();
    lock->SetName(std::string(T::TypeName.substr(T::TypeName.rfind('.') + 1)));
    if (set) set(*lock);
    return lock;
}

// The children are shared pointers, so one lock can appear several times in a composite or in
// several composites.
std::shared_ptr<Lock> Composite(CompositeLock::Type type, std::vector<std::shared_ptr<Lock>> children) {
    auto lock = std::make_shared<CompositeLock>();
    lock->type = type;
    lock->locks = std::move(children);
    return lock;
}

// The threshold is compared with the waves count, which is one more than the wave last started:
// Waves(5) opens once wave 4 has started.
std::shared_ptr<Lock> Waves(int wave) {
    return Make<ByCompletedWavesLock>([wave](auto& lock) { lock.Wave = wave; });
}

class FakeCurrentLimitedEvent final : public ICurrentLimitedEvent {
public:
    bool HasCurrentEvent() const override { return running; }
    bool running = false;
};

// Gives ReadJson a root object with one field, "lock", so that a polymorphic lock can be read
// through its pointer.
struct LockHolder {
    std::shared_ptr<Lock> lock;
    template <class V>
    void Visit(V& v) {
        v("lock", lock);
    }
};

}  // namespace locks_tests

using namespace locks_tests;

// `resolver` belongs to the container in `scope`. The fakes and modules are registered as
// instances, so a test sets a fact by changing the member, before or after the resolver was
// created.
class LocksResolverTests : public ::testing::Test {
protected:
    LocksResolverTests() {
        // Both chapters share one level of ten waves. A waves count of 12 therefore completes
        // chapter 1 and leaves chapter 2 unfinished.
        IdleLevelData level;
        level.Waves.resize(10);
        MainChapterData chapter;
        // The chapter points at the stored record, so the level has to be added before the
        // chapters are put together.
        chapter.LevelData = &scope.Records().Add(std::move(level), "L1");
        main.Chapters = {chapter, chapter};
        loading.MainChapters = &main;
        // Extra must be set before Build(), which is where the scope's container is made. No
        // advertisements, subscriptions or battle facts are registered here, and later tests
        // depend on their absence.
        scope.Extra = [this](engine::ContainerBuilder& builder) {
            builder.RegisterInstance(loading);
            builder.RegisterInstance(tiers);
            builder.RegisterInstance(tutorial).As<TutorialModule>();
            builder.RegisterInstance(equipment);
            builder.RegisterInstance(limitedEvent).As<ICurrentLimitedEvent>();
        };
        // The chapter installer is wrapped in a lambda because it needs the ChapterPassModule row,
        // while the other two are passed as they are.
        scope.Build({&LevelPassStatisticInstaller::InstallLevelPassStatistic,
                     [](const FeatureRows& rows) {
                         LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<ChapterPassModule>());
                     },
                     &LocksInstaller::InstallLocks});
        resolver = &scope.Resolve<LocksResolver>();
    }

    // Starting wave n makes the waves count n + 1, so ReachWave(11) gives 12.
    void ReachWave(int wave) { scope.Resolve<LevelPassStatisticModule>().OnWaveStart(LevelMode::Main, wave); }

    economy_test::EconomyScope scope;
    MainChaptersConfig main;
    LoadingConfig loading;
    TiersVisualConfig tiers;
    FakeTutorial tutorial;
    EquipmentModule equipment;
    FakeCurrentLimitedEvent limitedEvent;
    LocksResolver* resolver = nullptr;
};

TEST_F(LocksResolverTests, CompositesCombineTheirChildrenAndEmptyOnesFollowTheirOperator) {
    ReachWave(4);  // waves count 5
    // With a count of 5, a threshold of 5 is just met and one of 6 is just missed, which gives one
    // open and one closed lock to combine.
    const auto open = Waves(5);
    const auto closed = Waves(6);
    struct Case {
        const char* name;
        std::shared_ptr<Lock> lock;
        bool unlocked;
    };
    using Type = CompositeLock::Type;
    // NOT is the negation of AND over its children, not of OR. With open and closed children AND
    // is false, so NOT is open; with two open children it is closed. An empty AND is true, so an
    // empty NOT is closed.
    const std::vector<Case> cases = {
        {"no lock", nullptr, true},
        {"empty AND", Composite(Type::AND, {}), true},
        {"empty OR", Composite(Type::OR, {}), false},
        {"empty NOT", Composite(Type::NOT, {}), false},
        {"AND open open", Composite(Type::AND, {open, open}), true},
        {"AND open closed", Composite(Type::AND, {open, closed}), false},
        {"OR closed open", Composite(Type::OR, {closed, open}), true},
        {"OR closed closed", Composite(Type::OR, {closed, closed}), false},
        {"NOT open closed", Composite(Type::NOT, {open, closed}), true},
        {"NOT open open", Composite(Type::NOT, {open, open}), false},
        {"nested", Composite(Type::AND, {open, Composite(Type::OR, {closed, open})}), true},
    };
    for (const Case& entry : cases) EXPECT_EQ(resolver->IsUnlocked(entry.lock), entry.unlocked) << entry.name;
    // The casts pick the overload, because a bare nullptr could mean a lock or a list of locks.
    // Either way, having no lock means unlocked.
    EXPECT_TRUE(resolver->IsUnlocked(static_cast<const Lock*>(nullptr)));
    EXPECT_TRUE(resolver->IsUnlocked(static_cast<const std::vector<std::shared_ptr<Lock>>*>(nullptr)));
    // A plain list behaves like AND: an empty one is open, and a single closed lock closes it.
    EXPECT_TRUE(resolver->IsUnlocked(std::vector<std::shared_ptr<Lock>>{}));
    EXPECT_FALSE(resolver->IsUnlocked(std::vector<std::shared_ptr<Lock>>{open, closed}));
}

TEST_F(LocksResolverTests, ProgressKindsCompareTheirThresholdsInclusively) {
    // Only tutorial 2 has a saved step; tutorial 9 below has none and reads as 0.
    tutorial.Steps[2] = 3;
    ReachWave(11);  // waves count 12: chapter 1 complete
    struct Case {
        const char* name;
        std::shared_ptr<Lock> lock;
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {"waves count reached", Waves(12), true},
        {"waves count not reached", Waves(13), false},
        {"chapter complete", Make<ByCompletedChaptersLock>([](auto& l) { l.Chapter = 1; }), true},
        {"chapter incomplete", Make<ByCompletedChaptersLock>([](auto& l) { l.Chapter = 2; }), false},
        {"tutorial step reached",
         Make<ByTutorCompletedLock>([](auto& l) { l.tutorNumber = 2, l.tutorStep = 3; }), true},
        {"tutorial step ahead",
         Make<ByTutorCompletedLock>([](auto& l) { l.tutorNumber = 2, l.tutorStep = 4; }), false},
        {"no step saved is 0",
         Make<ByTutorCompletedLock>([](auto& l) { l.tutorNumber = 9, l.tutorStep = 0; }), true},
        {"no step saved is below 1",
         Make<ByTutorCompletedLock>([](auto& l) { l.tutorNumber = 9, l.tutorStep = 1; }), false},
    };
    for (const Case& entry : cases) EXPECT_EQ(resolver->IsUnlocked(entry.lock), entry.unlocked) << entry.name;
    // A chapter lock whose number was never set is refused with an error instead of being treated
    // as open or closed.
    EXPECT_THAT([&] { resolver->IsUnlocked(Make<ByCompletedChaptersLock>()); },
                testing::ThrowsMessage<engine::InvalidOperationException>("Chapter number must be > 0"));
}

TEST_F(LocksResolverTests, TimeKindsFollowTheUtcGameClock) {
    // The hour lock counts from this moment, so 3600 seconds are up at 09:00 on the same day.
    scope.Clock().FirstStart = Utc(2024, 5, 1, 8);
    const auto hour = Make<ByTimeFromFirstStartLock>([](auto& l) { l.time = SerializedTime(3600); });
    // The window is half open: it includes June 1 at 00:00 and ends just before June 8 at 00:00.
    const auto window = Make<ByDateLock>([](auto& l) {
        l.DateFrom = Utc(2024, 6, 1);
        l.DateTo = Utc(2024, 6, 8);
    });
    // An end date at the Unix epoch means no end. Without that rule the window would have closed
    // before it began.
    const auto openEnded = Make<ByDateLock>([](auto& l) {
        l.DateFrom = Utc(2024, 6, 1);
        l.DateTo = engine::DateTime::UnixEpoch;
    });
    // DateTo is left at its default here, which must also mean no end.
    const auto zeroEnd = Make<ByDateLock>([](auto& l) { l.DateFrom = Utc(2024, 6, 1); });
    const auto weekend = Make<ByWeekDay>([](auto& l) {
        l.Days = {engine::DayOfWeek::Saturday, engine::DayOfWeek::Sunday};
    });
    struct Case {
        engine::DateTime now;
        std::shared_ptr<Lock> lock;
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {Utc(2024, 5, 1, 9), hour, false},  // exactly an hour: strictly more is asked
        {Utc(2024, 5, 1, 9).AddTicks(1), hour, true},
        {Utc(2024, 5, 31, 23, 59, 59), window, false},
        {Utc(2024, 6, 1), window, true},  // the start is inclusive
        {Utc(2024, 6, 7, 23, 59, 59), window, true},
        {Utc(2024, 6, 8), window, false},  // the end is exclusive
        {Utc(2030, 1, 1), openEnded, true},
        {Utc(2030, 1, 1), zeroEnd, true},
        {Utc(2024, 5, 31), openEnded, false},
        {Utc(2024, 6, 1, 23, 59, 59), weekend, true},  // Saturday
        {Utc(2024, 6, 3, 0, 0, 1), weekend, false},    // just past midnight UTC into Monday
        {Utc(2024, 6, 2, 23, 0, 0), weekend, true},
    };
    for (const Case& entry : cases) {
        // The clock is moved for each case just before the lock is asked, so the order of the
        // cases does not matter. The locks hold no time of their own and read it when they are
        // evaluated.
        scope.Clock().Now = entry.now;
        EXPECT_EQ(resolver->IsUnlocked(entry.lock), entry.unlocked) << entry.now.ToString();
    }
}

// The resolver must not treat a kind it cannot evaluate as open or closed. In the composite,
// Waves(100) is closed, so the OR is not yet decided when it comes to the second child, whose
// error then reaches the caller.
TEST_F(LocksResolverTests, AKindWithoutATestIsAConfigurationErrorNamingItsType) {
    EXPECT_THAT([&] { resolver->IsUnlocked(Make<ByBundleOfferLock>()); },
                testing::ThrowsMessage<engine::ArgumentOutOfRangeException>(
                    testing::HasSubstr("(Parameter 'ByBundleOfferLock')")));
    // The error of a child passes through its composite.
    EXPECT_THROW(
        resolver->IsUnlocked(Composite(CompositeLock::Type::OR, {Waves(100), Make<ByBundleOfferLock>()})),
        engine::ArgumentOutOfRangeException);
}

TEST_F(LocksResolverTests, TheAdKindsAskTheAdvertisementsForTheirFact) {
    // This scope has no advertisements: the kinds are known and name the owner they need.
    EXPECT_THAT([&] { resolver->IsUnlocked(Make<ByWatchedAdsLock>()); },
                testing::ThrowsMessage<engine::InvalidOperationException>(
                    testing::HasSubstr("(ByWatchedAdsLock) needs game::IAdWatchCount")));
    // Both messages give the lock's kind and the interface it needs, so a missing registration can
    // be found from the log alone.
    EXPECT_THAT([&] { resolver->IsUnlocked(Make<ByNoAdsBuyWindowShownLock>()); },
                testing::ThrowsMessage<engine::InvalidOperationException>(
                    testing::HasSubstr("(ByNoAdsBuyWindowShownLock) needs game::INoAdsBuyWindowHistory")));
}

TEST_F(LocksResolverTests, TheLimitedEventKindIsOpenExactlyWhileAnEventIsCurrent) {
    const auto lock = Make<DuringLimitedEventLock>();
    EXPECT_FALSE(resolver->IsUnlocked(lock));
    // The same lock object changes its answer without a new resolver, which shows that the fact is
    // read at each evaluation and not stored.
    limitedEvent.running = true;
    EXPECT_TRUE(resolver->IsUnlocked(lock));
    EXPECT_FALSE(resolver->IsUnlocked(Composite(CompositeLock::Type::NOT, {lock})));
}

// The speedy-pass kind reads the subscriptions when it is evaluated; without them it names what it needs.
TEST_F(LocksResolverTests, TheSpeedyPassKindIsOpenExactlyWhileThePassIsActive) {
    const auto lock = Make<BySpeedyPassActive>();
    // The fixture's resolver was built without this interface and failed only now, so the absence
    // matters only when such a lock is asked.
    EXPECT_THAT([&] { resolver->IsUnlocked(lock); },
                testing::ThrowsMessage<engine::InvalidOperationException>(
                    testing::HasSubstr("(BySpeedyPassActive) needs game::IAdBuffFreeApplier")));
    struct Pass final : IAdBuffFreeApplier {
        bool Active() const override { return active; }
        bool active = false;
    } pass;
    // The child container adds the pass on top of the root's registrations. The instance is `pass`
    // itself, so setting `active` afterwards is seen by the resolver.
    auto subscriptions = scope.Root().CreateChild([&pass](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(pass).As<IAdBuffFreeApplier>();
    });
    // The null argument is the tutorial, which this test does not need because only the
    // speedy-pass lock is evaluated.
    LocksResolver withPass(scope.Resolve<LevelPassStatisticModule>(), *subscriptions, nullptr,
                           scope.Resolve<ITimeProvider>(), scope.Resolve<IDefinitionsProvider>(),
                           scope.Resolve<ChapterPassModule>());
    EXPECT_FALSE(withPass.IsUnlocked(lock));
    pass.active = true;
    EXPECT_TRUE(withPass.IsUnlocked(lock));
}

TEST_F(LocksResolverTests, LocksAreReadFromTheirTypeTagsWithTheirChildren) {
    // The kinds are registered before reading, since the reader has to turn each "$type" tag into
    // a concrete lock class.
    Lock::RegisterKinds();
    LockHolder holder;
    engine::ReadJson(R"({"lock": {"$type": "Data.Locks.CompositeLock", "name": "Gate", "type": 1, "locks": [
        {"$type": "Data.Locks.ByCompletedWavesLock", "name": "Wave30", "Wave": 30},
        {"$type": "Data.Locks.ByWeekDay", "Days": [6, 0]}]}})",
                     holder);
    const auto* composite = dynamic_cast<const CompositeLock*>(holder.lock.get());
    // An assertion, not an expectation: the lines below dereference the pointer, and a wrong type
    // tag would have left it null.
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->name(), "Gate");
    EXPECT_EQ(composite->CompositeType(), CompositeLock::Type::OR);
    ASSERT_EQ(composite->Locks().size(), 2u);
    // A cast to a reference throws std::bad_cast when the child is of another kind, so the cast
    // checks the type as well as giving access to the field.
    EXPECT_EQ(dynamic_cast<const ByCompletedWavesLock&>(*composite->Locks()[0]).Wave, 30);
    EXPECT_EQ(dynamic_cast<const ByWeekDay&>(*composite->Locks()[1]).Days.size(), 2u);
    // The JSON sets no description, so the default text stays.
    EXPECT_EQ(composite->lockDescription, "locked by ???");
}

TEST_F(LocksResolverTests, AWaveLockExplainsItselfWithTheLastWaveToPass) {
    test::FakeLocalizationManager localization({{"WaveLock", "Pass wave {0}"}, {"Gate_desc", "Closed"}});
    // The text shows the threshold minus one: a count of 30 is reached once wave 29 is behind the
    // player.
    EXPECT_EQ(dynamic_cast<const ByCompletedWavesLock&>(*Waves(30)).Localize(localization), "Pass wave 29");
    ByDateLock gate;
    // The text keys are built from the lock's name: "Gate" gives "Gate_desc" for the description
    // and "Gate_title" for the title.
    gate.SetName("Gate");
    EXPECT_EQ(gate.Localize(localization), "Closed");
    EXPECT_EQ(gate.TitleLocalizationKey(), "Gate_title");
}

namespace locks_tests {

// The smallest part definition that can be created. The locks under test need its asset name or
// record id; the other answers are empty.
class LocksTestPart final : public PartDataConfig {
public:
    static constexpr std::string_view TypeName = "Tests.Locks.Part";
    engine::SpritePtr Icon() const override { return nullptr; }
    PartType GetPartType() const override { return PartType::Weapon; }
    std::string PrefabName() const override { return {}; }
    std::shared_ptr<IInventoryData> ToUnStackableInventoryData(game::Grade,
                                                               engine::Container&) const override {
        return nullptr;
    }
    template <class V>
    void Visit(V&) {}
};

// A part group whose tiers and characteristics are set by the test. Despite its name, `none` is
// not always empty: the chair test fills it with presets.
class LocksTestGroup final : public PartTiersGroup {
public:
    const std::vector<PartTierResource>& Tiers() const override { return tiers; }
    PartType GetPartType() const override { return PartType::Weapon; }
    const std::vector<std::shared_ptr<PartCharacteristics>>& Characteristics() const override { return none; }
    std::vector<PartTierResource> tiers;
    std::vector<std::shared_ptr<PartCharacteristics>> none;
};

}  // namespace locks_tests

TEST_F(LocksResolverTests, EquipmentKindsLookAtTheDefinitionsOfTheEquippedItems) {
    LocksTestPart saw;
    saw.SetAssetName("Saw_T1");
    LocksTestGroup saws;
    PartTierResource tier2;
    tier2.PartId = "Saw_T2";
    // The first tier is left at its defaults and the second names Saw_T2, so wearing Saw_T1 does
    // not count as wearing the group.
    saws.tiers = {PartTierResource{}, tier2};
    // The locks store the address of the definition, so `saw` and `saws` must live as long as the
    // locks made from them.
    auto part = [](const LocksTestPart& p, bool lockIfEquipped) {
        return Make<ByEquippedParts>([&](auto& lock) {
            lock.Part = &p;
            lock.lockIfEquipped = lockIfEquipped;
        });
    };
    auto group = [&](bool lockIfEquipped) {
        return Make<ByPartGroup>([&](auto& lock) {
            lock.PartGroup = &saws;
            lock.LockIfEquipped = lockIfEquipped;
        });
    };
    // Both uses put a new item in the same slot, MainWeapon. The definition id alone ties the item
    // to the part or group.
    auto equip = [&](const std::string& defId) {
        equipment.PutInSlot(
            EquipType::MainWeapon,
            UnStackableGameResourceItem(
                engine::Guid::NewGuid(),
                std::make_shared<PartInventoryData>(defId, PartType::Weapon, PartTier::Tier1, 0, "Default",
                                                    RarityType::Common, std::map<RarityType, std::string>{},
                                                    engine::DateTime())));
    };
    EXPECT_FALSE(resolver->IsUnlocked(part(saw, false)));
    // The flag turns the answer around: with lockIfEquipped set, the lock is open while the part
    // is not worn and closes once it is.
    EXPECT_TRUE(resolver->IsUnlocked(part(saw, true)));
    EXPECT_FALSE(resolver->IsUnlocked(group(false)));
    equip("Saw_T1");
    EXPECT_TRUE(resolver->IsUnlocked(part(saw, false)));
    EXPECT_FALSE(resolver->IsUnlocked(part(saw, true)));
    EXPECT_FALSE(resolver->IsUnlocked(group(false))) << "Saw_T1 is not a tier of the group";
    equip("Saw_T2");
    EXPECT_TRUE(resolver->IsUnlocked(group(false)));
    EXPECT_FALSE(resolver->IsUnlocked(group(true)));
}

namespace locks_tests {

// Three separate counters, so that a test can give each its own value and notice a lock that reads
// the wrong one.
struct FakeRuns final : IRunsStatistic {
    int GetRunsCount() const override { return started; }
    std::int32_t GetFinishedRunsCount() const override { return finished; }
    std::int32_t GetSpeedRunsCount() const override { return speed; }
    int started = 0;
    std::int32_t finished = 0;
    std::int32_t speed = 0;
};

struct FakeBattle final : IBattleLockFacts {
    std::int32_t KilledEnemies() const override { return kills; }
    // Only Swarm points can be empty here; a lock that asks for another tag is told 0.
    std::int32_t EmptySpawnPoints(EnemyTag tag) const override {
        return tag == EnemyTag::Swarm ? emptySwarm : 0;
    }
    std::int32_t kills = 0;
    std::int32_t emptySwarm = 0;
};

struct FakeStatProgression final : IStatProgressionFacts {
    // While `notStat` is null, every booster counts as a stat booster, because the address of a
    // reference is never null. Setting it singles out one booster for the error case.
    bool IsStatBooster(const BoosterEffectData& booster) const override { return &booster != notStat; }
    bool IsMaxLvl(const BoosterEffectData& booster) const override { return &booster == maxed; }
    const BoosterEffectData* maxed = nullptr;
    const BoosterEffectData* notStat = nullptr;
};

struct FakeBundleOffers final : IBundleOfferHistory {
    // "Starter" is the one offer that was shown; any other id, such as "Weekly", was not.
    bool IsShown(std::string_view offerId) const override { return offerId == "Starter"; }
};

struct FakeWorldBoss final : IWorldBossActivity {
    bool IsActive() const override { return active; }
    bool active = false;
};

// The parts catalog of the chair test: every definition belongs to `group`.
class FakeParts final : public PartsModule {
public:
    using PartsModule::GetPartGroup;
    // The override would hide the base class's other overloads of this name, and the using
    // declaration above keeps them visible.
    const PartTiersGroup* GetPartGroup(const PartDataConfig&) override { return group; }
    const PartTiersGroup* group = nullptr;
};

}  // namespace locks_tests

// Every kind whose fact another module owns, against fakes of those modules: each with the comparison
// of its row, on both sides of its threshold.
TEST_F(LocksResolverTests, EveryKindComparesItsOwnersFactAsItsRowSays) {
    // The three counts differ, 5 started, 3 finished and 2 speed runs, so a lock that compared the
    // wrong one would fail its cases.
    FakeRuns runs;
    runs.started = 5;
    runs.finished = 3;
    runs.speed = 2;
    FakeBattle battle;
    battle.kills = 10;
    battle.emptySwarm = 2;
    ParamModificatorBoosterData maxedBooster, climbingBooster;
    FakeStatProgression stats;
    stats.maxed = &maxedBooster;
    // FakeBundleOffers needs no setup, as its single shown offer is fixed in the class.
    FakeBundleOffers offers;
    FakeWorldBoss boss;
    boss.active = true;
    PetSkinConfig fox, owl;
    fox.PetId = "Fox";
    owl.PetId = "Owl";
    PetSkinsModule skins;
    // FoxRed and OwlGrey are both known skins, but the owl has OwlWhite selected. This separates
    // three outcomes: FoxRed is worn, OwlGrey is known and not worn, and "Nowhere" is not known at
    // all.
    skins.Skins["FoxRed"].Config = &fox;
    skins.Skins["OwlGrey"].Config = &owl;
    skins.State().PetSkinCollection["Fox"].SelectedSkin = "FoxRed";
    skins.State().PetSkinCollection["Owl"].SelectedSkin = "OwlWhite";

    // The chair: a body whose preset "Wide" offers two weapon slots and a gadget slot.
    economy_test::RecordsInCode records;
    // The record id equals the definition id of the equipped item below, which is how the resolver
    // gets from the item to its part.
    LocksTestPart& chair = records.Add(LocksTestPart{}, "Chair_T1");
    (void)chair;
    LocksTestGroup chairs;
    auto wide = std::make_shared<BodyPartCharacteristics>();
    wide->PresetName = "Wide";
    // The preset has two weapon slots and one gadget slot, not next to each other, so the slots
    // must be counted by type: two weapons pass and three do not.
    wide->Slots = {PartType::Weapon, PartType::Gadget, PartType::Weapon};
    // A default preset comes first, so the right one has to be found by its name, "Wide", and not
    // by taking the first.
    chairs.none = {std::make_shared<PartCharacteristics>(), wide};
    FakeParts parts;
    parts.group = &chairs;
    // Separate from the fixture's `equipment`, which has no body equipped and serves the test of
    // that case.
    EquipmentModule chairEquipment;
    chairEquipment.PutInSlot(
        EquipType::PartBody,
        UnStackableGameResourceItem(
            engine::Guid::NewGuid(),
            std::make_shared<PartInventoryData>("Chair_T1", PartType::Body, PartTier::Tier1, 0, "Wide",
                                                RarityType::Common, std::map<RarityType, std::string>{},
                                                engine::DateTime())));

    // Each fake is registered under the interface the resolver asks for. They are locals declared
    // earlier, so they outlive the container and can still be changed after it is built.
    auto owners = scope.Root().CreateChild([&](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(runs).As<IRunsStatistic>();
        builder.RegisterInstance(battle).As<IBattleLockFacts>();
        builder.RegisterInstance(stats).As<IStatProgressionFacts>();
        builder.RegisterInstance(offers).As<IBundleOfferHistory>();
        builder.RegisterInstance(boss).As<IWorldBossActivity>();
        builder.RegisterInstance(skins).As<PetSkinsModule>();
        builder.RegisterInstance(parts).As<PartsModule>();
        builder.RegisterInstance(chairEquipment).As<EquipmentModule>();
    });
    // The definitions come from this test's own `records`, not from the scope, because Chair_T1 is
    // registered only there. The waves, clock and chapters still come from the scope.
    LocksResolver kinds(scope.Resolve<LevelPassStatisticModule>(), *owners, &tutorial,
                        scope.Resolve<ITimeProvider>(), records.Provider(),
                        scope.Resolve<ChapterPassModule>());

    // Each id is paired with a null definition, so the lock is matched by id alone.
    auto skinsLock = [](std::vector<std::string> ids) {
        return Make<ByPetSkinEquipped>([ids](auto& l) {
            for (const std::string& id : ids) l.PossibleSkins.emplace_back(id, nullptr);
        });
    };
    auto chairLock = [](PartType type, std::int32_t count) {
        return Make<ByChairSlots>([=](auto& l) {
            l.SlotType = type;
            l.SlotsCount = count;
        });
    };
    struct Case {
        const char* name;
        std::shared_ptr<Lock> lock;
        bool unlocked;
    };
    // The kinds differ in their comparison. Minimums open at the threshold, so 5 started runs meet
    // MinRuns 5 but not 6. The maximum is inclusive too, so 5 runs pass MaxRuns 5 but not 4. Speed
    // runs must match exactly: with 2 of them, 1 and 3 are both closed.
    const std::vector<Case> cases = {
        {"runs started reached", Make<ByMinRuns>([](auto& l) { l.MinRuns = 5; }), true},
        {"runs started not reached", Make<ByMinRuns>([](auto& l) { l.MinRuns = 6; }), false},
        {"at most as many runs", Make<ByMaxRuns>([](auto& l) { l.MaxRuns = 5; }), true},
        {"more runs than the most", Make<ByMaxRuns>([](auto& l) { l.MaxRuns = 4; }), false},
        {"finished runs reached", Make<ByMinFinishedRuns>([](auto& l) { l.MinRuns = 3; }), true},
        {"finished runs not reached", Make<ByMinFinishedRuns>([](auto& l) { l.MinRuns = 4; }), false},
        {"speed runs exactly", Make<BySpeedRuns>([](auto& l) { l.SpeedRuns = 2; }), true},
        {"speed runs below", Make<BySpeedRuns>([](auto& l) { l.SpeedRuns = 1; }), false},
        {"speed runs above", Make<BySpeedRuns>([](auto& l) { l.SpeedRuns = 3; }), false},
        {"kills reached", Make<ByEnemiesDefeated>([](auto& l) { l.EnemiesCount = 10; }), true},
        {"kills not reached", Make<ByEnemiesDefeated>([](auto& l) { l.EnemiesCount = 11; }), false},
        {"empty points enough", Make<BySpawnPointAvailability>([](auto& l) {
             l.RequiredTag = EnemyTag::Swarm;
             // Two Swarm points are empty, so asking for 2 is just met, while the next case asks
             // for 3 and is closed.
             l.RequiredAmount = 2;
         }),
         true},
        {"empty points too few", Make<BySpawnPointAvailability>([](auto& l) {
             l.RequiredTag = EnemyTag::Swarm;
             l.RequiredAmount = 3;
         }),
         false},
        {"empty points of another tag", Make<BySpawnPointAvailability>([](auto& l) {
             // The two empty Swarm points do not count for the Regular tag, so even an amount of 1
             // is not met.
             l.RequiredTag = EnemyTag::Regular;
             l.RequiredAmount = 1;
         }),
         false},
        {"stat at its last level",
         Make<ByStatMaxedOutLockCondition>([&](auto& l) { l.Booster = &maxedBooster; }), true},
        {"stat still climbing",
         Make<ByStatMaxedOutLockCondition>([&](auto& l) { l.Booster = &climbingBooster; }), false},
        {"bundle offer started", Make<ByBundleOfferShownLock>([](auto& l) {
             l.BundleOffer = {"Starter", nullptr};
         }),
         true},
        {"bundle offer never started", Make<ByBundleOfferShownLock>([](auto& l) {
             l.BundleOffer = {"Weekly", nullptr};
         }),
         false},
        {"a listed skin worn", skinsLock({"OwlGrey", "FoxRed"}), true},
        {"no listed skin worn", skinsLock({"OwlGrey"}), false},
        {"an unknown skin", skinsLock({"Nowhere"}), false},
        {"no skins listed", skinsLock({}), false},
        {"world boss active", Make<ByWorldBossActiveLock>(), true},
        {"enough weapon slots", chairLock(PartType::Weapon, 2), true},
        {"too few weapon slots", chairLock(PartType::Weapon, 3), false},
        {"a gadget slot", chairLock(PartType::Gadget, 1), true},
    };
    // The name is printed on failure, since one loop runs all the cases and the line number would
    // not tell them apart.
    for (const Case& entry : cases) EXPECT_EQ(kinds.IsUnlocked(entry.lock), entry.unlocked) << entry.name;

    // Changing the fakes after the resolver was built shows that it asks them anew each time.
    boss.active = false;
    EXPECT_FALSE(kinds.IsUnlocked(Make<ByWorldBossActiveLock>()));
    // MaxRuns 5 was open with 5 runs above; one more run closes it.
    runs.started = 6;
    EXPECT_FALSE(kinds.IsUnlocked(Make<ByMaxRuns>([](auto& l) { l.MaxRuns = 5; })));
    // A booster the run does not upgrade is a configuration error.
    stats.notStat = &climbingBooster;
    // The same booster gave a plain "locked" in the table above. Now that it is not a stat booster
    // at all, the resolver throws, so a wrong config is not taken for a stat that is still
    // climbing.
    EXPECT_THAT(
        [&] {
            kinds.IsUnlocked(
                Make<ByStatMaxedOutLockCondition>([&](auto& l) { l.Booster = &climbingBooster; }));
        },
        testing::ThrowsMessage<engine::InvalidOperationException>(
            "Booster is no a stat booster. Fix config or lock"));
}

// Uses the fixture's resolver, whose container has no battle or stat facts and whose equipment has
// no body. It contrasts kinds that log and stay locked with a kind that throws.
TEST_F(LocksResolverTests, ABattleKindOutsideItsBattleIsLockedAndSaysWhatIsMissing) {
    std::vector<std::string> lines;
    // The message arrives as a string_view, so it is copied into a string that lasts beyond the
    // callback.
    const auto id = engine::Log::Subscribe(
        [&](std::string_view message, std::string_view, engine::LogType) { lines.emplace_back(message); });
    ParamModificatorBoosterData booster;
    auto stat = Make<ByStatMaxedOutLockCondition>([&](auto& l) { l.Booster = &booster; });
    // A name of its own, so that the logged line can be recognised: the message ends in "Lock"
    // followed by this name.
    stat->SetName("DamageMaxed");
    EXPECT_FALSE(resolver->IsUnlocked(stat));
    // No body equipped: the chair has no slots to count.
    EXPECT_FALSE(resolver->IsUnlocked(Make<ByChairSlots>([](auto& l) { l.SlotsCount = 0; })));
    // The listener holds a reference to the local `lines`, so it has to be removed before the test
    // ends.
    engine::Log::Unsubscribe(id);
    // std::find compares whole lines, so the message must match exactly and not just contain this
    // text.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "No IdleProgressionController found when checking LockDamageMaxed"),
              lines.end());
    // The chair lock asked for 0 slots, which a bare comparison of counts would pass. It stays
    // locked because without a body there is nothing to count, and the log gives that reason.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("no body is equipped") != std::string::npos;
    }));
    // The kill count has no such fallback: without battle facts the question is an error and not a
    // closed lock.
    EXPECT_THAT([&] { resolver->IsUnlocked(Make<ByEnemiesDefeated>()); },
                testing::ThrowsMessage<engine::InvalidOperationException>(
                    testing::HasSubstr("(ByEnemiesDefeated) needs game::IBattleLockFacts")));
}

// The fixture installs no shop, so the message names a concrete module here, where the earlier
// tests name an interface, and says that it is not installed.
TEST_F(LocksResolverTests, AKindWhoseOwnerIsNotInstalledNamesIt) {
    EXPECT_THAT([&] { resolver->IsUnlocked(Make<ByPurchasedOfferIdLock>()); },
                testing::ThrowsMessage<engine::InvalidOperationException>(testing::HasSubstr(
                    "(ByPurchasedOfferIdLock) needs game::ShopModule, which is not installed")));
}

}  // namespace game
