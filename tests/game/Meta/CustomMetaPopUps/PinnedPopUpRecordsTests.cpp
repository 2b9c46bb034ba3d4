#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/platform/File.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsState.h"
#include "game/Meta/ModePopUp/ModePopUpState.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/support/TempFolder.h"

// The hub pop-ups' saved records as they are written, kept beside the save folders: a change of a field
// name or a value's form shows here before a player's save stops reading.
namespace game {
namespace {

std::string Pinned(std::string_view typeName) {
    const auto path =
        testing_support::SourceRoot() / "tests" / "data" / "saves" / (std::string(typeName) + ".json");
    std::string text = engine::File::ReadAllText(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

class PinnedPopUpRecordsTests : public ::testing::Test {
protected:
    // Written as pinned, and the pinned text reads back to the same record.
    template <class T>
    void ExpectPinned(const T& record) {
        SCOPED_TRACE(std::string(T::TypeName));
        auto& serializer = meta.Serializer();
        const std::string written = serializer.Serialize(record);
        EXPECT_EQ(written, Pinned(T::TypeName));
        const T read = serializer.template Deserialize<T>(Pinned(T::TypeName));
        EXPECT_EQ(serializer.Serialize(read), written);
    }

    meta_test_support::MetaTestContext meta;
};

TEST_F(PinnedPopUpRecordsTests, TheModeAnnouncementsByMode) {
    ModePopUpState state;
    state.Data[LevelMode::Hard].IsShown = true;
    ExpectPinned(state);
}

TEST_F(PinnedPopUpRecordsTests, TheEventReminderWithItsPeriodAndTheDaysRoll) {
    CustomMetaPopUpsState state;
    auto& reminder = state.EventRemindPopUpControllerState;
    reminder.DontShowToday = false;
    reminder.DayResetChecked = true;
    reminder.RewardSetIndex = 1;
    reminder.RewardsIndexList = {0, 2};
    reminder.EndDate = engine::DateTime(2024, 5, 9, 12, 0, 0, engine::DateTimeKind::Utc);
    reminder.CurrentDataId = "EventRemindPopUp_DailyVisit";
    ExpectPinned(state);
}

}  // namespace
}  // namespace game
