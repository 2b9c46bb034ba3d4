#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace engine {

// The device's vibration motor. Phones offer two families of requests: effects with a strength per
// step (API level 26 and above) and plain on/off patterns (older levels); callers pick by
// Device::ApiLevel(). Strengths are 1 to 255 for a buzz and 0 to 255 for a waveform step (0 is off).
// Main thread only. Failures of the device are thrown to the caller.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    // Steps of `timingsMs[i]` milliseconds at `amplitudes[i]`; `repeat` is the step index to loop
    // from, -1 for none.
    virtual void VibrateWaveform(std::span<const std::int64_t> timingsMs,
                                 std::span<const std::int32_t> amplitudes, std::int32_t repeat) = 0;
    // One buzz of `milliseconds` at `amplitude`.
    virtual void VibrateOneShot(std::int64_t milliseconds, std::int32_t amplitude) = 0;
    // Durations in milliseconds alternating wait, vibrate, wait, ..., starting with a wait; every
    // vibrating stretch runs at the device's default strength.
    virtual void VibratePattern(std::span<const std::int64_t> pattern, std::int32_t repeat) = 0;
    // One buzz of `milliseconds` at the device's default strength.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

// One request received by a RecordingVibrator.
struct VibrationRequest {
    enum class Kind : std::uint8_t { Waveform, OneShot, Pattern, Duration };

    Kind kind = Kind::Duration;
    // Waveform: the step durations; Pattern: the wait/vibrate durations.
    std::vector<std::int64_t> timings;
    // Waveform: the step strengths.
    std::vector<std::int32_t> amplitudes;
    std::int32_t repeat = -1;
    // OneShot and Duration.
    std::int64_t milliseconds = 0;
    // OneShot.
    std::int32_t amplitude = 0;

    friend bool operator==(const VibrationRequest&, const VibrationRequest&) = default;
};

// The stand-in where there is no motor (desktop, headless): keeps the latest requests, oldest
// dropped beyond Capacity, so that tests and scripted runs can see what would have played.
class RecordingVibrator final : public Vibrator {
public:
    static constexpr std::size_t Capacity = 256;

    void VibrateWaveform(std::span<const std::int64_t> timingsMs, std::span<const std::int32_t> amplitudes,
                         std::int32_t repeat) override;
    void VibrateOneShot(std::int64_t milliseconds, std::int32_t amplitude) override;
    void VibratePattern(std::span<const std::int64_t> pattern, std::int32_t repeat) override;
    void Vibrate(std::int64_t milliseconds) override;

    // Oldest first.
    const std::deque<VibrationRequest>& Requests() const { return _requests; }
    void Clear() { _requests.clear(); }

private:
    void Record(VibrationRequest request);

    std::deque<VibrationRequest> _requests;
};

}  // namespace engine
