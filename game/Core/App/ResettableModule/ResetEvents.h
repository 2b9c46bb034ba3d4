#pragma once

namespace game {

// Announced on the message broker after the daily and the weekly resets have run. No fields.
struct DayResetEvent {};
struct WeekResetEvent {};

}  // namespace game
