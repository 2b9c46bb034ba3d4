/*
 * Checks the start-up validation of mini event configurations. Each case builds a small set of
 * records in code, breaks one thing in it and expects Validate to throw an error naming the record
 * and the field. A second test passes sound records through the same call, so that a validation
 * which refuses everything would not go unnoticed.
 */
#include "game/Meta/MiniEvents/MiniEventsInstaller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {
namespace {

struct BadInput {
    const char* what;
    // Receives both events before they are stored and may change either of them.
    std::function<void(MiniEventConfig& first, MiniEventConfig& weekday)> spoil;
    const char* message;
};

// A sound first event and weekday event, spoiled one way per case: start-up names the record and field.
TEST(MiniEventsInstallerTests, BadConfigurationsFailStartUpNamingTheEventAndField) {
    // Five in the gap case is 1 + 4, Monday and Wednesday without the Tuesday between them.
    const BadInput cases[] = {
        {"no first event", [](auto& first, auto&) { first.DaysOfWeek = DayOfWeekFlag::Tuesday; },
         "MiniEvents.MiniEventConfig: DaysOfWeek: no event is NotSpecified"},
        {"two first events", [](auto&, auto& weekday) { weekday.DaysOfWeek = DayOfWeekFlag::NotSpecified; },
         "MiniEvents.MiniEventConfig: weekday: DaysOfWeek: only one event"},
        {"days with a gap",
         [](auto&, auto& weekday) { weekday.DaysOfWeek = DayOfWeekFlag::Monday | DayOfWeekFlag::Wednesday; },
         "MiniEvents.MiniEventConfig: weekday: DaysOfWeek: 5 is not one run"},
        {"no cycle", [](auto&, auto& weekday) { weekday.Cycles = 0; },
         "MiniEvents.MiniEventConfig: weekday: Cycles: 0 is below 1"},
        {"coins as main resource", [](auto&, auto& weekday) { weekday.MainResource = {}; },
         "MiniEvents.MiniEventConfig: weekday: MainResource: none is not crystals"},
        {"a task twice", [](auto& first, auto&) { first._tasks.push_back(first._tasks.front()); },
         "MiniEvents.MiniEventConfig: first: _tasks: the task \"kills\" is listed twice"},
    };
    for (const BadInput& c : cases) {
        // New records for each case, so that nothing spoiled in one case reaches the next.
        economy_test::RecordsInCode records;
        const CrystalsResource& crystals = records.Add(CrystalsResource{});
        KillMonstersTask kills;
        // The record is added first, because the progressive task below refers to the stored one
        // and not to the local copy.
        const KillMonstersTask& task = records.Add(kills, "kills");
        MiniEventConfig first;
        first.Cycles = 1;
        first.FixedDuration = SerializedTime(3600);
        first.MainResource = DefinitionRef<GameResourceBase>(&crystals);
        ProgressiveTask progressive;
        progressive.Task = task;
        first._tasks = {progressive};
        // Copied before spoiling, so a change to the first event leaves the weekday event sound.
        MiniEventConfig weekday = first;
        weekday.DaysOfWeek = static_cast<DayOfWeekFlag>(97);
        // This must come before the records are added, since Validate reads what was handed to the
        // provider.
        c.spoil(first, weekday);
        records.Add(first, "first");
        records.Add(weekday, "weekday");
        try {
            MiniEventsInstaller::Validate(records.Provider());
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << " passed";
        } catch (const engine::InvalidOperationException& error) {
            // The text is searched for inside the message, so the message may hold more around it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(MiniEventsInstallerTests, SoundConfigurationsPass) {
    economy_test::RecordsInCode records;
    const PrismResource& prism = records.Add(PrismResource{});
    MiniEventConfig first;
    first.Cycles = 2;
    first.FixedDuration = SerializedTime(3600);
    // Prism passes as a main resource as well, not only crystals. Neither event has tasks here,
    // and that is accepted too.
    first.MainResource = DefinitionRef<GameResourceBase>(&prism);
    MiniEventConfig weekend = first;
    weekend.DaysOfWeek = static_cast<DayOfWeekFlag>(97);
    records.Add(first, "first");
    records.Add(weekend, "weekend");
    EXPECT_NO_THROW(MiniEventsInstaller::Validate(records.Provider()));
}

}  // namespace
}  // namespace game
