/*
 * Turns each vibration call into a VibrationRequest and stores it in a bounded queue instead of
 * driving a motor. A method fills only the fields that its kind uses and leaves the others at
 * their defaults, so that whole requests can be compared.
 */
#include "engine/platform/Vibrator.h"

#include <utility>

namespace engine {

void RecordingVibrator::VibrateWaveform(std::span<const std::int64_t> timingsMs,
                                        std::span<const std::int32_t> amplitudes, std::int32_t repeat) {
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::Waveform;
    // Copied because a span only views the caller's memory, which may be gone when the request is
    // read.
    request.timings.assign(timingsMs.begin(), timingsMs.end());
    request.amplitudes.assign(amplitudes.begin(), amplitudes.end());
    request.repeat = repeat;
    Record(std::move(request));
}

void RecordingVibrator::VibrateOneShot(std::int64_t milliseconds, std::int32_t amplitude) {
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::OneShot;
    request.milliseconds = milliseconds;
    request.amplitude = amplitude;
    Record(std::move(request));
}

void RecordingVibrator::VibratePattern(std::span<const std::int64_t> pattern, std::int32_t repeat) {
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::Pattern;
    request.timings.assign(pattern.begin(), pattern.end());
    request.repeat = repeat;
    Record(std::move(request));
}

void RecordingVibrator::Vibrate(std::int64_t milliseconds) {
    VibrationRequest request;
    request.kind = VibrationRequest::Kind::Duration;
    request.milliseconds = milliseconds;
    Record(std::move(request));
}

void RecordingVibrator::Record(VibrationRequest request) {
    // Room is made before adding, so the queue never exceeds Capacity: the 257th request pushes
    // out the first.
    if (_requests.size() == Capacity) _requests.pop_front();
    _requests.push_back(std::move(request));
}

}  // namespace engine
