/*
 * The tests here run audio sources in a headless world whose clock moves 1/60 s per frame, and
 * compare what a source says about itself with the voices its audio system opened on a recording
 * output. Playing a source adds a voice to that record, while stopping, reaching the end,
 * deactivating or destroying removes it. The frames must be advanced by the test for time to pass,
 * and mixer changes are read back after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/HeadlessWorld.h"

using namespace engine;
using audio_tests::RecordingOutput;

// A headless engine whose content holds "Audio/Beep" (0.5 s mono at 8 kHz) and the mixer "Audio/Main",
// and an audio system that records what reaches its output.
class AudioSourceTests : public testing::Test {
protected:
    AudioSourceTests() {
        Log::SetConsoleEnabled(false);
        auto source = std::make_unique<audio_tests::MemoryAudioSource>();
        // 4000 frames at 8000 per second last 0.5 s, and a sample of 16384 out of 32768 reads back
        // as 0.5.
        source->files["Audio/Beep.wav"] =
            audio_tests::MakeWav16(8000, 1, std::vector<std::int16_t>(4000, 16384));
        source->files["Audio/Broken.wav"] = "RIFF but not really";
        source->files["Audio/Main.json"] =
            R"({"groups": [{"name": "Sound", "exposedVolume": "SoundVolume"},
                           {"name": "Music", "volume": -6.0206, "exposedVolume": "MusicVolume"}]})";
        world.Engine().Assets().AddSource(std::move(source));
        auto output = std::make_unique<RecordingOutput>();
        // The pointer has to be taken before the move, since the audio system owns the output
        // afterwards. It stays valid as long as that system lives.
        recorded = output.get();
        audio = std::make_unique<AudioSystem>(world.Loop(), &world.Engine().Assets(), std::move(output));
        audio->LoadMixer("Audio/Main");
    }
    ~AudioSourceTests() override { Log::SetConsoleEnabled(true); }

    // Play on awake is turned off so that no voice opens until a test calls Play itself, which
    // keeps the recorded voices predictable.
    AudioSource& MakeSource(const char* name = "Speaker") {
        auto& source = SceneObject::Create(name).AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip("Audio/Beep");
        return source;
    }

    // Members are destroyed in reverse order, so the audio system goes first, while the loop and
    // the assets it was given still exist.
    testing_support::HeadlessWorld world;
    RecordingOutput* recorded = nullptr;
    std::unique_ptr<AudioSystem> audio;
};

TEST_F(AudioSourceTests, ClipsLoadByNameWithTheirLength) {
    auto clip = audio->LoadClip("Audio/Beep");
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->FrameCount(), 4000);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-4f);
    // A second load hands back the same clip object, not an equal copy.
    EXPECT_EQ(audio->LoadClip("Audio/Beep"), clip);
    // The two ways of loading differ on a missing file: one answers null, the other throws. A file
    // that exists but cannot be read as WAV throws a different exception.
    EXPECT_EQ(audio->TryLoadClip("Audio/Missing"), nullptr);
    EXPECT_THROW(audio->LoadClip("Audio/Missing"), KeyNotFoundException);
    EXPECT_THROW(audio->LoadClip("Audio/Broken"), FormatException);
}

TEST_F(AudioSourceTests, ASoundPlaysForItsLengthInUnscaledTimeThenStops) {
    AudioSource& source = MakeSource();
    Time::SetTimeScale(0);  // a paused game still plays its sounds
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(recorded->voices.size(), 1u);
    EXPECT_EQ(recorded->voices.begin()->second.clip, "Audio/Beep");
    EXPECT_EQ(audio->PlayingCount(), 1);

    world.Frames(29);  // 0.483 s
    EXPECT_TRUE(source.IsPlaying());
    // The world steps at 60 frames a second, so the 30th frame below reaches 0.5 s, the clip's
    // full length, and ends the voice.
    EXPECT_NEAR(source.Time(), 29 / 60.0, 1e-9);
    world.Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(recorded->voices.empty());
    EXPECT_EQ(audio->PlayingCount(), 0);
}

TEST_F(AudioSourceTests, ALoopingSourceWrapsAndPauseHoldsItsPlace) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.Play();
    world.Frames(40);
    EXPECT_TRUE(source.IsPlaying());
    // 40 frames are 0.667 s; less one pass of 0.5 s, the position is 0.167 s into the second pass.
    EXPECT_NEAR(source.Time(), 40 / 60.0 - 0.5, 1e-9);
    EXPECT_TRUE(recorded->voices.begin()->second.loop);

    source.Pause();
    world.Frames(10);
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 40 / 60.0 - 0.5, 1e-9);
    // The voice stays open on the output while paused, unlike after Stop, and the source's time
    // has not moved in ten frames.
    EXPECT_TRUE(recorded->voices.begin()->second.paused);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(recorded->voices.empty());
}

TEST_F(AudioSourceTests, TheOutputGainFollowsTheSourceVolumeAndTheMixerParameters) {
    AudioSource& sound = MakeSource("Sound");
    AudioSource& music = MakeSource("Music");
    sound.SetOutputGroup(audio->FindGroup("Main/Sound"));
    music.SetOutputGroup(audio->FindGroup("Main/Music"));
    ASSERT_NE(sound.OutputGroup(), nullptr);
    sound.SetVolume(0.5f);
    sound.SetLoop(true);
    music.SetLoop(true);
    sound.Play();
    music.Play();
    // The record is ordered by voice id, so index 0 is the source played first (sound) and index 1
    // the one played second (music).
    auto gainOf = [this](int index) {
        auto it = recorded->voices.begin();
        std::advance(it, index);
        return it->second.gain;
    };
    // Sound has volume 0.5 on a group at 0 dB; music has full volume on a group at -6.0206 dB.
    // Both come to 0.5 by different routes.
    EXPECT_FLOAT_EQ(gainOf(0), 0.5f);
    EXPECT_NEAR(gainOf(1), 0.5f, 1e-4f);

    AudioMixer& mixer = *audio->FindMixer("Main");
    mixer.SetFloat("SoundVolume", -80);
    mixer.SetFloat("MusicVolume", 0);
    world.Frames(1);
    EXPECT_EQ(gainOf(0), 0.0f);
    EXPECT_FLOAT_EQ(gainOf(1), 1.0f);
    EXPECT_TRUE(sound.IsPlaying());  // silenced, not stopped
}

TEST_F(AudioSourceTests, DisablingOrDestroyingTheObjectStopsItsSource) {
    AudioSource& a = MakeSource("A");
    AudioSource& b = MakeSource("B");
    a.Play();
    b.Play();
    a.GetObject().SetActive(false);
    EXPECT_FALSE(a.IsPlaying());
    a.Play();  // refused while inactive
    EXPECT_FALSE(a.IsPlaying());
    // One source ends by deactivation and the other by destruction; neither may leave a voice
    // behind on the output.
    DestroyImmediate(b.GetObject());
    EXPECT_TRUE(recorded->voices.empty());
    EXPECT_EQ(audio->PlayingCount(), 0);
}

TEST_F(AudioSourceTests, TemplatesNameTheirClipAndOutputAndPlayOnAwake) {
    // This source of assets is added beside the one from the fixture, so the template can name the
    // clip and mixer group that the fixture holds.
    auto files = std::make_unique<audio_tests::MemoryAudioSource>();
    files->files["Templates/Jukebox.json"] = R"({"name": "Jukebox", "components": [
        {"type": "AudioSource", "fields": {"clip": "Audio/Beep", "output": "Main/Music", "loop": true, "volume": 0.5}},
        {"type": "AudioSource", "fields": {"clip": "Audio/Nothing", "output": "Main/Nowhere"}}]})";
    world.Engine().Assets().AddSource(std::move(files));
    std::vector<std::string> warnings;
    // The callback writes to a local vector by reference, so it must be unsubscribed before the
    // test returns.
    auto id = Log::Subscribe([&warnings](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Warning) warnings.emplace_back(message);
    });

    SceneObject& first = Instantiate(world.Engine().Assets().LoadTemplate("Jukebox"));
    Instantiate(world.Engine().Assets().LoadTemplate("Jukebox"));
    Log::Unsubscribe(id);
    auto* source = first.GetComponent<AudioSource>();
    // Play was not called: the template leaves play on awake at its default, and instantiating the
    // copy starts it.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->OutputGroup(), audio->FindGroup("Main/Music"));
    // Source volume 0.5 times the Music group's 0.5 (-6.0206 dB) gives 0.25.
    EXPECT_NEAR(recorded->voices.begin()->second.gain, 0.25f, 1e-4f);
    // Two copies hold four sources, but the one without a clip does not play in either, leaving
    // two.
    EXPECT_EQ(audio->PlayingCount(), 2);
    // The missing clip and group are reported once each, however many copies ask for them.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Audio: no clip named 'Audio/Nothing' (on 'Jukebox(Clone)').",
                                        "Audio: no mixer group 'Main/Nowhere' (on 'Jukebox(Clone)')."}));
}
