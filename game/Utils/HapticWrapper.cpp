/*
 * Turns presets, pulses and buzzes into calls on the platform's vibrator. A preset is looked up in
 * a shared constant table, and its step end times and strengths become milliseconds per step and
 * strengths from 0 to 255; pulses and buzzes go out as one duration and one strength. Both paths
 * choose the call by platform level, and below level 26 the strengths are lost. The public play
 * methods test hapticsEnabled but the private senders do not, so a new caller must test it first.
 */
#include "game/Utils/HapticWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Platform.h"

namespace game {
namespace {

// The platform level from which vibrations take a strength per step.
constexpr int kAmplitudeApiLevel = 26;
constexpr std::int64_t kEmphasisMilliseconds = 50;

// Nearest whole number, halves to even; NaN counts as 0 and the result saturates at the int32 range.
std::int32_t RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    const float rounded = std::nearbyint(value);
    // As a float this limit is 2147483648, one past the int32 maximum, so the test catches each
    // value whose cast would overflow.
    if (rounded >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

// Strength of a one-shot buzz: 1 to 255.
std::int32_t OneShotStrength(float amplitude) {
    // NaN is replaced first because std::clamp would pass it through.
    const float clamped = std::isnan(amplitude) ? 0.0f : std::clamp(amplitude, 0.0f, 1.0f);
    return std::clamp(RoundToInt(clamped * 255.0f), 1, 255);
}

// Times are step ends, not lengths: Success lasts 0, 20, 20 and 80 ms at strengths 0, 40, 0 and
// 255.
struct Presets {
    HapticWrapper::Pattern Selection{{0.0f, 0.01f}, {0.471f, 0.471f}};
    HapticWrapper::Pattern Light{{0.0f, 0.02f}, {0.156f, 0.156f}};
    HapticWrapper::Pattern Medium{{0.0f, 0.04f}, {0.471f, 0.471f}};
    HapticWrapper::Pattern Heavy{{0.0f, 0.08f}, {1.0f, 1.0f}};
    HapticWrapper::Pattern Rigid{{0.0f, 0.02f}, {1.0f, 1.0f}};
    HapticWrapper::Pattern Soft{{0.0f, 0.08f}, {0.156f, 0.156f}};
    HapticWrapper::Pattern Success{{0.0f, 0.02f, 0.04f, 0.12f}, {0.0f, 0.157f, 0.0f, 1.0f}};
    HapticWrapper::Pattern Failure{{0.0f, 0.04f, 0.06f, 0.1f, 0.12f, 0.2f, 0.22f, 0.24f},
                                   {0.0f, 0.47f, 0.0f, 0.47f, 0.0f, 1.0f, 0.0f, 0.157f}};
    HapticWrapper::Pattern Warning{{0.0f, 0.06f, 0.12f, 0.14f}, {0.0f, 1.0f, 0.0f, 0.47f}};
};

const Presets& ThePresets() {
    // Built at the first use and kept until the program ends, so the references PatternForPreset
    // returns stay valid.
    static const Presets presets;
    return presets;
}

}  // namespace

void HapticWrapper::PlayPreset(PresetType presetType) {
    if (!hapticsEnabled || presetType == PresetType::None) return;
    PlayPatternAndroid(PatternForPreset(presetType));
}

float HapticWrapper::GetPresetDuration(PresetType presetType) {
    const Pattern& pattern = PatternForPreset(presetType);
    return pattern.time.empty() ? 0.0f : pattern.time.back();
}

void HapticWrapper::PlayEmphasis(float amplitude, float /*frequency*/) {
    if (!hapticsEnabled) return;
    PlayAndroidOneShot(kEmphasisMilliseconds, OneShotStrength(amplitude));
}

void HapticWrapper::PlayConstant(float amplitude, float /*frequency*/, float duration) {
    if (!hapticsEnabled) return;
    const std::int32_t strength = OneShotStrength(amplitude);
    // Seconds to whole milliseconds: 0.25 gives 250, and a negative or NaN duration gives 0.
    const std::int64_t ms = RoundToInt(std::max(duration, 0.0f) * 1000.0f);
    PlayAndroidOneShot(std::max<std::int64_t>(ms, 0), strength);
}

const HapticWrapper::Pattern& HapticWrapper::PatternForPreset(PresetType presetType) {
    const Presets& presets = ThePresets();
    switch (presetType) {
        case PresetType::Selection:
            return presets.Selection;
        case PresetType::Success:
            return presets.Success;
        case PresetType::Warning:
            return presets.Warning;
        case PresetType::Failure:
            return presets.Failure;
        case PresetType::LightImpact:
            return presets.Light;
        case PresetType::MediumImpact:
            return presets.Medium;
        case PresetType::HeavyImpact:
            return presets.Heavy;
        case PresetType::RigidImpact:
            return presets.Rigid;
        case PresetType::SoftImpact:
            return presets.Soft;
        default:
            return presets.Medium;
    }
}

// Success, with timings 0, 20, 20, 80 and strengths 0, 40, 0, 255, gives 0, 20, 20, 80. Light,
// with timings 0, 20 and strength 40 twice, gives 0, 20: an empty wait, then its two vibrating
// steps merged.
std::vector<std::int64_t> HapticWrapper::CompressToOnOff(std::span<const std::int64_t> timingsMs,
                                                         std::span<const std::int32_t> amps) {
    std::vector<std::int64_t> list;
    bool lastOn = false;
    const std::size_t steps = std::min(timingsMs.size(), amps.size());
    for (std::size_t i = 0; i < steps; ++i) {
        const bool on = amps[i] >= 1;
        const std::int64_t duration = std::max<std::int64_t>(timingsMs[i], 0);
        if (i == 0) {
            // The list has to start with a wait, so a pattern that vibrates at once gets one of
            // length 0; without it waits and vibrations would swap places.
            if (on) list.push_back(0);
            list.push_back(duration);
            lastOn = on;
        } else if (on == lastOn) {
            list.back() += duration;
        } else {
            list.push_back(duration);
            lastOn = on;
        }
    }
    if (list.empty()) list.push_back(10);
    return list;
}

void HapticWrapper::PlayPatternAndroid(const Pattern& p) {
    // An empty pattern, or one whose lists differ in length, plays nothing.
    if (p.time.empty() || p.time.size() != p.amplitude.size()) return;
    const std::size_t steps = p.time.size();
    std::vector<std::int64_t> timings(steps);
    std::vector<std::int32_t> strengths(steps);
    for (std::size_t i = 0; i < steps; ++i) {
        const float previous = i == 0 ? 0.0f : p.time[i - 1];
        const float difference = p.time[i] - previous;
        // Rounding absorbs float error: 0.12 - 0.1 comes out just under 0.02 and would be cut to
        // 19 ms instead of 20. A time earlier than the one before gives 0.
        timings[i] = std::max(RoundToInt(difference * 1000.0f), 0);
        strengths[i] = std::clamp(RoundToInt(p.amplitude[i] * 255.0f), 0, 255);
    }
    engine::Vibrator& vibrator = _platform.GetVibrator();
    if (_platform.GetDevice().ApiLevel() >= kAmplitudeApiLevel) {
        vibrator.VibrateWaveform(timings, strengths, -1);
    } else {
        vibrator.VibratePattern(CompressToOnOff(timings, strengths), -1);
    }
}

void HapticWrapper::PlayAndroidOneShot(std::int64_t ms, std::int32_t amplitude01_255) {
    if (_platform.GetDevice().ApiLevel() >= kAmplitudeApiLevel) {
        _platform.GetVibrator().VibrateOneShot(ms, amplitude01_255);
    } else {
        _platform.GetVibrator().Vibrate(ms);
    }
}

}  // namespace game
