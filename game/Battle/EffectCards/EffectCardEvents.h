#pragma once

namespace game {

// Messages of the effect-card choices, published on the message broker. Plain records: their fields come
// with the code that publishes them.
struct EffectCardChallengeChoiceEvent {};

}  // namespace game
