/*
 * Publishes battle events to a BattleRunAnalytics and checks the names, parameter order, values
 * and networks of the events it sends. StartRun builds a fresh run record and reporter over one
 * shared campaign, provider and preferences, and the start events are sent during that call. Later
 * NewWaveEvent raises the passed wave count, and RunEndedEvent sends the end report from what the
 * record holds at that moment. Equipment, tickets, play time and the like therefore have to be set
 * before the event that reports them.
 */
#include "game/Battle/RunAnalytics/BattleRunAnalytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Engine.h"
#include "game/Battle/LevelSpace/Level.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Statistic/StatisticModule.h"
#include "game/Progress/Statistic/StatisticState.h"
#include "tests/game/Battle/LevelSpace/Support/SeededBattle.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Services/Analytics/Support/RecordingAnalyticsProvider.h"

namespace {

using game::AnalyticsValue;
using game::LevelMode;
using game::RunEndType;
using Names = std::vector<std::string>;

// Only damage is buffed, so is_damage_boost and is_exp_boost must come out different and a mix-up
// of the two would show.
class DamageBuff final : public game::IAdBuffModule {
public:
    bool IsParamTypeBuffed(game::ParamType type) const override { return type == game::ParamType::Damage; }
};

class Mastery final : public game::ICombatMasteryModule {
public:
    bool Unlocked() const override { return true; }
    bool IsUnlocked(std::int32_t& wave) const override {
        wave = 0;
        return true;
    }
    // The pair is a parameter's name and its value: the campaign's end report carries a
    // mastery_lvl parameter with the text "3".
    std::pair<std::string, std::string> GetAnalyticsMasteryString() const override {
        return {"mastery_lvl", "3"};
    }
};

// A campaign of chapters of 20 waves whose second and third share a drops tier (waves 20 to 59), and
// the run's record, analytics and counters.
struct AnalyticsFixture : ::testing::Test {
    units_test::UnitsTestContext context{[](engine::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_unique<game::StatisticState>());
        builder.Register<game::LazyState<game::StatisticState>>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<game::StatisticModule>(engine::Lifespan::Singleton).AsSelf();
    }};
    std::vector<std::unique_ptr<game::IdleLevelData>> levels;
    game::MainChaptersConfig campaign;
    game::IdleLevelDataHolder holder;
    game::test::RecordingAnalyticsProvider analytics;
    levels_test::FakeChallengeModes challenges;
    DamageBuff buffs;
    Mastery mastery;
    // The reporter is built on a reference to *run, so run is declared first and destroyed after
    // it.
    std::unique_ptr<game::BattleRunData> run;
    std::unique_ptr<game::BattleRunAnalytics> reporter;

    AnalyticsFixture() {
        // Four chapters of 20 waves give global waves 0 to 19 in the first tier, 20 to 59 in the
        // second and 60 to 79 in the third.
        for (game::PartTier tier :
             {game::PartTier::Tier1, game::PartTier::Tier2, game::PartTier::Tier2, game::PartTier::Tier3}) {
            // Each level lives on the heap, so the pointer stored in its chapter stays valid while
            // the levels vector grows.
            auto& level = *levels.emplace_back(std::make_unique<game::IdleLevelData>());
            level.Waves.resize(20);
            game::MainChapterData chapter;
            chapter.LevelData = &level;
            chapter._dropsTier = tier;
            campaign.Chapters.push_back(chapter);
        }
        // Clears any stored count, so the first run of each test is battle number 1.
        Preferences().DeleteKey(game::Level::BattleNumberKey);
    }
    engine::Preferences& Preferences() { return context.World().Engine().GetPlatform().GetPreferences(); }
    game::StatisticModule& Statistic() { return context.Root().Resolve<game::StatisticModule>(); }

    // A run of `mode` held at chapter `chapter` from global wave `wave`, its record and its analytics
    // started as the run scope starts them.
    void StartRun(LevelMode mode, int chapter, int wave) {
        holder.SetData(&campaign, chapter, wave, nullptr, mode);
        // The old reporter refers to the old run record, so it has to go before that record is
        // replaced on the next line.
        reporter.reset();
        run = std::make_unique<game::BattleRunData>(
            context.Subscriber<game::EnemyKilledEvent>(), context.Subscriber<game::AdWatchEvent>(),
            context.Subscriber<game::AdFailEvent>(), context.Definitions(), context.World().Loop());
        Statistic().OnRunStarted();
        reporter = std::make_unique<game::BattleRunAnalytics>(
            *run, holder, analytics, &challenges, &buffs, &mastery, Statistic(), context.Equipment(), nullptr,
            context.Definitions(), nullptr, Preferences(), context.World().Loop(),
            context.Subscriber<game::NewWaveReachedEvent>(), context.Subscriber<game::RunEndedEvent>(),
            context.Subscriber<game::NewWaveEvent>());
        // The start events are sent by the time this returns, so tests equip parts and set tickets
        // before they call StartRun.
        reporter->Start();
    }
    // Searches from the newest event backwards, so after a second StartRun it finds that run's
    // event. If none has the name it throws with the name as its message. The reference points
    // into analytics.events, and the tests finish reading it before they publish more.
    const game::test::RecordingAnalyticsProvider::Event& Last(const std::string& name) {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it) {
            if (it->name == name) return *it;
        }
        throw std::out_of_range(name);
    }
    // index is the zero-based global wave. first marks the wave that a chapter scene opens with,
    // which does not count as passed.
    void NewWave(int index, bool first = false) {
        context.Publisher<game::NewWaveEvent>().Publish({index, first});
    }
};

TEST_F(AnalyticsFixture, ACampaignRunPastItsTiersFirstChapterReportsItsStartWavesAndNumbers) {
    // Chapter index 2 is the second chapter of its tier, which begins at wave 20. Starting at 40
    // is past that beginning, hence is_ticket_use is true below.
    StartRun(LevelMode::Main, 2, 40);
    EXPECT_TRUE(run->LevelStartAnalyticsSent);
    EXPECT_EQ(analytics.EventNames(), (Names{"LevelStarted", "level_start_main"}));
    const auto& started = Last("LevelStarted");
    EXPECT_EQ(started.networks, game::AnalyticsNetworkType::DefaultNetworks);
    EXPECT_EQ(started.Names(),
              (Names{"BattleNumber", "LoadingTime", "Mode",    "core_id", "Wave",    "Chair",   "Gamepad",
                     "Weapon1",      "Weapon2",     "Weapon3", "Weapon4", "Weapon5", "Gadget1", "Gadget2",
                     "Gadget3",      "Gadget4",     "Gadget5", "Pet1",    "Pet2",    "Pet3"}));
    EXPECT_EQ(started.Get("BattleNumber"), AnalyticsValue(1));
    EXPECT_EQ(started.Get("Mode"), AnalyticsValue(std::string("Main")));
    // core_id is 1 here although the chapter's index is 2, so it is not the chapter index.
    EXPECT_EQ(started.Get("core_id"), AnalyticsValue(1));
    // Reported waves are one-based: global wave 40 is sent as 41.
    EXPECT_EQ(started.Get("Wave"), AnalyticsValue(41));
    // Nothing is equipped in this test, so the part slots read "NA".
    EXPECT_EQ(started.Get("Weapon2"), AnalyticsValue(std::string("NA")));
    EXPECT_EQ(started.Get("Pet1"), AnalyticsValue(std::string("NA")));

    const auto& main = Last("level_start_main");
    EXPECT_EQ(main.networks, game::AnalyticsNetworkType::Firebase);
    EXPECT_EQ(main.Names(),
              (Names{"core_id", "mode", "wave", "is_ticket_use", "is_damage_boost", "is_exp_boost"}));
    EXPECT_EQ(main.Get("wave"), AnalyticsValue(41));
    EXPECT_EQ(main.Get("is_ticket_use"), AnalyticsValue(true));
    EXPECT_EQ(main.Get("is_damage_boost"), AnalyticsValue(true));
    EXPECT_EQ(main.Get("is_exp_boost"), AnalyticsValue(false));
    EXPECT_EQ(run->StartWaveNumber, 41u);

    // The chapter scene's own first wave is no passed wave; three more are.
    NewWave(40, true);
    NewWave(41);
    NewWave(42);
    NewWave(43);
    const auto& wave = Last("wave_started");
    EXPECT_EQ(wave.Names(), (Names{"wave", "mode", "core_id", "speedUp", "waves_completed", "auto_play"}));
    // Wave index 43 is reported as 44. The u suffix matters, as values are compared as variants:
    // the start events hold the wave as a signed number, this one as an unsigned number.
    EXPECT_EQ(wave.Get("wave"), AnalyticsValue(44u));
    EXPECT_EQ(wave.Get("waves_completed"), AnalyticsValue(3u));
    EXPECT_EQ(wave.Get("speedUp"), AnalyticsValue(1.0f));
}

TEST_F(AnalyticsFixture, ARunAtItsTiersFirstChapterUsesNoTicketAndTheBattleNumberCountsRunsNotChapters) {
    // Wave 20 is where the second tier begins, so this start needs no ticket, unlike the start at
    // 40 in the test above.
    StartRun(LevelMode::Hard, 1, 20);
    // A second chapter scene of the same run builds no second run scope: nothing more is counted.
    NewWave(40, true);
    EXPECT_EQ(Last("level_start_main").Get("is_ticket_use"), AnalyticsValue(false));
    EXPECT_EQ(Last("level_start_main").Get("mode"), AnalyticsValue(std::string("Hard")));
    StartRun(LevelMode::Main, 0, 0);
    EXPECT_EQ(Last("LevelStarted").Get("BattleNumber"), AnalyticsValue(2));
    // The count is also read back from the preferences, so it is kept outside the run objects that
    // StartRun replaces.
    EXPECT_EQ(game::Level::BattleNumber(Preferences()), 2);
    EXPECT_EQ(Last("level_start_main").Get("is_ticket_use"), AnalyticsValue(false));
}

TEST_F(AnalyticsFixture, TheCampaignsEndReportsItsTypeProgressAndTimesInOrder) {
    StartRun(LevelMode::Main, 0, 0);
    NewWave(0, true);
    for (int i = 1; i < 5; ++i) NewWave(i);
    // Ten waves are published, but this one and wave 0 open a chapter scene and are not counted,
    // which leaves 4 + 4 = 8 passed.
    NewWave(5, true);  // the next chapter's scene
    for (int i = 6; i < 10; ++i) NewWave(i);
    context.Publisher<game::NewWaveReachedEvent>().Publish({9, LevelMode::Main});
    run->PlayTime = 12.5f;
    run->AdTime = 3;
    // The report is built when this event arrives, so the reached wave, the play time and the ad
    // time are all set before it.
    context.Publisher<game::RunEndedEvent>().Publish({RunEndType::NewTierReached});
    EXPECT_EQ(run->PassedWavesCount, 8u);
    const auto& end = Last("level_end_main");
    EXPECT_EQ(end.networks, game::AnalyticsNetworkType::Firebase);
    EXPECT_EQ(end.Names(), (Names{"wave", "core_id", "mode", "end_type", "is_progress", "count_wave_progress",
                                  "auto_play", "time_in_ad", "time_in_core_wo_ads", "ads_watched",
                                  "cards_pool", "mastery_lvl", "main_rating"}));
    // The end wave matches the start wave 1 plus the 8 passed waves, not the last index 9 plus
    // one.
    EXPECT_EQ(end.Get("wave"), AnalyticsValue(9u));
    EXPECT_EQ(end.Get("end_type"), AnalyticsValue(std::string("new_stage")));
    EXPECT_EQ(end.Get("is_progress"), AnalyticsValue(true));
    EXPECT_EQ(end.Get("count_wave_progress"), AnalyticsValue(8u));
    EXPECT_EQ(end.Get("time_in_ad"), AnalyticsValue(3.0f));
    // PlayTime is reported as it stands: the 3 s of ad time are not taken off the 12.5.
    EXPECT_EQ(end.Get("time_in_core_wo_ads"), AnalyticsValue(12.5f));
    EXPECT_EQ(end.Get("mastery_lvl"), AnalyticsValue(std::string("3")));
    EXPECT_EQ(end.Get("main_rating"), AnalyticsValue(-1));
}

TEST_F(AnalyticsFixture, AChallengeRunStartsAtWaveOneSendsNoWavesAndEndsWithItsTickets) {
    challenges.tickets = 7;
    StartRun(LevelMode::BossRush, 1, 20);
    // A challenge counts its waves from 1 even though the holder was given global wave 20.
    EXPECT_EQ(run->StartWaveNumber, 1u);
    const auto& start = Last("level_start_challenge");
    EXPECT_EQ(start.Names(), (Names{"challenge_mode", "is_damage_boost", "is_exp_boost", "tickets_left"}));
    EXPECT_EQ(start.Get("challenge_mode"), AnalyticsValue(std::string("BossRush")));
    EXPECT_EQ(start.Get("tickets_left"), AnalyticsValue(std::int64_t{7}));
    NewWave(21);
    context.Publisher<game::RunEndedEvent>().Publish({RunEndType::TimeLose});
    // The whole list is compared, which proves that the new wave sent no wave_started event in a
    // challenge.
    EXPECT_EQ(analytics.EventNames(),
              (Names{"LevelStarted", "level_start_challenge", "level_end_challenge"}));
    const auto& end = Last("level_end_challenge");
    EXPECT_EQ(end.Names(), (Names{"challenge_mode", "wave", "core_id", "end_type", "tickets_left",
                                  "auto_play", "time_in_ad", "time_in_core_wo_ads", "ads_watched"}));
    // Wave 2 is the start wave 1 plus the one wave passed; the global index 21 does not show up in
    // the report.
    EXPECT_EQ(end.Get("wave"), AnalyticsValue(2u));
    EXPECT_EQ(end.Get("end_type"), AnalyticsValue(std::string("time_lose")));
}

TEST(BattleRunAnalyticsTexts, EndTypesReadAsTheNetworksExpect) {
    // The texts are spelled out because they are not always the enum's own name: NewTierReached is
    // sent as "new_stage".
    const std::map<RunEndType, std::string> cases = {{RunEndType::Lose, "lose"},
                                                     {RunEndType::Win, "win"},
                                                     {RunEndType::Exit, "exit"},
                                                     {RunEndType::NewTierReached, "new_stage"},
                                                     {RunEndType::TimeLose, "time_lose"}};
    for (const auto& [type, text] : cases) EXPECT_EQ(game::BattleRunAnalytics::EndTypeText(type), text);
}

TEST_F(AnalyticsFixture, AnEquippedPartReportsItsDetails) {
    auto chair = std::make_shared<game::PartInventoryData>(
        "Chair_T2", game::PartType::Body, game::PartTier::Tier2, 3, std::string(), game::RarityType::Epic,
        std::map<game::RarityType, std::string>(), engine::DateTime());
    context.Equipment().PutInSlot(game::EquipType::PartBody,
                                  game::UnStackableGameResourceItem(engine::Guid::NewGuid(), chair));
    StartRun(LevelMode::Main, 0, 0);
    // The text joins the part's id, its tier, S with the 3 given to the constructor, L1 and the
    // rarity. The 1 after L is not among the constructor's arguments; it is what this new part
    // reports.
    EXPECT_EQ(Last("LevelStarted").Get("Chair"), AnalyticsValue(std::string("Chair_T2_Tier2_S3_L1_Epic")));
}

// The chair's preset opens two weapon slots and one gadget slot: the slots beyond are locked, an open
// empty one is "NA"; a chair whose preset no group knows offers every slot.
TEST_F(AnalyticsFixture, SlotsTheChairsPresetDoesNotOpenAreLockedAndOpenEmptyOnesAreNA) {
    auto& body = context.Definitions().Add<game::BodyPartDataConfig>("Chair_T2");
    auto& group = context.Definitions().Add<game::BodyPartTiersGroup>("PartGroup_Chair");
    game::BodyPartCharacteristics preset;
    preset.PresetName = "Chair_A";
    // The gadget stands between the two weapons on purpose of the check: slots are numbered within
    // their own type, so the third entry opens Weapon2 and not Weapon3.
    preset.Slots = {game::PartType::Weapon, game::PartType::Gadget, game::PartType::Weapon};
    group._characteristics._presets = {preset};
    group._tiers = {{game::PartTier::Tier2, {}, &body}};
    // Called once the presets and tiers are filled in, and before StartRun makes use of the group.
    group.LinkReferences(context.Definitions());
    // Puts a new chair with a new id into the body slot on each call, so that the second half of
    // the test runs with a different preset on an otherwise equal chair.
    const auto equipChair = [this](std::string presetName) {
        auto chair = std::make_shared<game::PartInventoryData>(
            "Chair_T2", game::PartType::Body, game::PartTier::Tier2, 1, std::move(presetName),
            game::RarityType::Common, std::map<game::RarityType, std::string>(), engine::DateTime());
        context.Equipment().PutInSlot(game::EquipType::PartBody,
                                      game::UnStackableGameResourceItem(engine::Guid::NewGuid(), chair));
    };
    // Reads the newest LevelStarted event, so it has to be called after the StartRun it is meant
    // to check. std::get throws if a slot's value is not a string.
    const auto slots = [this] {
        std::vector<std::string> texts;
        const auto& started = Last("LevelStarted");
        for (const char* key : {"Weapon1", "Weapon2", "Weapon3", "Weapon4", "Weapon5", "Gadget1", "Gadget2"})
            texts.push_back(std::get<std::string>(started.Get(key)));
        return texts;
    };
    equipChair("Chair_A");
    StartRun(LevelMode::Main, 0, 0);
    // Two of five weapon slots and one of two checked gadget slots are open and empty; the rest
    // are locked.
    EXPECT_EQ(slots(), (Names{"NA", "NA", "Locked", "Locked", "Locked", "NA", "Locked"}));
    // No preset of the group has this name, so no slot limit applies and the same empty slots all
    // turn from "Locked" to "NA".
    equipChair("Unknown");
    StartRun(LevelMode::Main, 0, 0);
    EXPECT_EQ(slots(), (Names{"NA", "NA", "NA", "NA", "NA", "NA", "NA"}));
}

}  // namespace
