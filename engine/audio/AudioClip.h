#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in [-1, 1] at a sample rate, with one or more channels.
// Immutable once made; shared by every source that plays it.
class AudioClip {
public:
    // Throws ArgumentException for a rate or channel count that is not positive, or a sample count
    // that is not a whole number of frames.
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Decodes a WAV file (PCM of 8, 16 or 32 bits, or float). Throws FormatException naming the clip
    // when the bytes are not a WAV file it can read, among them one whose chunks do not fit in it
    // (WavSizeProblem), checked before anything is allocated for its samples.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);
    // Why a WAV file's chunks cannot match its bytes: a chunk (the samples' among them) declares more
    // bytes than follow it. Empty when they fit, and for bytes that are no RIFF WAVE file.
    static std::string WavSizeProblem(std::string_view bytes);

    const std::string& Name() const { return _name; }
    // Samples per second of one channel.
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    // Sample frames (one sample per channel each).
    std::int64_t FrameCount() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    // Seconds.
    double Length() const { return static_cast<double>(FrameCount()) / _frequency; }
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    int _frequency;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace engine
