/*
 * Keeps a task's progress at the highest artifact quality level seen, as the event carries a level
 * and not a step to add. The constructor and each event both go through Reach. With 5 needed and 3
 * stored, level 2 is ignored, 4 is set as progress, and 7 is stored and completes the task.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "game/Data/Quests/Tasks/UpgradeArtifactsQualityTask.h"
#include "game/Meta/Tasks/BaseWithSubscriptionTaskWrapper.h"
#include "game/Progress/Artifacts/Core/ArtifactsEvents.h"

namespace game {

// Takes the artifact quality level reached, starting from the current one.
class UpgradeArtifactsQualityTaskWrapper final
    : public BaseWithSubscriptionTaskWrapper<UpgradeArtifactsQualityTask, ArtifactsQualityUpgradedEvent> {
public:
    UpgradeArtifactsQualityTaskWrapper(const UpgradeArtifactsQualityTask& data, ProgressGetter getter,
                                       ProgressSetter setter, CompleteAction complete,
                                       engine::ISubscriber<ArtifactsQualityUpgradedEvent>& subscriber,
                                       std::int32_t currentLevel)
        : BaseWithSubscriptionTaskWrapper(data, std::move(getter), std::move(setter), std::move(complete),
                                          subscriber) {
        // Runs after the base is built, so a level already high enough completes the task during
        // construction.
        Reach(currentLevel);
    }

protected:
    void Handle(const ArtifactsQualityUpgradedEvent& message) override { Reach(message.Lvl); }

private:
    void Reach(std::int64_t level) {
        if (IsDisposed()) return;
        const std::int64_t needed = Data.NeededCount();
        // A negative target never completes.
        if (needed >= 0 && level >= needed) {
            if (level > Read()) Store(level);
            SetComplete();
        } else if (level >= Read()) {
            Set(level);
        }
    }
};

}  // namespace game
