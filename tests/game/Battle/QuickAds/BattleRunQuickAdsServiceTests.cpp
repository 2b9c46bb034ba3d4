/*
 * Publishes wave events to a battle run's offer service and checks what it offers, credits, counts
 * and announces. A wave goes in through one broker; an offer comes out through another and lands
 * in a list, from which the test hands it back as a claim. Claims are announced at once, while a
 * granted pet is requested only after a delay on the headless world's clock. The fixture shares
 * its config, daily state, run record and pets with the service, so tests steer it by changing
 * them. The service is built on first use, which must come before the first wave.
 */
#include "game/Battle/QuickAds/BattleRunQuickAdsService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/FrameLoop.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Battle/QuickAds/QuickAdsService.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Core/App/Definitions/DefinitionsProvider.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using namespace game;

// Treats a lock as open unless its address is in closed, so a test shuts one lock by inserting its
// pointer and leaves the others alone.
class OpenLocks final : public ILocksResolver {
public:
    bool IsUnlocked(const Lock* lock) override { return !closed.contains(lock); }
    std::set<const Lock*> closed;
};

// Stands in for the run's resource store and turns each credit made through the five-argument Add
// into one line of text. The other overloads drop their input, so a grant that went through them
// would show up as a missing line.
class RecordingIntake final : public IBattleResourceController {
public:
    void Add(const ResourceRewardData&, std::string_view) override {}
    void Add(const GameResourceBase& resource, float count, std::string_view source, bool sendEvent,
             bool isAlreadyScaled) override {
        // The flags become trailing words, so one string comparison covers the whole call: 30
        // followers from quickAd with the event on reads "Followers_Res 30.000000 quickAd event".
        // std::to_string writes six decimals, which expected strings must include.
        added.push_back(resource.Id() + " " + std::to_string(count) + " " + std::string(source) +
                        (sendEvent ? " event" : "") + (isAlreadyScaled ? " scaled" : ""));
    }
    void Add(std::span<const RewardWrapper>, std::string_view) override {}
    void AddUncollectedDrop(const GameResourceBase&, float) override {}
    void CollectDrops() override {}
    void OnDropCollected(const GameResourceBase&, float) override {}
    float GetResourceCount(const GameResourceBase&) const override { return 0; }

    std::vector<std::string> added;
};

// A campaign run's offer service over hand-made offers, pets and chapters.
class BattleRunQuickAdsServiceTests : public ::testing::Test {
protected:
    BattleRunQuickAdsServiceTests() {
        // A fixed seed makes the random draws the same from one execution to the next.
        engine::Random::InitState(7);
        engine::ContainerBuilder builder;
        // The test's own state object goes into the container, so the daily counts the service
        // writes can be read and cleared directly through state.
        builder.RegisterInstance(state);
        builder.Register<LazyState<QuickAdsState>>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<QuickAdsService>(engine::Lifespan::Singleton).AsSelf();
        scope = builder.Build();
        daily = &scope->Resolve<QuickAdsService>();
        holder.Mode = LevelMode::Main;
        showed = std::make_unique<engine::Subscription>(
            showPub.Subscribe([this](const ShowQuickAdEvent& e) { shown.push_back(e.Data); }));
        claimed = std::make_unique<engine::Subscription>(claimPub.Subscribe(
            [this](const QuickAdClaimedEvent& e) { claims.push_back(e.Data->QuickAdId); }));
        spawned = std::make_unique<engine::Subscription>(
            spawnPub.Subscribe([this](const RequestSpawnTemporaryPetEvent& e) {
                ++spawns;
                requested = e;
            }));
    }
    ~BattleRunQuickAdsServiceTests() override {
        // The run's service goes before the container is disposed, because it was built on the
        // daily service that the container owns.
        service.reset();
        scope->Dispose();
    }

    // Builds the service on the first call and returns the same one afterwards, until a test
    // resets the pointer. Waves published before that first call find no service listening, which
    // is why tests call it as a bare statement ahead of Wave.
    BattleRunQuickAdsService& Service() {
        if (!service) {
            service = std::make_unique<BattleRunQuickAdsService>(*daily, newWave, config, showPub, experience,
                                                                 holder, claimPub, intake, locks, &pets,
                                                                 &skins, spawnPub, run);
        }
        return *service;
    }
    template <class T>
    T& Variant(const std::string& id) {
        // The list owns the variants through pointers, so a variant keeps its address while the
        // list grows. Entries and offers point at variants and depend on that. The cast is sound
        // because the object was created as a T on this very line.
        auto& variant = static_cast<T&>(*variants.emplace_back(std::make_unique<T>()));
        variant.SetAssetName(id);
        return variant;
    }
    QuickAdResourceVariant& ResourceVariant(const std::string& id, const GameResourceBase& resource,
                                            float value) {
        auto& variant = Variant<QuickAdResourceVariant>(id);
        variant.Resource = DefinitionRef<GameResourceBase>(&resource);
        variant.Value = value;
        return variant;
    }
    // Appends an offer that passes its roll by default and may come back on every wave once it has
    // appeared. The order of calls is the order in which the service tries the entries. Set
    // further fields through the returned reference before adding another entry, since growing the
    // list may move its elements.
    QuickAdEntry& Entry(const std::string& id, std::vector<const QuickAdVariant*> of, float probability = 1) {
        QuickAdEntry& entry = config.QuickAds.emplace_back();
        entry.Id = id;
        entry.Probability = probability;
        entry.WaveInterval = 1;
        for (const QuickAdVariant* variant : of) entry.Variants.emplace_back(variant);
        return entry;
    }
    // The index counts from 0 over the whole run, across chapters: with five waves to a chapter, 5
    // is the first wave of the second one.
    void Wave(int globalIdx) { newWave.Publish(NewWaveEvent{globalIdx, false}); }

    QuickAdsState state;
    std::unique_ptr<engine::Container> scope;
    QuickAdsService* daily = nullptr;
    QuickAdsConfig config;
    std::vector<std::unique_ptr<QuickAdVariant>> variants;
    engine::MessageBroker<NewWaveEvent> newWave;
    engine::MessageBroker<ShowQuickAdEvent> showPub;
    engine::MessageBroker<QuickAdClaimedEvent> claimPub;
    engine::MessageBroker<RequestSpawnTemporaryPetEvent> spawnPub;
    std::optional<RequestSpawnTemporaryPetEvent> requested;
    engine::MessageBroker<ExperienceCountChanged> experienceChanged;
    IdleExperienceController experience{experienceChanged};
    IdleLevelDataHolder holder;
    RecordingIntake intake;
    OpenLocks locks;
    // Pets by id as a test sets them: the service asks only for one by id or a random unequipped one.
    class FakePets : public PetController {
    public:
        struct Entry {
            const PetConfig* Config = nullptr;
            bool Equipped = false;
            const engine::SceneObject* Template = nullptr;
        };
        // The transparent comparison lets find take a string_view without building a std::string
        // first.
        std::map<std::string, Entry, std::less<>> Pets;

        std::optional<PetInfoWrapper> GetPetData(std::string_view petId) const override {
            auto found = Pets.find(petId);
            if (found == Pets.end()) return std::nullopt;
            return Wrap(found->second);
        }
        // Gathers the pets that qualify and draws one of them. No candidate gives nullopt instead
        // of a draw over an empty range.
        std::optional<PetInfoWrapper> GetRandomPetData(bool onlyUnequipped) const override {
            std::vector<const Entry*> candidates;
            for (const auto& [id, entry] : Pets) {
                if (!onlyUnequipped || !entry.Equipped) candidates.push_back(&entry);
            }
            if (candidates.empty()) return std::nullopt;
            // The drawn number is used directly as an index, so the upper bound, the candidate
            // count, has to be exclusive.
            return Wrap(*candidates[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))]);
        }

    private:
        static PetInfoWrapper Wrap(const Entry& entry) {
            return pets_test::Pet(entry.Config, 1, entry.Equipped ? EquipType::Pet : EquipType::None, 0,
                                  entry.Template);
        }
    };
    FakePets pets;
    PetSkinsModule skins;
    // The run record, whose quick-ad part says whether an offer is on screen (its play-time count is a
    // task, so it needs a scheduler of its own here).
    engine::FrameLoop loop;
    engine::TaskScheduler scheduler{loop};
    engine::MessageBroker<EnemyKilledEvent> kills;
    engine::MessageBroker<AdWatchEvent> watched;
    engine::MessageBroker<AdFailEvent> failed;
    DefinitionsProvider definitions{DefinitionsList{}, 0};
    // Members are built in the order they are declared, so the loop, the scheduler and the brokers
    // above are ready when the run record starts its task.
    BattleRunData run{kills, watched, failed, definitions, loop};
    CoinsResource coins;
    CrystalsResource crystals;
    ExperienceResource exp;
    FollowersResources followers;
    std::unique_ptr<BattleRunQuickAdsService> service;
    std::vector<std::shared_ptr<const QuickAdData>> shown;
    std::vector<std::string> claims;
    int spawns = 0;
    // Declared last and so destroyed first: the callbacks are gone before the brokers they listen
    // to and the lists they fill.
    std::unique_ptr<engine::Subscription> showed, claimed, spawned;
};

// A last wave of 0 sets no end. An interval of 0 gives a single appearance, while 1 or -1 gives
// every wave from the first on. With first 3, last 10 and interval 4 the waves are 3 and 7, as the
// next step, 11, lies past the last.
TEST(BattleRunQuickAdsWaveTests, AnEntryAppearsOnItsFirstWaveAndThenEveryIntervalUntilItsLast) {
    struct Case {
        int first, last, interval;
        std::vector<int> offered;  // 1-based global wave numbers among 1..12
    };
    const std::vector<Case> cases = {
        {3, 0, 0, {3}},        {3, 0, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},     {3, 10, 4, {3, 7}},
        {1, 0, 5, {1, 6, 11}}, {2, 0, -1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        QuickAdEntry entry;
        entry.FirstAppearanceWave = c.first;
        entry.LastPossibleWave = c.last;
        entry.WaveInterval = c.interval;
        std::vector<int> offered;
        for (int wave = 1; wave <= 12; ++wave) {
            // The loop counts waves from 1 as the config does, while IsCorrectWave takes an index
            // from 0, hence the minus one.
            if (BattleRunQuickAdsService::IsCorrectWave(wave - 1, entry)) offered.push_back(wave);
        }
        EXPECT_EQ(offered, c.offered) << c.first << " " << c.last << " " << c.interval;
    }
}

// Weights 1, 2 and 1 give running sums 1, 3 and 4. A roll of 1 still takes the first variant
// because reaching the sum is enough, 1.5 falls to the second, 3.5 to the third, and 9 lies beyond
// every sum, so the last one is taken instead of none.
TEST(BattleRunQuickAdsWaveTests, TheVariantDrawTakesTheFirstWhoseRunningWeightReachesTheRoll) {
    QuickAdResourceVariant a, b, c;
    a.Weight = 1;
    b.Weight = 2;
    c.Weight = 1;
    const std::vector<const QuickAdVariant*> all = {&a, &b, &c};
    EXPECT_EQ(BattleRunQuickAdsService::GetVariant(all, 0), &a);
    EXPECT_EQ(BattleRunQuickAdsService::GetVariant(all, 1), &a);
    EXPECT_EQ(BattleRunQuickAdsService::GetVariant(all, 1.5f), &b);
    EXPECT_EQ(BattleRunQuickAdsService::GetVariant(all, 3.5f), &c);
    EXPECT_EQ(BattleRunQuickAdsService::GetVariant(all, 9), &c) << "beyond the total: the last one";
}

// An amount of 0 (nothing to cut to tens, no starting coins in the wave's chapter) offers nothing: the
// entry is skipped uncounted and the next one tried.
TEST_F(BattleRunQuickAdsServiceTests,
       OffersAreCutToTensForCrystalsExperienceAndCoinsOnlyAndNoneIsForNothing) {
    IdleLevelData level;
    // The three chapters share this level of five waves, so wave indices 0 to 4 fall in the first,
    // 5 to 9 in the second and 10 to 14 in the third. Index 40 lies past them all.
    level.Waves.resize(5);
    MainChaptersConfig chapters;
    for (int startCoins : {37, 90, 0}) {
        MainChapterData& chapter = chapters.Chapters.emplace_back();
        chapter.LevelData = &level;
        chapter.CoinsForNextChapter = startCoins;
    }
    holder.ChapterConfig = &chapters;
    experience.AddExpDirectly(123, false);
    struct Case {
        const GameResourceBase* resource;
        float value;
        int wave;
        std::optional<float> offered;
    };
    // Crystals are a plain amount: 25 is cut to 20 and 9 to nothing. Experience and coins are
    // multipliers: 0.5 of 123 is 61.5, cut to 60; twice 37 is 74, cut to 70; twice 90 is 180 and
    // stays; 0.2 of 37 is 7.4, cut to nothing. Followers keep their fraction.
    const std::vector<Case> cases = {
        {&crystals, 25, 0, 20}, {&crystals, 9, 0, {}}, {&exp, 0.5f, 0, 60},
        {&coins, 2, 0, 70},     {&coins, 2, 5, 180},   {&coins, 2, 10, {}},
        {&coins, 2, 40, {}},    {&coins, 0.2f, 0, {}}, {&followers, 2.75f, 0, 2.75f},
    };
    for (const Case& c : cases) {
        config.QuickAds.clear();
        shown.clear();
        state.WatchCount.clear();  // the day's limit of the offer
        // Variants from earlier cases stay in the list, so its size gives each new one an id of
        // its own: V0, N1, V2, N3.
        Entry("Offer", {&ResourceVariant("V" + std::to_string(variants.size()), *c.resource, c.value)});
        Entry("Next", {&ResourceVariant("N" + std::to_string(variants.size()), crystals, 30)});
        // One service lives through all the cases and its count keeps growing, so each case
        // compares with the count before its wave. A rise of exactly one shows that the skipped
        // entry was not counted.
        const int before = Service().Count();
        Wave(c.wave);
        ASSERT_EQ(shown.size(), 1u);
        SCOPED_TRACE(c.resource->Id() + " " + std::to_string(c.value) + " wave " + std::to_string(c.wave));
        EXPECT_EQ(Service().Count(), before + 1);
        if (c.offered) {
            EXPECT_EQ(shown[0]->QuickAdId, "Offer");
            EXPECT_FLOAT_EQ(shown[0]->Value, *c.offered);
        } else {
            EXPECT_EQ(shown[0]->QuickAdId, "Next") << "nothing to give: the next entry is offered";
            EXPECT_FLOAT_EQ(shown[0]->Value, 30);
        }
    }
}

// Half of no experience is 0, so the first wave offers nothing. After 40 is added the next wave
// offers 20, which shows that the amount is worked out when the wave comes and not when the
// service is built.
TEST_F(BattleRunQuickAdsServiceTests, ARunWithoutExperienceYetOffersNoExperience) {
    Entry("Exp", {&ResourceVariant("E", exp, 0.5f)});
    Service();
    Wave(0);
    EXPECT_TRUE(shown.empty());
    experience.AddExpDirectly(40, false);
    Wave(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->Value, 20);
}

TEST_F(BattleRunQuickAdsServiceTests, AtMostOneOfferPerWaveAndNoneWhileOneIsOnScreen) {
    // A probability of 0 makes this entry lose its roll, which proves that a lost roll moves on to
    // the next entry and does not end the wave.
    Entry("Never", {&ResourceVariant("A", crystals, 10)}, 0);
    Entry("First", {&ResourceVariant("B", crystals, 10)});
    Entry("Second", {&ResourceVariant("C", crystals, 10)});
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->QuickAdId, "First") << "a failed roll lets the next entry try";
    EXPECT_EQ(Service().Count(), 1);
    // The flag is raised and lowered by hand here. While it is up the wave passes without an
    // offer, and the offer is not made up for later: the next free wave brings one, not two.
    run.QuickAdBattleData.IsAdShowing = true;
    Wave(1);
    EXPECT_EQ(shown.size(), 1u);
    run.QuickAdBattleData.IsAdShowing = false;
    Wave(2);
    EXPECT_EQ(shown.size(), 2u) << "an offer not claimed counts toward no limit";
    EXPECT_EQ(Service().Count(), 2);
}

TEST_F(BattleRunQuickAdsServiceTests, LockedEntriesAndThoseAtTheirRunLimitAreSkipped) {
    QuickAdEntry& locked = Entry("Locked", {&ResourceVariant("A", crystals, 10)});
    locked.Locks.push_back(std::make_shared<Lock>());
    // Locks are told apart by address, so the pointer has to come from the very object that the
    // entry holds.
    locks.closed.insert(locked.Locks[0].get());
    QuickAdEntry& limited = Entry("Limited", {&ResourceVariant("B", crystals, 10)});
    limited.LimitPerRun = 0;
    Entry("Fallback", {&ResourceVariant("C", crystals, 10)});
    // A daily limit of 5 is well above the single claim made below, so it must be the run limit
    // that takes the entry out on the second wave.
    for (auto& variant : variants) variant->LimitPerDay = 5;
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->QuickAdId, "Limited") << "a limit of 0 still allows the first claim";
    // The claim, not the showing, is what uses up the run limit, so the offer has to be granted
    // before the next wave.
    Service().GrantResources(shown[0], false);
    Wave(1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->QuickAdId, "Fallback");
}

TEST_F(BattleRunQuickAdsServiceTests, AGrantCreditsTheRunCountsItAndAnnouncesIt) {
    Entry("Coins", {&ResourceVariant("Big", followers, 15)});
    Entry("Exp", {&ResourceVariant("Xp", exp, 1)});
    Service();
    // No wave is published here. The offer is put together by hand, so its id, variant and value
    // are known exactly and no draw takes part.
    auto offer = std::make_shared<QuickAdData>();
    offer->Variant = variants[0].get();
    offer->QuickAdId = "Coins";
    offer->Value = 15;
    // The true flag doubles the amount, so 15 followers reach the intake as 30. The daily count
    // goes up by one claim all the same, under the offer id and variant id joined by an
    // underscore.
    Service().GrantResources(offer, true);
    EXPECT_EQ(intake.added, (std::vector<std::string>{"Followers_Res 30.000000 quickAd event"}));
    EXPECT_EQ(state.WatchCount.at("Coins_Big"), 1);
    // The copy keeps the value of 15 and swaps the variant and id. Without the doubling flag the
    // run gains exactly 15 experience, and the intake plays no part.
    auto xp = std::make_shared<QuickAdData>(*offer);
    xp->Variant = variants[1].get();
    xp->QuickAdId = "Exp";
    Service().GrantResources(xp, false);
    EXPECT_FLOAT_EQ(experience.TotalExp(), 15) << "experience goes straight to the run";
    EXPECT_EQ(claims, (std::vector<std::string>{"Coins", "Exp"}));

    // This copy still bears the id Coins, so a grant that went ahead would add a third claim to
    // the list.
    auto pet = std::make_shared<QuickAdData>(*offer);
    pet->Variant = &Variant<QuickAdPetVariant>("Pet");
    Service().GrantResources(pet, false);
    EXPECT_EQ(claims.size(), 2u) << "a resource grant through a pet variant does nothing";
}

TEST_F(BattleRunQuickAdsServiceTests, OutsideTheCampaignModesNoOfferIsEverMade) {
    // The mode is changed before the service is built. The entry itself would be offered on this
    // wave in the Main mode, so the mode alone accounts for the silence.
    holder.Mode = LevelMode::BossRush;
    Entry("Offer", {&ResourceVariant("A", crystals, 10)});
    Service();
    Wave(0);
    EXPECT_TRUE(shown.empty());
}

// A pet offer over two pets, one equipped, each with a skin, on a headless engine for the award delay.
class BattleRunQuickAdsPetTests : public BattleRunQuickAdsServiceTests {
protected:
    BattleRunQuickAdsPetTests() {
        for (const char* id : {"Cat", "Dog"}) {
            auto& petConfig = *petConfigs.emplace_back(std::make_unique<PetConfig>());
            petConfig.SetAssetName(id);
            auto& skin = *skinConfigs.emplace_back(std::make_unique<PetSkinConfig>());
            skin.PetId = id;
            // Cat is equipped and Dog is not, so a random draw among unequipped pets has one
            // possible result and tests can name it. Index 0 of both config lists is Cat and index
            // 1 is Dog, which later tests rely on.
            pets.Pets[id] = {&petConfig, std::string(id) == "Cat"};
            skins.Skins[std::string(id) + "Skin"] = PetSkinWrapper{{}, {}, 0, 0, &skin};
        }
        config.PetAwardDelay = 1;
    }
    QuickAdPetVariant& PetVariant(const std::string& id, std::vector<AdvertisementPetData> candidates) {
        auto& variant = Variant<QuickAdPetVariant>(id);
        variant.PetDataList = std::move(candidates);
        return variant;
    }

    // The base constructor runs before this member exists. That works because the service is built
    // lazily, inside the test body, when the world is already up.
    testing_support::HeadlessWorld world;
    std::vector<std::unique_ptr<PetConfig>> petConfigs;
    std::vector<std::unique_ptr<PetSkinConfig>> skinConfigs;
};

// Cat is equipped, so Dog is offered with Dog's own skin. Nothing of the named candidate carries
// over: the level is 1 and not its 3, and the time is 120 and not its 60.
TEST_F(BattleRunQuickAdsPetTests, AnEquippedNamedPetFallsBackToARandomUnequippedOne) {
    Entry("Pet", {&PetVariant("P", {{"Cat", "CatSkin", false, false, 3, 60}})});
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    const QuickAdPetData& pet = *shown[0]->PetData;
    EXPECT_EQ(pet.PetInfoData().Config->Id(), "Dog");
    EXPECT_EQ(pet.PetSkinConfig()->PetId, "Dog");
    EXPECT_EQ(pet.AdPetData().TimeInSeconds, 120);
    EXPECT_EQ(pet.AdPetData().PetLevel, 1);
}

// With no skin to match, the offer still goes out and its skin config is null, so code that reads
// an offer has to allow for that.
TEST_F(BattleRunQuickAdsPetTests, APetWithoutSkinsIsStillOffered) {
    skins.Skins.clear();
    Entry("Pet", {&PetVariant("P", {{"", "", true, true, 2, 60}})});
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    const QuickAdPetData& pet = *shown[0]->PetData;
    EXPECT_EQ(pet.PetInfoData().Config->Id(), "Dog") << "the only unequipped pet";
    EXPECT_EQ(pet.PetSkinConfig(), nullptr);
}

TEST_F(BattleRunQuickAdsPetTests, APetOfferWithNoPetToGiveIsSkippedUncountedAndTheNextEntryTried) {
    // With Dog equipped too, the random fallback has no candidates. Cat is turned down as equipped
    // and Bird is not among the pets at all, and both end in that same empty fallback.
    pets.Pets["Dog"].Equipped = true;
    Entry("Pet", {&PetVariant("P", {{"Cat", "CatSkin", false, false, 1, 60}})});
    Entry("Unknown", {&PetVariant("U", {{"Bird", "BirdSkin", false, false, 1, 60}})});
    Entry("Crystals", {&ResourceVariant("C", crystals, 10)});
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->QuickAdId, "Crystals");
    EXPECT_EQ(Service().Count(), 1);
}

TEST_F(BattleRunQuickAdsPetTests, AClaimedPetIsRequestedAfterTheDelayUnlessTheRunEndsFirst) {
    Entry("Pet", {&PetVariant("P", {{"Dog", "DogSkin", false, false, 2, 60}})});
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    Service().GrantPet(shown[0]);
    EXPECT_EQ(claims, (std::vector<std::string>{"Pet"})) << "the claim is announced at once";
    EXPECT_EQ(state.WatchCount.at("Pet_P"), 1);
    world.Seconds(0.5);
    EXPECT_EQ(spawns, 0);
    // The two steps add up to 1.2 seconds, just past the award delay of 1, while the first 0.5
    // alone falls short of it.
    world.Seconds(0.7);
    EXPECT_EQ(spawns, 1);

    Service().GrantPet(shown[0]);
    // Disposing during the delay cancels the waiting request. The daily count was already raised
    // when the pet was granted, so it stays at 2.
    Service().Dispose();
    world.Seconds(2);
    EXPECT_EQ(spawns, 1) << "a grant still waiting when the run ends spawns nothing";
    EXPECT_EQ(state.WatchCount.at("Pet_P"), 2) << "its claim stands";
}

TEST_F(BattleRunQuickAdsPetTests, ARequestedPetCarriesItsOfferedLevelsStatsHeldToItsLevelsAndItsUnit) {
    // Three levels whose stats tell them apart by their stacks.
    PetConfig& dog = *petConfigs[1];
    // Level n sits at index n - 1 and has n times 10 stacks, so the stack count in a request tells
    // which level was used.
    for (int level = 1; level <= 3; ++level) {
        EffectToApply stat;
        stat.Stacks = level * 10;
        dog.characteristics.LevelProgression.push_back(PetLevelData{{stat}});
    }
    engine::SceneObject& unit = engine::SceneObject::Create("DogUnit");
    pets.Pets["Dog"].Template = &unit;
    struct Case {
        std::int32_t offeredLevel;
        float stacks;
    };
    int wave = 0;
    // Level 2 gives 20 stacks. Level 7 is above the three there are and is held to the third,
    // giving 30; level 0 is below them and is held to the first, giving 10.
    for (const Case& c : {Case{2, 20}, Case{7, 30}, Case{0, 10}}) {
        SCOPED_TRACE(c.offeredLevel);
        // The old service goes first, before the variants and entries it was built over are
        // cleared.
        service.reset();
        variants.clear();
        config.QuickAds.clear();
        shown.clear();
        state.WatchCount.clear();  // the day's limit of the offer
        Entry("Pet", {&PetVariant("P", {{"Dog", "DogSkin", false, false, c.offeredLevel, 60}})});
        Service();
        // A wave of its own: the run makes at most one offer per wave.
        Wave(wave++);
        ASSERT_EQ(shown.size(), 1u);
        // Cleared so that the request of an earlier case cannot pass for this one's.
        requested.reset();
        Service().GrantPet(shown[0]);
        world.Seconds(1.2);
        ASSERT_TRUE(requested);
        ASSERT_EQ(requested->Effects.size(), 1u);
        EXPECT_EQ(requested->Effects[0].StackCount, c.stacks);
        EXPECT_EQ(requested->Effects[0].EquipType, EquipType::None);
        EXPECT_EQ(requested->PetPrefab, &unit);
    }
}

TEST_F(BattleRunQuickAdsPetTests, ARequestedPetGetsItsSkinsLegendaryBonusesAfterItsLevelsStatsInOrder) {
    PetConfig& dog = *petConfigs[1];
    EffectToApply stat;
    stat.Stacks = 10;
    dog.characteristics.LevelProgression.push_back(PetLevelData{{stat}});
    PetSkinConfig& skin = *skinConfigs[1];
    for (int stacks : {3, 5}) {
        EffectToApply bonus;
        bonus.Stacks = stacks;
        skin.LegendarySkinBonuses.push_back(bonus);
    }
    Entry("Pet", {&PetVariant("P", {{"Dog", "DogSkin", false, false, 1, 60}})});
    Service();
    Wave(0);
    ASSERT_EQ(shown.size(), 1u);
    // The bonuses were added to this very config, so the offer has to point at it for them to
    // reach the request.
    ASSERT_EQ(shown[0]->PetData->PetSkinConfig(), &skin);
    Service().GrantPet(shown[0]);
    world.Seconds(1.2);
    ASSERT_TRUE(requested);
    std::vector<float> stacks;
    for (const BoosterEffectInfo& effect : requested->Effects) {
        stacks.push_back(effect.StackCount);
        EXPECT_EQ(effect.EquipType, EquipType::None);
    }
    // Comparing the whole list checks the order as well: the level's 10 comes first, then the
    // skin's 3 and 5 in the order they were configured.
    EXPECT_EQ(stacks, (std::vector<float>{10, 3, 5}));
}

}  // namespace
