#pragma once

namespace game {

// The main quest line as the battle reads it. The quests are not built yet: nothing registers one,
// and readers take it as optional.
class MainQuestModule {
public:
    virtual ~MainQuestModule() = default;
    // The current main quest exists, reached its count and is not yet claimed.
    virtual bool CanClaimRewards() const = 0;
    // When a claim is possible: grants the reward, marks the quest claimed and moves to the next one.
    virtual void ClaimRewards() = 0;
};

}  // namespace game
