/*
 * Drives the game's audio player frame by frame in a headless world with an in-memory clip
 * provider, and checks its limits, its pools of audio sources and its handling of missing clips. A
 * typical test calls Play, moves time on with Frame or Seconds, and reads the player's counts:
 * Playing gives the copies of a sound still held, FreeSources the idle sources pooled for a
 * transform. Both helpers also tick the player, so calls to Play with neither between them fall in
 * the same frame. A separate test checks which arguments the configuration refuses.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Core/App/ResourceSystem/AudioClipReference.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/Audio/AudioConfig.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

// Clips by name; counts the loads.
class ClipProvider final : public IResourceProvider {
public:
    // The samples are all zero and only their number matters: at 100 a second, 0.5 seconds gives
    // 50 samples.
    void Add(const std::string& name, double seconds) {
        const int rate = 100;
        clips[name] = std::make_shared<engine::AudioClip>(
            name, rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * rate)));
    }
    bool Exist(std::string_view name) override { return clips.contains(std::string(name)); }
    bool CanLoadSynchronously(std::string_view name) override { return Exist(name); }
    engine::Task<void> Preload(std::string, engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    AssetHandle LoadAsset(std::string_view name, const TypeDescriptor*) override {
        // Counted before the lookup, so a failed load counts as well.
        ++loads;
        const auto found = clips.find(std::string(name));
        if (found == clips.end()) throw engine::KeyNotFoundException("no clip " + std::string(name));
        return AssetHandle::Of(found->second, nullptr);
    }
    engine::Task<AssetHandle> LoadAssetAsync(std::string name, const TypeDescriptor* type,
                                             engine::CancellationToken) override {
        // The name is a by-value parameter, so the coroutine holds its own copy for as long as it
        // lives.
        co_return LoadAsset(name, type);
    }
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    int loads = 0;
};

class AudioPlayerTests : public ::testing::Test {
protected:
    AudioPlayerTests() {
        clips.Add("Hit-1", 0.5);
        clips.Add("Hit-2", 0.5);
        clips.Add("Click", 0.2);
        clips.Add("MusicLoop", 1.0);
    }
    // The time scale is static and outlives the fixture, so a test that changes it would otherwise
    // slow or stop the tests after it.
    ~AudioPlayerTests() override { engine::Time::SetTimeScale(1); }

    // The world moves the clock first and the player ticks afterwards, so the tick sees the new
    // time.
    void Frame() {
        world.Frames(1);
        player.Tick();
    }
    void Seconds(double seconds) {
        // Measured in unscaled time so that the loop also ends at time scale 0, where scaled time
        // would never reach the end.
        const double end = engine::Time::UnscaledTime() + seconds;
        while (engine::Time::UnscaledTime() < end) Frame();
    }
    int Sources(engine::SceneObject& object) {
        return static_cast<int>(object.GetComponents<engine::AudioSource>().size());
    }
    int PlayingSources(engine::SceneObject& object) {
        // Asks the engine's sources themselves, as a check on the player's own count.
        int playing = 0;
        for (auto* source : object.GetComponents<engine::AudioSource>())
            playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }

    // Declaration order is construction order: config needs the mixer and both groups, and player
    // needs config and clips.
    testing_support::HeadlessWorld world;
    engine::AudioMixer mixer{"Main"};
    engine::AudioMixerGroup& sound = mixer.AddGroup("Sound");
    engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    AudioConfig config{mixer, &sound, &music};
    ClipProvider clips;
    AudioPlayer player{config, clips};
};

TEST_F(AudioPlayerTests, ItStartsWithThreeSourcesOnItsOwnObject) {
    ASSERT_NE(player.Container(), nullptr);
    EXPECT_EQ(player.Container()->GetObject().Name(), "AudioPlayer");
    EXPECT_EQ(Sources(player.Container()->GetObject()), 3);
    EXPECT_EQ(player.FreeSources(player.Container()), 3u);
}

TEST_F(AudioPlayerTests, TheSoundNameIsTheClipNameUpToItsFirstDash) {
    // A name without a dash comes back whole, and one that starts with a dash gives an empty name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Hit-1", "Hit"}, {"Hit-big-2", "Hit"}, {"Click", "Click"}, {"-x", ""}, {"", ""}};
    for (const auto& [clip, name] : cases) EXPECT_EQ(AudioPlayer::SoundName(clip), name) << clip;
}

TEST_F(AudioPlayerTests, OneSoundStartsOnceAFrameAndMusicHasNoSuchLimit) {
    // Hit-1 and Hit-2 both reduce to the sound Hit, so the second is dropped in this frame, while
    // Click has a name of its own.
    player.Play("Hit-1", nullptr, AudioPlayer::AudioType::Sound);
    player.Play("Hit-2", nullptr, AudioPlayer::AudioType::Sound);  // the same sound
    player.Play("Click", nullptr, AudioPlayer::AudioType::Sound);
    player.Play("MusicLoop", nullptr, AudioPlayer::AudioType::Music);
    player.Play("MusicLoop", nullptr, AudioPlayer::AudioType::Music);
    EXPECT_EQ(player.Playing("Hit"), 1);
    EXPECT_EQ(player.Playing("Click"), 1);
    EXPECT_EQ(player.Playing("MusicLoop"), 2);
    Frame();
    // The new frame lifts the limit, and the first Hit, half a second long, is still held, hence
    // two.
    player.Play("Hit-2", nullptr, AudioPlayer::AudioType::Sound);
    EXPECT_EQ(player.Playing("Hit"), 2);
}

TEST_F(AudioPlayerTests, AFifthCopyIsRefusedUntilOneHasBeenHeldForItsLength) {
    engine::SceneObject& chest = engine::SceneObject::Create("Chest");
    const double start = engine::Time::TimeSinceStart();
    // The frame after each Play keeps the once-a-frame limit out of the way, so the fifth call can
    // only be refused for the number of copies.
    for (int i = 0; i < 5; ++i) {
        player.Play("Hit-1", &chest.GetTransform(), AudioPlayer::AudioType::Sound);
        Frame();
    }
    EXPECT_EQ(player.Playing("Hit"), 4);
    EXPECT_EQ(PlayingSources(chest), 4);
    // The first copy's half second is not over yet, so the next call is refused too.
    Seconds(0.3);
    player.Play("Hit-1", &chest.GetTransform(), AudioPlayer::AudioType::Sound);
    EXPECT_EQ(player.Playing("Hit"), 4);
    while (player.Playing("Hit") == 4) Frame();
    // The first copy was held for its clip's half second.
    EXPECT_GE(engine::Time::TimeSinceStart() - start, 0.5);
    // The upper bound leaves room for the copy to end on a frame boundary shortly after its time
    // is up.
    EXPECT_LT(engine::Time::TimeSinceStart() - start, 0.55);
    // The new copy must take a source that has come back to the chest's pool, so the free count
    // falls by exactly one.
    const std::size_t free = player.FreeSources(&chest.GetTransform());
    player.Play("Hit-1", &chest.GetTransform(), AudioPlayer::AudioType::Sound);
    EXPECT_EQ(player.Playing("Hit"), 4);
    EXPECT_EQ(player.FreeSources(&chest.GetTransform()), free - 1);
}

TEST_F(AudioPlayerTests, ATransformWithoutAFreeSourceGetsOneThatReturnsAfterTheClip) {
    engine::SceneObject& pickup = engine::SceneObject::Create("Pickup");
    player.Play("Click", &pickup.GetTransform(), AudioPlayer::AudioType::Sound);
    EXPECT_EQ(Sources(pickup), 1);
    EXPECT_EQ(player.FreeSources(&pickup.GetTransform()), 0u);
    // Long enough for the 0.2 seconds of Click to run out.
    Seconds(0.25);
    EXPECT_EQ(player.FreeSources(&pickup.GetTransform()), 1u);
    EXPECT_EQ(player.Playing("Click"), 0);
    player.Play("Click", &pickup.GetTransform(), AudioPlayer::AudioType::Sound);
    EXPECT_EQ(Sources(pickup), 1);  // reused
}

TEST_F(AudioPlayerTests, HoldsRunOnScaledTime) {
    player.Play("Click", nullptr, AudioPlayer::AudioType::Sound);
    engine::Time::SetTimeScale(0);
    // A whole unscaled second passes while scaled time stands still, so the 0.2-second hold does
    // not shrink and its source stays out of the pool.
    Seconds(1);
    EXPECT_EQ(player.Playing("Click"), 1);
    EXPECT_EQ(player.FreeSources(player.Container()), 2u);
    engine::Time::SetTimeScale(2);
    // At double speed 0.15 unscaled seconds make 0.3 scaled ones, enough for the 0.2-second hold;
    // 0.15 alone would fall short.
    Seconds(0.15);
    EXPECT_EQ(player.Playing("Click"), 0);
    EXPECT_EQ(player.FreeSources(player.Container()), 3u);
}

TEST_F(AudioPlayerTests, MusicLoopsOnTheMusicGroupAndKeepsItsSource) {
    player.Play("MusicLoop", nullptr, AudioPlayer::AudioType::Music);
    player.Play("Click", nullptr, AudioPlayer::AudioType::Sound);
    std::vector<engine::AudioSource*> sources =
        player.Container()->GetObject().GetComponents<engine::AudioSource>();
    // Sources are handed out in component order: the music, played first, has the first and Click
    // the second.
    ASSERT_EQ(sources[0]->Clip()->Name(), "MusicLoop");
    EXPECT_TRUE(sources[0]->Loop());
    EXPECT_EQ(sources[0]->OutputGroup(), &music);
    EXPECT_FALSE(sources[1]->Loop());
    EXPECT_EQ(sources[1]->OutputGroup(), &sound);
    // Three lengths of the loop, and ample time for Click to return its source, so two of the
    // three are free and the music keeps one.
    Seconds(3);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_EQ(player.Playing("MusicLoop"), 1);
    EXPECT_EQ(player.FreeSources(player.Container()), 2u);
}

TEST_F(AudioPlayerTests, ASoundWhoseObjectDiesReturnsToNoPoolAndStillCountsDown) {
    engine::SceneObject& pickup = engine::SceneObject::Create("Pickup");
    player.Play("Click", &pickup.GetTransform(), AudioPlayer::AudioType::Sound);
    // The source goes with its object, yet the hold must still run out, or Click would stay in the
    // count for good.
    engine::Destroy(pickup);
    Seconds(0.3);
    EXPECT_EQ(player.Playing("Click"), 0);
    EXPECT_EQ(player.FreeSources(player.Container()), 3u);
}

TEST_F(AudioPlayerTests, AMissingClipIsLoggedAndSkipped) {
    LogCapture log;
    // Neither call may throw or take a source. The name leads to an error entry with a fixed text,
    // the reference to an entry of type Exception.
    player.Play("Nope", nullptr, AudioPlayer::AudioType::Sound);
    AudioClipReference reference("AlsoNope");
    player.Play(reference, nullptr, AudioPlayer::AudioType::Sound);
    ASSERT_GE(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "Not found clip with name Nope");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_EQ(player.FreeSources(player.Container()), 3u);
}

TEST_F(AudioPlayerTests, ClipsAreLoadedOnceByNameOrReference) {
    player.Play("Click", nullptr, AudioPlayer::AudioType::Sound);
    // Without this frame the second Play would be dropped by the once-a-frame limit and would
    // prove nothing about loading.
    Frame();
    player.Play("Click", nullptr, AudioPlayer::AudioType::Sound);
    AudioClipReference reference("Hit-1");
    player.Play(reference, nullptr, AudioPlayer::AudioType::Sound);
    Frame();
    player.Play(reference, nullptr, AudioPlayer::AudioType::Sound);
    // Four plays of two different clips, so one load for each clip.
    EXPECT_EQ(clips.loads, 2);
}

TEST(AudioConfigTests, AConfigurationWithoutItsGroupsIsRefusedByField) {
    engine::AudioMixer mixer{"Main"};
    engine::AudioMixerGroup& group = mixer.AddGroup("Sound");
    const std::vector<std::pair<std::pair<engine::AudioMixerGroup*, engine::AudioMixerGroup*>, std::string>>
        cases{
            {{nullptr, &group}, "AudioConfig.SoundAudioMixerGroup is missing"},
            {{&group, nullptr}, "AudioConfig.MusicAudioMixerGroup is missing"},
        };
    for (const auto& [groups, message] : cases) {
        try {
            AudioConfig config(mixer, groups.first, groups.second);
            // ADD_FAILURE records the failure and carries on, so the second case is still tried if
            // the first is wrongly accepted.
            ADD_FAILURE() << "accepted: " << message;
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

}  // namespace
}  // namespace game::test
