/*
 * Turns WAV bytes into interleaved float samples, keeping the file's own sample rate and channel
 * count. FromWav has WavSizeProblem walk the chunk headers, lets SDL decode the file, converts the
 * sample format in a scratch buffer and trims the result to whole frames. The constructor then
 * checks the same rules for decoded clips as for clips built from raw samples.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

// Built with shifts, so the result does not depend on the host's byte order: bytes 10 02 00 00
// (hex) give 0x210, or 528. The inner cast to an unsigned byte keeps values from 0x80 up from
// being sign-extended. The caller must make sure that four bytes exist from `at`.
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)) {
    if (frequency <= 0) throw ArgumentException("The sample rate of clip '" + _name + "' must be positive.");
    if (channels <= 0) throw ArgumentException("The channel count of clip '" + _name + "' must be positive.");
    // The channel count is known to be positive here, so the remainder never divides by zero. Five
    // samples in two channels are rejected.
    if (_samples.size() % static_cast<std::size_t>(channels) != 0)
        throw ArgumentException("Clip '" + _name + "' does not hold a whole number of sample frames.");
}

std::string AudioClip::WavSizeProblem(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return {};
    // Starts after the 12-byte RIFF header and needs 8 bytes for a chunk's id and length; a
    // shorter tail is ignored. A 5-byte chunk at 12 puts the next one at 12 + 8 + 5 + 1 = 26.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t length = LittleEndian32(bytes, at + 4);
        const std::uint64_t room = bytes.size() - at - 8;
        if (length > room) {
            std::string id(bytes.substr(at, 4));
            for (char& c : id) {
                // The id comes straight from the file, so unprintable bytes are masked before they
                // reach the message.
                if (c < ' ' || c > '~') c = '?';
            }
            return "its '" + id + "' chunk declares " + std::to_string(length) + " bytes, more than the " +
                   std::to_string(room) + " that follow it";
        }
        // Chunks are padded to an even length.
        at += static_cast<std::size_t>(8 + length + (length & 1));
    }
    return {};
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
    // SDL's reader allocates what a chunk declares before it reads it: a damaged length would ask for
    // gigabytes.
    if (const std::string problem = WavSizeProblem(bytes); !problem.empty())
        throw FormatException("Clip '" + name + "' is not a readable WAV file: " + problem);
    // SDL's decoder needs no initialised audio subsystem, so headless runs read clips (and their
    // lengths) exactly as windowed runs do.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw FormatException("Clip '" + name + "' cannot be read: " + SDL_GetError());
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream whether or not the load succeeds, so no path here closes
    // it.
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length))
        throw FormatException("Clip '" + name + "' is not a readable WAV file: " + SDL_GetError());

    SDL_AudioCVT convert;
    // Rate and channels are the same on both sides, so only the sample format changes. The result
    // is 0 when the samples are native floats already; the conversion is then skipped and `length`
    // stands in for `len_cvt`.
    const int built = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                        spec.channels, spec.freq);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        throw FormatException("Clip '" + name +
                              "' has a sample format that cannot be converted: " + SDL_GetError());
    }
    // SDL converts in place, so the buffer must have room for the grown data: 1000 bytes of 16-bit
    // samples become 2000 bytes of floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&convert) != 0)
        throw FormatException("Clip '" + name + "' cannot be converted: " + SDL_GetError());
    const std::size_t bytesOut = built > 0 ? static_cast<std::size_t>(convert.len_cvt) : length;
    std::vector<float> samples(bytesOut / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    const std::size_t channels = spec.channels;
    // Drops an incomplete last frame, which the constructor would reject: 7 samples in 2 channels
    // become 6.
    samples.resize(samples.size() / channels * channels);
    return std::make_shared<AudioClip>(std::move(name), spec.freq, spec.channels, std::move(samples));
}

}  // namespace engine
