/*
 * These tests drive the mixer through the names under which group volumes are exposed, and read
 * the result back both in decibels and as linear gain. A volume set by name lands on the group it
 * was exposed for, and a group's gain is the product of its own gain and those of its parents up
 * to the master. The last test builds a mixer from JSON and checks how it links the groups and
 * what it refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Exceptions.h"
#include "engine/serialization/JsonErrors.h"

using namespace engine;

TEST(AudioMixerTests, ExposedVolumesAreDecibelsOnTheirGroups) {
    AudioMixer mixer("Main");
    AudioMixerGroup& sound = mixer.AddGroup("Sound");
    AudioMixerGroup& music = mixer.AddGroup("Music", nullptr, -6.0f);
    mixer.ExposeVolume("SoundVolume", sound);
    mixer.ExposeVolume("MusicVolume", music);

    EXPECT_TRUE(mixer.SetFloat("SoundVolume", -80.0f));
    float value = 1;
    EXPECT_TRUE(mixer.GetFloat("SoundVolume", value));
    EXPECT_EQ(value, -80.0f);
    EXPECT_EQ(sound.Volume(), -80.0f);
    // The bottom of the scale counts as silence: -80 dB gives exactly 0, not the 0.0001 that
    // 10^(-80/20) would yield.
    EXPECT_EQ(sound.Gain(), 0.0f);
    EXPECT_EQ(music.Volume(), -6.0f);

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 0.0f));
    EXPECT_EQ(music.Gain(), 1.0f);
    // Clearing puts back the volume the group was created with, here -6 dB, rather than 0 dB.
    EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
    EXPECT_EQ(music.Volume(), -6.0f);

    // Unknown names change nothing and say so.
    value = 7;
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Volume", value));
    EXPECT_FALSE(mixer.ClearFloat("Volume"));
    EXPECT_EQ(value, 7);
    EXPECT_THROW(mixer.SetFloat("SoundVolume", std::numeric_limits<float>::quiet_NaN()), ArgumentException);
    EXPECT_THROW(mixer.ExposeVolume("SoundVolume", music), ArgumentException);
    EXPECT_THROW(mixer.AddGroup("Sound"), ArgumentException);
}

TEST(AudioMixerTests, DecibelsBecomeLinearGainsAlongTheGroupChain) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB/20), so -20 gives 0.1 and 20 gives 10. The volume is capped at the top: 40 dB
    // would be 100 by the formula but stays at 10.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-120, 0},
                   Case{20, 10}, Case{40, 10}}) {
        EXPECT_NEAR(AudioMixerGroup::DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;
    }
    AudioMixer mixer("Main");
    AudioMixerGroup& ui = mixer.AddGroup("Ui", nullptr, -6.0206f);
    AudioMixerGroup& clicks = mixer.AddGroup("Clicks", &ui, -6.0206f);
    // The master is still at 0 dB, so the gain is 0.5 for the parent times 0.5 for the group
    // itself.
    EXPECT_NEAR(clicks.Gain(), 0.25f, 1e-4f);
    mixer.Master().SetVolume(-80);
    EXPECT_EQ(clicks.Gain(), 0.0f);
    mixer.Master().SetVolume(50);
    EXPECT_EQ(mixer.Master().Volume(), AudioMixerGroup::kMaxDb);
}

TEST(AudioMixerTests, MixerDocumentsDeclareGroupsParentsAndParameters) {
    auto mixer = AudioMixer::FromJson("Main", R"({"groups": [
        {"name": "Master", "volume": -3, "exposedVolume": "MasterVolume"},
        {"name": "Sound", "exposedVolume": "SoundVolume"},
        {"name": "Ui", "parent": "Sound", "volume": -10},
        {"name": "Music", "exposedVolume": "MusicVolume"}]})");
    ASSERT_NE(mixer->FindGroup("Ui"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Ui")->Parent(), mixer->FindGroup("Sound"));
    // A group that names no parent hangs under the master.
    EXPECT_EQ(mixer->FindGroup("Music")->Parent(), &mixer->Master());
    EXPECT_EQ(mixer->Master().Volume(), -3.0f);
    EXPECT_EQ(mixer->ExposedParameters(),
              (std::vector<std::string>{"MasterVolume", "MusicVolume", "SoundVolume"}));
    mixer->SetFloat("MasterVolume", 0);
    EXPECT_TRUE(mixer->ClearFloat("MasterVolume"));
    EXPECT_EQ(mixer->Master().Volume(), -3.0f);

    // The parent "Sound" is not declared in this document, so it is refused instead of falling
    // back to the master.
    EXPECT_THROW(AudioMixer::FromJson("Bad", R"({"groups": [{"name": "Ui", "parent": "Sound"}]})"),
                 ArgumentException);
    EXPECT_THROW(AudioMixer::FromJson("Bad", R"({"groups": [{"name": "Ui"}, {"name": "Ui"}]})"),
                 ArgumentException);
    EXPECT_THROW(AudioMixer::FromJson("Bad", R"({"groups": [{"name": "Ui", "volume": "loud"}]})"),
                 JsonException);
}
