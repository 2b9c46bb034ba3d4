#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tests/game/Contexts/Support/DrawnBattle.h"

using testing_support::DrawnBattle;

namespace {

// The pictures of a failed check, for a look: image-test-output/<name>.png in the working folder.
std::string KeepDrawnPicture(const engine::Bitmap& picture, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::current_path() / "image-test-output";
    std::filesystem::create_directories(folder);
    picture.WritePng(folder / (name + ".png"));
    return (folder / (name + ".png")).string();
}

double UncoveredShare(const std::vector<bool>& cover, bool value) {
    std::size_t count = 0;
    for (bool covered : cover) count += covered == value ? 1 : 0;
    return cover.empty() ? 0.0 : static_cast<double>(count) / static_cast<double>(cover.size());
}

struct DrawnCase {
    game::LevelMode mode;
    const char* name;
    // Played once the battle has started.
    const char* steps;
    // Into the first wave: the enemies walk in; the hard chapter's brutes reach the player in about
    // three seconds after the card.
    double seconds;
};

// The hard campaign opens on its first card choice.
const DrawnCase kDrawnCases[] = {{game::LevelMode::Main, "Main", "wait 1 seconds\n", 4},
                                 {game::LevelMode::Hard, "Hard", "wait-shown Card1 20\ntap Card1\n", 2.5}};

}  // namespace

// The chapter's world fills the screen around the HUD: more than a quarter of the pixels outside the
// UI differ from what the camera shows with no renderer at all (its clear colour through its post
// effects), in the campaign and in the hard campaign.
TEST(DrawnBattleTests, TheBattleWorldFillsTheScreenAroundTheHud) {
    for (const DrawnCase& b : kDrawnCases) {
        DrawnBattle battle(b.mode, 0, 1, 540, 960);
        battle.Play(b.steps);
        battle.Seconds(b.seconds);
        ASSERT_TRUE(battle.StillInChapter()) << b.name;
        const engine::Bitmap world = battle.Picture();
        std::vector<bool> cover = battle.UiCover();
        const engine::Bitmap empty = battle.PictureWithoutTheWorld();
        const std::vector<bool> emptyCover = battle.UiCover();
        for (std::size_t i = 0; i < cover.size(); ++i) cover[i] = cover[i] || emptyCover[i];
        // The HUD leaves room for the world to be seen at all.
        ASSERT_GT(UncoveredShare(cover, false), 0.3)
            << b.name << ": the UI covers most of the screen, see "
            << KeepDrawnPicture(world, std::string("drawn-") + b.name);
        const double share = testing_support::DifferingShare(world, empty, cover, 8);
        EXPECT_GT(share, 0.25) << b.name << ": only " << share * 100
                               << "% of the pixels outside the HUD show "
                               << "the world, see " << KeepDrawnPicture(world, std::string("drawn-") + b.name)
                               << " and "
                               << KeepDrawnPicture(empty, std::string("drawn-") + b.name + "-empty");
    }
}

// Each unit on the screen has a drawn body: once an enemy has walked into view (the player kept alive
// meanwhile), at the middle of the player and of every live enemy in view outside the HUD the picture
// changes when the units' renderers are hidden.
TEST(DrawnBattleTests, ThePlayerAndEveryEnemyInViewAreDrawn) {
    for (const DrawnCase& b : kDrawnCases) {
        DrawnBattle battle(b.mode, 0, 1, 540, 960);
        battle.KeepThePlayerAlive();
        battle.Play(b.steps);
        std::vector<engine::Vector2> units;
        std::vector<bool> cover;
        // The player and at least one enemy in the open.
        for (double waited = 0; waited < 15 && units.size() < 2; waited += 0.5) {
            battle.Seconds(0.5);
            cover = battle.UiCover();
            units.clear();
            for (const engine::Vector2& at : battle.UnitsOnScreen()) {
                const auto x = static_cast<std::size_t>(at.x);
                const auto y = static_cast<std::size_t>(at.y);
                if (!cover[y * static_cast<std::size_t>(battle.Picture().width) + x]) units.push_back(at);
            }
        }
        const engine::Bitmap world = battle.Picture();
        ASSERT_GE(units.size(), 2u) << b.name << ": no enemy came into view, see "
                                    << KeepDrawnPicture(world, std::string("units-") + b.name);
        const engine::Bitmap bare = battle.PictureWithout(DrawnBattle::IsUnitRenderer);
        for (const engine::Vector2& at : units) {
            const int cx = static_cast<int>(at.x);
            const int cy = static_cast<int>(at.y);
            int differing = 0;
            for (int y = std::max(0, cy - 4); y <= std::min(world.height - 1, cy + 4); ++y) {
                for (int x = std::max(0, cx - 4); x <= std::min(world.width - 1, cx + 4); ++x) {
                    const std::uint8_t* p = world.At(x, y);
                    const std::uint8_t* q = bare.At(x, y);
                    for (int c = 0; c < 3; ++c) {
                        if (std::abs(int(p[c]) - int(q[c])) > 8) {
                            ++differing;
                            break;
                        }
                    }
                }
            }
            EXPECT_GT(differing, 0) << b.name << ": nothing is drawn for the unit at (" << cx << ", " << cy
                                    << ") from the bottom-left, see "
                                    << KeepDrawnPicture(world, std::string("units-") + b.name);
        }
    }
}
