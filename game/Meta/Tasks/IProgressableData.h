#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/ui/Sprite.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourceBase;
class ILocalizableItem;

// One task as the task windows show it: what it is, how far it got and what claiming it does. A row
// is a snapshot built when a window asks for its list; the module that built it decides what a claim
// means, and the window asks for a new list to refresh.
class IProgressableData {
public:
    // (current, needed).
    using ProgressPair = std::pair<std::int64_t, std::int64_t>;

    virtual ~IProgressableData() = default;

    virtual const std::string& Id() const = 0;
    // The item whose title and description the row shows; may be none.
    virtual const ILocalizableItem* Localizable() const = 0;
    virtual engine::SpritePtr RewardIcon() const = 0;
    virtual engine::SpritePtr RewardResourceIcon() const = 0;
    virtual std::int32_t RewardCount() const = 0;
    virtual std::int32_t ResourceCount() const = 0;
    virtual ProgressPair Progress() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual bool IsCompleted() const = 0;
    // What claiming does: the builder's handler first, then those the window adds.
    virtual Event<>& OnClaim() = 0;
    // The extra resource reward, or none.
    virtual const GameResourceBase* Resource() const = 0;
    // Completes the task at once (the developer console's task tap).
    virtual Event<>& ForceComplete() = 0;
    virtual bool LockedByAd() const = 0;
    virtual bool IsSeen() const = 0;
    virtual Event<>& OnSeen() = 0;

    // Runs the claim action of a completed, unclaimed row and returns true; false, running nothing,
    // otherwise. The row itself does not change.
    bool TryClaim();

    // The order of most task windows: ready to claim, started, not started, claimed; equal ranks by
    // the needed count, ascending. Negative when `x` comes first.
    static int CompareProgressableByProgress(const IProgressableData& x, const IProgressableData& y);
    // Ready to claim -1, not completed 0, claimed 1.
    static int GetOrderByCompletion(const IProgressableData& row);
};

}  // namespace game
