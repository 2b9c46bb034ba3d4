/*
 * Derives the day, the week and the process start from the virtual GetTime(), so they follow
 * whichever clock the subclass supplies, and keeps the first start time as text in the stored
 * preferences.
 */
#include "game/Core/App/Time/ITimeProvider.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/Core/App/Time/FirstStartTimeText.h"

namespace game {

engine::DateTime ITimeProvider::GetDay() const {
    return GetTime().Date();
}

engine::DateTime ITimeProvider::GetWeekStart() const {
    return WeekStartOf(GetTime());
}

engine::DateTime ITimeProvider::WeekStartOf(engine::DateTime time) {
    const int dayOfWeek = static_cast<int>(time.DayOfWeek());
    // Adding 7 keeps the remainder from going negative. With Sunday as 0 and Monday as 1, Sunday
    // gives (0 - 1 + 7) % 7 = 6 and Monday gives 0.
    const int daysBack = (dayOfWeek - static_cast<int>(engine::DayOfWeek::Monday) + 7) % 7;
    return time.Date().AddTicks(-daysBack * engine::TimeSpan::TicksPerDay);
}

engine::DateTime ITimeProvider::GetStartGameTime() const {
    const double seconds = engine::Time::UnscaledTime();
    // Worked out anew on each call, so the result shifts when GetTime() jumps at a sync.
    return GetTime().AddTicks(-std::llround(seconds * static_cast<double>(engine::TimeSpan::TicksPerSecond)));
}

engine::DateTime ITimeProvider::GetFirstStartGameTimeStatic(engine::Preferences& prefs) {
    if (!prefs.HasKey(FirstStartTimeKey)) {
        prefs.SetString(FirstStartTimeKey, FirstStartTimeText::Format(engine::Clock::UtcNow()));
        prefs.Save();
    }
    // Read back even just after writing, so the first call returns the same whole second as later
    // ones.
    const std::string text = prefs.GetString(FirstStartTimeKey);
    if (auto parsed = FirstStartTimeText::Parse(text)) return *parsed;
    // The text is kept as it is: a later build may read it again.
    engine::Log::Warning("Unreadable first start time \"" + text + "\"; counting from now");
    // The integer division drops the fraction of a second, as the stored form does.
    return engine::DateTime(
        engine::Clock::UtcNow().Ticks() / engine::TimeSpan::TicksPerSecond * engine::TimeSpan::TicksPerSecond,
        engine::DateTimeKind::Utc);
}

}  // namespace game
