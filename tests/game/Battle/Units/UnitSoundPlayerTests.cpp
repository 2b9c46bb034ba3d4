/*
 * Checks which sounds a unit lets through and when, by putting a recording ISoundPlayer behind
 * UnitSoundPlayer, calling its play methods between steps of world time and comparing the recorded
 * names in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/UnitSoundPlayer.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;
using namespace units_test;

namespace {

// Keeps the names in the order they were played and ignores the transform.
class RecordingAudioPlayer final : public ISoundPlayer {
public:
    void PlaySound(std::string_view name, engine::Transform*) override { played.emplace_back(name); }
    std::vector<std::string> played;
};

struct UnitSoundPlayerTests : testing::Test {
    UnitSoundPlayerTests() {
        engine::SceneObject& object = engine::SceneObject::Create("Unit");
        sounds = &object.AddComponent<UnitSoundPlayer>();
        sounds->Inject(&audio);
        // One name per list makes the expected sound certain however the list is picked from.
        sounds->_hitSoundNames = {"hit"};
        sounds->_deathSoundNames = {"death"};
    }

    UnitsTestContext context;
    RecordingAudioPlayer audio;
    UnitSoundPlayer* sounds = nullptr;
};

}  // namespace

// A list that just played stays silent for 0.075 s; another list is not held up by it.
TEST_F(UnitSoundPlayerTests, EachListIsBlockedForItsOwnShortTimeAfterItPlays) {
    sounds->PlayHitSound();
    sounds->PlayHitSound();
    sounds->PlayDeathSound();
    context.World().Seconds(0.05);
    // Only 0.05 s after the first hit sound, so this call is dropped; the next one comes at 0.1 s
    // and plays.
    sounds->PlayHitSound();
    context.World().Seconds(0.05);
    sounds->PlayHitSound();
    EXPECT_EQ(audio.played, (std::vector<std::string>{"hit", "death", "hit"}));
}

TEST_F(UnitSoundPlayerTests, ABrutalDeathWithoutItsOwnSoundsPlaysTheDeathSounds) {
    // The brutal list is still empty here, so the call falls back to the death list.
    sounds->PlayBrutalDeathSound();
    sounds->_brutalDeathSound = {"splat"};
    // Waits out the block of 0.075 s, so that timing cannot hold back the second sound.
    context.World().Seconds(0.1);
    sounds->PlayBrutalDeathSound();
    EXPECT_EQ(audio.played, (std::vector<std::string>{"death", "splat"}));
}
