/*
 * The mixer is tested without a device: clips are made from literal samples, mixed into a buffer
 * and compared frame by frame. Position, gain, looping, pausing, resampling and summing can thus
 * be checked by hand arithmetic. The last test opens the real device output on a silent driver.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/detail/VoiceMixer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace voice_mixer_tests {

std::shared_ptr<const AudioClip> Clip(int frequency, int channels, std::vector<float> samples) {
    return std::make_shared<AudioClip>("clip", frequency, channels, std::move(samples));
}

// `frames` stereo frames of the mixer at `rate`; the left channel of each.
std::vector<float> MixLeft(detail::VoiceMixer& mixer, std::size_t frames, int rate = 48000) {
    // The buffer starts at 9, a value no mix produces, so frames that Mix failed to overwrite with
    // silence would show.
    std::vector<float> stereo(frames * 2, 9.0f);
    mixer.Mix(stereo.data(), frames, 2, rate);
    std::vector<float> left;
    for (std::size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);  // a mono clip plays on both channels
        left.push_back(stereo[2 * i]);
    }
    return left;
}

// ASSERT_EQ returns from the function, which therefore must be void; it also keeps the loop from
// indexing past the shorter vector.
void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "frame " << i;
}

}  // namespace voice_mixer_tests

using namespace voice_mixer_tests;

TEST(VoiceMixerTests, AClipPlaysAtItsGainAndEndsUnlessLooping) {
    detail::VoiceMixer mixer;
    mixer.Play(1, Clip(48000, 1, {0.5f, -0.5f, 1.0f, 0.25f}), 0, 0.5f, false);
    ExpectSamples(MixLeft(mixer, 6), {0.25f, -0.25f, 0.5f, 0.125f, 0, 0});
    EXPECT_EQ(mixer.Playing(), 0u);

    mixer.Play(2, Clip(48000, 1, {0.0f, 0.25f, 0.5f, 0.75f}), 0, 1.0f, true);
    ExpectSamples(MixLeft(mixer, 6), {0, 0.25f, 0.5f, 0.75f, 0, 0.25f});
    // Six frames of a four-frame loop leave the voice at frame 2. The pause mixes silence without
    // moving it, so it resumes at 0.5.
    mixer.SetPaused(2, true);
    ExpectSamples(MixLeft(mixer, 2), {0, 0});
    mixer.SetPaused(2, false);
    mixer.SetGain(2, 2);
    ExpectSamples(MixLeft(mixer, 2), {1.0f, 1.0f});  // 0.5 and 0.75 doubled, the second clamped
    mixer.Stop(2);
    ExpectSamples(MixLeft(mixer, 1), {0});
}

TEST(VoiceMixerTests, ClipsAreResampledToTheDeviceRateFromTheirOffset) {
    detail::VoiceMixer mixer;
    mixer.Play(1, Clip(24000, 1, {0.0f, 0.5f, 1.0f}), 0, 1.0f, false);
    // The clip advances half a frame per output frame, with values between frames interpolated.
    // Position 2.5 has no next frame to blend with and holds 1.0; position 3 is past the end.
    ExpectSamples(MixLeft(mixer, 7), {0, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0});
    // 0.002 s at 1000 Hz skips two frames, so the first one heard is 0.3.
    mixer.Play(2, Clip(1000, 1, {0.1f, 0.2f, 0.3f, 0.4f}), 0.002, 1.0f, false);
    ExpectSamples(MixLeft(mixer, 1, 1000), {0.3f});
}

TEST(VoiceMixerTests, StereoClipsKeepTheirChannelsAndVoicesAddUp) {
    detail::VoiceMixer mixer;
    mixer.Play(1, Clip(100, 2, {0.1f, -0.1f, 0.2f, -0.2f}), 0, 1.0f, false);
    mixer.Play(2, Clip(100, 2, {0.3f, 0.3f, 0.3f, 0.3f}), 0, 1.0f, false);
    std::vector<float> out(4);
    // Mix is called directly because MixLeft expects equal channels. The first frame is 0.1 + 0.3
    // on the left and -0.1 + 0.3 on the right.
    mixer.Mix(out.data(), 2, 2, 100);
    ExpectSamples(out, {0.4f, 0.2f, 0.5f, 0.1f});
}

TEST(VoiceMixerTests, TheDeviceOutputOpensOnSdlsSilentDriver) {
    // SDL reads the variable when its audio starts, so it must be set before the output is
    // created.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetConsoleEnabled(false);
    std::unique_ptr<IAudioOutput> output = CreateDeviceAudioOutput();
    Log::SetConsoleEnabled(true);
    unsetenv("SDL_AUDIODRIVER");
    if (output->Name() != "SDL") GTEST_SKIP() << "SDL has no silent audio driver here";
    output->Play(1, Clip(48000, 1, std::vector<float>(4800, 0.5f)), 0, 1.0f, true);
    output->SetGain(1, 0.5f);
    output->SetPaused(1, true);
    output->Stop(1);
}
