/*
 * Holds one task's display state as plain values behind the IProgressableData interface. The
 * constructor fixes the id, progress and flags, and the setters add the icons and the extra
 * resource afterwards. Nothing here changes the progress or the claimed flag, so a row keeps
 * showing the state it was built with, even after its events have been invoked.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/Meta/Tasks/IProgressableData.h"

namespace game {

// The plain task row: completed once its current progress reaches the needed count.
class QuestData : public IProgressableData {
public:
    QuestData(std::string id, const ILocalizableItem* localizable, std::int32_t rewardCount,
              ProgressPair progress, bool isClaimed, bool lockedByAd, bool isSeen, Event<>::Handler onSeen);

    const std::string& Id() const override { return _id; }
    const ILocalizableItem* Localizable() const override { return _localizable; }
    engine::SpritePtr RewardIcon() const override { return _rewardIcon; }
    void SetRewardIcon(engine::SpritePtr icon) { _rewardIcon = std::move(icon); }
    engine::SpritePtr RewardResourceIcon() const override { return _rewardResourceIcon; }
    void SetRewardResourceIcon(engine::SpritePtr icon) { _rewardResourceIcon = std::move(icon); }
    std::int32_t RewardCount() const override { return _rewardCount; }
    std::int32_t ResourceCount() const override { return _resourceCount; }
    void SetResourceCount(std::int32_t count) { _resourceCount = count; }
    ProgressPair Progress() const override { return _progress; }
    bool IsClaimed() const override { return _isClaimed; }
    // Worked out from the pair and not stored: (5, 5) and (7, 5) are completed, (4, 5) is not, and
    // (0, 0) is completed from the start.
    bool IsCompleted() const override { return _progress.first >= _progress.second; }
    Event<>& OnClaim() override { return _onClaim; }
    const GameResourceBase* Resource() const override { return _resource; }
    void SetResource(const GameResourceBase* resource) { _resource = resource; }
    Event<>& ForceComplete() override { return _forceComplete; }
    bool LockedByAd() const override { return _lockedByAd; }
    bool IsSeen() const override { return _isSeen; }
    Event<>& OnSeen() override { return _onSeen; }

private:
    std::string _id;
    // Not owned, so the item has to outlive the row; null when the row has none.
    const ILocalizableItem* _localizable = nullptr;
    engine::SpritePtr _rewardIcon;
    engine::SpritePtr _rewardResourceIcon;
    std::int32_t _rewardCount = 0;
    std::int32_t _resourceCount = 0;
    ProgressPair _progress;
    bool _isClaimed = false;
    Event<> _onClaim;
    // Not owned either; stays null until SetResource gives it a value.
    const GameResourceBase* _resource = nullptr;
    Event<> _forceComplete;
    bool _lockedByAd = false;
    bool _isSeen = false;
    Event<> _onSeen;
};

}  // namespace game
