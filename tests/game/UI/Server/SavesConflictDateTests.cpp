/*
 * Checks that the local save date is taken from the most recently written record in a folder, and
 * is "NA" when the folder is absent or empty.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/platform/File.h"
#include "game/UI/Server/SavesConflictWindow.h"
#include "tests/support/TempFolder.h"

namespace {

void Write(const std::filesystem::path& file, std::filesystem::file_time_type when) {
    // The temporary stream is closed at the end of this statement, so its write cannot replace the
    // time set next.
    std::ofstream(file) << "{}";
    std::filesystem::last_write_time(file, when);
}

TEST(SavesConflictDateTests, TheLocalDateIsTheNewestRecordsWriteTimeAndNaWithoutAny) {
    testing_support::TempFolder data;
    const auto dir = data.Path() / "SaveData";
    EXPECT_EQ(game::SavesConflictWindow::LocalSaveDate(dir), "NA") << "no folder";
    std::filesystem::create_directories(dir);
    EXPECT_EQ(game::SavesConflictWindow::LocalSaveDate(dir), "NA") << "a folder without records";
    const auto now = std::filesystem::file_time_type::clock::now();
    // The newest record is written second of three, so picking the first or the last one created
    // would give a wrong date.
    Write(dir / "Old.json", now - std::chrono::hours(48));
    Write(dir / "New.json", now - std::chrono::hours(2));
    Write(dir / "Older.json", now - std::chrono::hours(72));
    const auto newest = engine::File::LastWriteTimeUtc(dir / "New.json");
    ASSERT_TRUE(newest.has_value());
    // The folder's own time moves with any file added or removed: it is not the save's time.
    std::filesystem::last_write_time(dir, now);
    EXPECT_EQ(game::SavesConflictWindow::LocalSaveDate(dir), newest->ToString("g"));
    // Ten characters of date, one space and five of time make 16.
    EXPECT_EQ(newest->ToString("g").size(), 16u) << "MM/dd/yyyy HH:mm";
}

}  // namespace
