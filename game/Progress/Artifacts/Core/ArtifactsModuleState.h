#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/IState.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/Quests/Tasks/ProgressiveTaskState.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"
#include "game/Progress/Artifacts/Data/CompactParamStat.h"

namespace game {

// The running quality upgrade (a zero end: none), the quality level, the finished-upgrade badge and the
// sands spent on the running upgrade.
struct ArtifactsQualityState {
    engine::DateTime UpgradeTimeEnd;
    std::int32_t CurrentLevel = 1;
    bool UpgradeFinishedPoi = false;
    std::int32_t TimeSkipUsedCount = 0;

    template <class V>
    void Visit(V& v) {
        v("UpgradeTimeEnd", UpgradeTimeEnd);
        v("CurrentLevel", CurrentLevel);
        v("UpgradeFinishedPoi", UpgradeFinishedPoi);
        v("TimeSkipUsedCount", TimeSkipUsedCount);
    }
};

// The player's filter for keeping automatically rolled artifacts.
struct ArtifactAutoRollState {
    game::RarityType RarityType = game::RarityType::Common;
    std::vector<CompactParamStat> BaseStat;
    std::vector<CompactParamStat> ExtraStat;
    std::int32_t ExtraStatMinCount = 0;
    bool AutoSelectBest = true;
    bool SkipIfUpgradeAvailable = true;

    void ChangeRarity(game::RarityType rarity) { RarityType = rarity; }
    void ChangeMinCount(std::int32_t count) { ExtraStatMinCount = count; }

    template <class V>
    void Visit(V& v) {
        v("RarityType", RarityType);
        v("BaseStat", BaseStat);
        v("ExtraStat", ExtraStat);
        v("ExtraStatMinCount", ExtraStatMinCount);
        v("AutoSelectBest", AutoSelectBest);
        v("SkipIfUpgradeAvailable", SkipIfUpgradeAvailable);
    }
};

// The bank's waiting units, whether the first-use fill happened and the start of the current period.
struct ArtifactsBankState {
    std::int32_t GeneratedCount = 0;
    bool GenerateTriggered = false;
    engine::DateTime LastTimeChecked;

    template <class V>
    void Visit(V& v) {
        v("GeneratedCount", GeneratedCount);
        v("GenerateTriggered", GenerateTriggered);
        v("LastTimeChecked", LastTimeChecked);
    }
};

// The artifact tasks' progress: per task id, the state of each step.
struct ArtifactsTasksState {
    std::map<std::string, std::vector<ProgressiveTaskState>, std::less<>> Progress;

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
    }
};

// The artifacts' record: the roulette level and experience, the animation choice, the undecided roll,
// the attuned artifacts in attuning order, the bin (newest first), the quality, filter, bank and tasks.
// Written with every save. Artifacts are held by pointer: the module tells them apart by identity.
class ArtifactsModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.Artifacts.Core.ArtifactsModuleState";

    std::int32_t CurrentLvl = 1;
    std::int32_t Experience = 0;
    bool SkipRollAnimation = false;
    std::shared_ptr<ArtifactData> RolledArtifact;
    std::vector<std::shared_ptr<ArtifactData>> AttunedArtifacts;
    std::vector<std::shared_ptr<ArtifactData>> ArtifactsBin;
    ArtifactsQualityState QualityState;
    ArtifactAutoRollState AutoRollState;
    ArtifactsBankState BankState;
    ArtifactsTasksState TasksState;
    bool ArtifactsInfoSeen = false;
    bool MigrationChecked = false;

    template <class V>
    void Visit(V& v) {
        v("CurrentLvl", CurrentLvl);
        v("Experience", Experience);
        v("SkipRollAnimation", SkipRollAnimation);
        v("RolledArtifact", RolledArtifact);
        v("AttunedArtifacts", AttunedArtifacts);
        v("ArtifactsBin", ArtifactsBin);
        v("QualityState", QualityState);
        v("AutoRollState", AutoRollState);
        v("BankState", BankState);
        v("TasksState", TasksState);
        v("ArtifactsInfoSeen", ArtifactsInfoSeen);
        v("MigrationChecked", MigrationChecked);
    }
};

}  // namespace game
