#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/AssetSource.h"

namespace audio_tests {

// Asset files held in memory.
class MemoryAudioSource final : public engine::IAssetSource {
public:
    // The transparent comparator lets ReadText look up a string_view without first building a
    // string.
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> ReadText(std::string_view path) override {
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Listing finds nothing, so files here are reachable just by their exact path.
    std::vector<std::string> List(std::string_view) override { return {}; }
};

// The bytes of a 16-bit PCM WAV file.
inline std::string MakeWav16(int frequency, int channels, const std::vector<std::int16_t>& samples) {
    std::string out;
    auto put32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    // Samples of several channels come interleaved, and each takes two bytes: 100 samples make 200
    // data bytes in a file of 244.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header adds 36.
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(frequency));
    put32(static_cast<std::uint32_t>(frequency * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out += "data";
    put32(dataBytes);
    // The cast keeps the bit pattern of negative samples: -1 becomes 0xFFFF and is written as two
    // 0xFF bytes.
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

// Records what the audio system asks of its output.
class RecordingOutput final : public engine::IAudioOutput {
public:
    struct Voice {
        std::string clip;
        double offset = 0;
        float gain = 0;
        bool loop = false;
        bool paused = false;
    };
    std::map<VoiceId, Voice> voices;  // the voices playing now
    int plays = 0;

    std::string_view Name() const override { return "recording"; }
    void Play(VoiceId voice, std::shared_ptr<const engine::AudioClip> clip, double offset, float gain,
              bool loop) override {
        ++plays;
        // Playing on an id that is already in the table replaces its whole entry, including a
        // paused flag.
        voices[voice] = Voice{clip->Name(), offset, gain, loop, false};
    }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override { voices[voice].paused = paused; }
    void SetGain(VoiceId voice, float gain) override { voices[voice].gain = gain; }
    void SetLoop(VoiceId voice, bool loop) override { voices[voice].loop = loop; }
};

}  // namespace audio_tests
