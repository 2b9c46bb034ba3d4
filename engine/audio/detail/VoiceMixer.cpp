/*
 * Keeps a list of voices and, on each Mix, adds them into one zeroed buffer while moving every
 * running voice's fractional read position forward. Play, Stop and the setters change that list by
 * id between mixes, and an unknown id is ignored. A voice that runs out is only flagged as ended;
 * it stays listed until Stop or a new Play under its id removes it.
 */
#include "engine/audio/detail/VoiceMixer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine::detail {

void VoiceMixer::Play(VoiceId voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds, float gain,
                      bool loop) {
    // An id has at most one voice, so playing it again replaces the old voice instead of layering
    // over it.
    Stop(voice);
    Voice v;
    v.id = voice;
    // Needs a non-null clip, and must run before the pointer is moved below. Starting 0.5 seconds
    // into a 44100 Hz clip gives position 22050; a negative offset starts at 0.
    v.position = std::max(0.0, offsetSeconds) * clip->Frequency();
    v.clip = std::move(clip);
    v.gain = gain;
    v.loop = loop;
    _voices.push_back(std::move(v));
}

void VoiceMixer::Stop(VoiceId voice) {
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    for (Voice& v : _voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

void VoiceMixer::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void VoiceMixer::SetGain(VoiceId voice, float gain) {
    if (Voice* v = Find(voice)) v->gain = gain;
}

void VoiceMixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

std::size_t VoiceMixer::Playing() const {
    return static_cast<std::size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.ended; }));
}

void VoiceMixer::Mix(float* out, std::size_t frames, int channels, int rate) {
    const auto outChannels = static_cast<std::size_t>(channels);
    std::fill(out, out + frames * outChannels, 0.0f);
    for (Voice& v : _voices) {
        const std::int64_t clipFrames = v.clip->FrameCount();
        if (v.paused || v.ended) continue;
        // An empty clip ends even when looping, since there is no frame to read.
        if (clipFrames == 0) {
            v.ended = true;
            continue;
        }
        const std::vector<float>& samples = v.clip->Samples();
        const auto clipChannels = static_cast<std::size_t>(v.clip->Channels());
        // Clip frames per output frame: 24000 Hz played at 48000 Hz steps by 0.5, so every second
        // output frame is interpolated halfway.
        const double step = static_cast<double>(v.clip->Frequency()) / rate;
        for (std::size_t f = 0; f < frames; ++f) {
            if (v.position >= static_cast<double>(clipFrames)) {
                if (!v.loop) {
                    v.ended = true;
                    break;
                }
                v.position -= static_cast<double>(clipFrames);
            }
            // Linear interpolation between neighbouring frames; the next one wraps when looping.
            const auto index = static_cast<std::int64_t>(v.position);
            const float fraction = static_cast<float>(v.position - static_cast<double>(index));
            std::int64_t next = index + 1;
            if (next >= clipFrames) next = v.loop ? 0 : index;
            for (std::size_t c = 0; c < outChannels; ++c) {
                // Output channels beyond the clip's repeat its last channel, which puts a mono
                // clip on all of them.
                const std::size_t source = std::min(c, clipChannels - 1);
                const float a = samples[static_cast<std::size_t>(index) * clipChannels + source];
                const float b = samples[static_cast<std::size_t>(next) * clipChannels + source];
                out[f * outChannels + c] += (a + (b - a) * fraction) * v.gain;
            }
            v.position += step;
        }
    }
    // Clamping waits for the full sum: voices at 0.8 and 0.7 add up to 1.5 and come out as 1.
    for (std::size_t i = 0; i < frames * outChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::detail
