/*
 * Works out the time to the next calendar reset and writes it into a text each frame. Update reads
 * the clock, passes the moment to TimeLeft, shortens the result and puts it into the localised
 * `_format`. Inject has to come first; until then Update returns early.
 */
#include "game/UI/Framework/TimeLimitationView.h"

#include "engine/core/Exceptions.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

// Only the addresses are kept, so both services must outlive this view.
void TimeLimitationView::Inject(ITimeProvider& timeProvider, ILocalizationManager& localizationManager) {
    _timeProvider = &timeProvider;
    _localizationManager = &localizationManager;
}

// Counts to the coming midnight boundary, so the result is above zero: exactly on a reset it is
// already the whole next period.
engine::TimeSpan TimeLimitationView::TimeLeft(LimitedBy limitedBy, engine::DateTime now) {
    const engine::DateTime today = now.Date();
    switch (limitedBy) {
        case LimitedBy::Daily:
            return today.AddDays(1) - now;
        case LimitedBy::Weekly: {
            // With Sunday as 0, Wednesday (3) gives 5 days and Sunday gives 8 % 7 = 1. Monday
            // gives 0, which the next line turns into 7, as this week's reset has passed.
            int days = (8 - static_cast<int>(now.DayOfWeek())) % 7;
            if (days == 0) days = 7;
            return today.AddDays(days) - now;
        }
        case LimitedBy::Monthly:
            // Starting from day 1 avoids month-length trouble: from 31 January, adding a month to
            // the 1st gives 1 February. The kind is passed on so that both sides of the
            // subtraction agree.
            return engine::DateTime(now.Year(), now.Month(), 1, now.Kind()).AddMonths(1) - now;
    }
    throw engine::NotImplementedException("LimitedBy " + std::to_string(static_cast<int>(limitedBy)));
}

void TimeLimitationView::Update() {
    engine::Text* timer = _timer.Get();
    if (!timer || !_timeProvider || !_localizationManager) return;
    const engine::TimeSpan left = TimeLeft(_limitedBy, _timeProvider->GetTime());
    const std::string shortText = FormatExtensions::PrettifyShort(left, _displayMinutes, _displaySeconds);
    const FormatArg values[] = {FormatArg(std::string_view(shortText))};
    timer->SetText(
        LocalizationExtensions::FormatLocalized(_format, _localizationManager->Localize(_format), values));
}

}  // namespace game
