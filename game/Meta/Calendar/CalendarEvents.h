#pragma once

namespace game {

// Messages of the events calendar, published on the message broker. Plain records: their fields come with
// the code that publishes them.
struct NavigateToCalendarEvent {};

}  // namespace game
