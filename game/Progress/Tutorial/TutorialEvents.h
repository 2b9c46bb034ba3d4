#pragma once

namespace game {

// Messages of the tutorial, published on the message broker. Plain records: their fields come with the code
// that publishes them.
struct TutorialStepUpdated {};

}  // namespace game
