#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryMainConfig.h"
#include "game/Progress/CombatMastership/Data/CombatMasteryProgressionConfig.h"
#include "game/Progress/CombatMastership/Data/MasteryPartBuffSelection.h"

namespace game {

class PartTiersGroup;

// A step of the global journey as the screens show it.
struct CombatMasteryGlobalStepData {
    std::int32_t Index = 0;
    std::optional<EffectToApply> Buff;
    // The total mastery the step requires.
    std::int32_t Mastery = 0;
    bool IsCurrent = false;
    bool IsLast = false;
    // Total mastery over the requirement (or over the stretch from the previous buff step), unclamped.
    float Progress = 0.0f;
};

// The journey bar: (total mastery, next buff step's requirement) and the steps on either side.
struct CombatMasteryGlobalInfo {
    std::pair<std::int64_t, std::int64_t> Progress{0, 0};
    CombatMasteryGlobalStepData CurrentStep;
    CombatMasteryGlobalStepData NextStep;
};

// A level of a part group's ladder: the saved step entry's index and its ladder step (Index + 1).
struct CombatMasteryPartStepData {
    std::int32_t Index = 0;
    const CombatMasteryProgressStep* Config = nullptr;
    // Reads the saved entry's choice when called (NotSelected while the entry does not exist).
    std::function<MasteryPartBuffSelection()> BuffSelection;
    bool IsCurrent = false;
    float Progress = 0.0f;
};

// A wave-block divider between the levels of a ladder.
struct CombatMasteryPartDividerStepData {
    const CombatMasteryWaveBlock* Config = nullptr;
    bool IsCurrent = false;
    float Progress = 0.0f;
};

// One entry of a scrolling ladder: a level or a divider.
using ICombatMasteryScrollStep = std::variant<CombatMasteryPartStepData, CombatMasteryPartDividerStepData>;

inline bool IsCurrentStep(const ICombatMasteryScrollStep& step) {
    return std::visit([](const auto& entry) { return entry.IsCurrent; }, step);
}

inline float StepProgress(const ICombatMasteryScrollStep& step) {
    return std::visit([](const auto& entry) { return entry.Progress; }, step);
}

// One part group of a kind on the part window: its level, (experience, next level's requirement)
// and its ladder.
struct CombatMasteryPartMasteryProgressData {
    const PartTiersGroup* PartGroup = nullptr;
    std::int32_t MasteryLevel = 0;
    std::pair<float, float> Experience{0.0f, 0.0f};
    std::vector<ICombatMasteryScrollStep> Steps;
};

}  // namespace game
