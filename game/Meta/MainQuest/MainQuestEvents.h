#pragma once

namespace game {

// Messages of the main quest, published on the message broker.
// The main quest pop-up shows a quest that can be claimed: IsCompletionAnimated is true when a newly
// shown quest is already complete, false once the completion animation has finished.
struct MainQuestReadyToClaimEvent {
    bool IsCompletionAnimated = false;
};

}  // namespace game
