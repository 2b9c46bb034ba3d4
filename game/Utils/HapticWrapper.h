#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/di/TypeList.h"

namespace engine {
class Platform;
}

namespace game {

// The game's vibration: nine preset patterns of timed strength steps, a short emphasis pulse and a
// constant buzz, sent to the platform's vibrator, all behind the switch `hapticsEnabled` (the
// player's vibration setting). A singleton of the root scope. Main thread only.
class HapticWrapper {
public:
    using Dependencies = engine::TypeList<engine::Platform&>;
    // Sends to the vibrator the platform has at the time of each call.
    explicit HapticWrapper(engine::Platform& platform) : _platform(platform) {}

    // Steps of a pattern: `time[i]` is the end of step i in seconds from the start (the first entry
    // is 0), `amplitude[i]` its strength from 0 to 1; step i lasts time[i] - time[i - 1] (0 for the
    // first). Both lists have one entry per step.
    struct Pattern {
        std::vector<float> time;
        std::vector<float> amplitude;
    };

    enum class PresetType : std::int32_t {
        None = -1,
        Selection = 0,
        Success = 1,
        Warning = 2,
        Failure = 3,
        LightImpact = 4,
        MediumImpact = 5,
        HeavyImpact = 6,
        RigidImpact = 7,
        SoftImpact = 8,
    };

    // Set from the vibration setting; nothing reaches the platform while it is false.
    bool hapticsEnabled = true;

    // Plays the preset's pattern unless the preset is None.
    void PlayPreset(PresetType presetType);
    // The length of the preset's pattern in seconds (its last step end), 0 for an empty pattern.
    static float GetPresetDuration(PresetType presetType);
    // A 50 ms pulse of the amplitude (0 to 1, never weaker than strength 1); `frequency` is unused.
    void PlayEmphasis(float amplitude, float frequency);
    // A buzz of `duration` seconds at the amplitude, as PlayEmphasis; `frequency` is unused.
    void PlayConstant(float amplitude, float frequency, float duration);

    // The pattern a preset plays; any value that is not a preset (None included) gives Medium.
    static const Pattern& PatternForPreset(PresetType presetType);
    // The on/off form of a pattern for platforms below level 26: durations alternating wait,
    // vibrate, wait, ... starting with a wait; steps of strength 1 or more vibrate, equal neighbours
    // merge, and no steps give a single wait of 10 ms.
    static std::vector<std::int64_t> CompressToOnOff(std::span<const std::int64_t> timingsMs,
                                                     std::span<const std::int32_t> amps);

private:
    void PlayPatternAndroid(const Pattern& p);
    void PlayAndroidOneShot(std::int64_t ms, std::int32_t amplitude01_255);

    engine::Platform& _platform;
};

}  // namespace game
