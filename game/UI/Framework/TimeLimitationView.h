#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Data/Shop/ShopPaymentKinds.h"

namespace game {

class ILocalizationManager;
class ITimeProvider;

// A countdown to the next daily, weekly (Monday) or monthly reset by the game clock, written every
// frame into its localised format.
class TimeLimitationView : public engine::Component, public engine::Injectable<TimeLimitationView> {
public:
    static constexpr std::string_view TypeName = "TimeLimitationView";

    engine::Ref<engine::Text> _timer;
    std::string _format;
    LimitedBy _limitedBy = LimitedBy::Daily;
    bool _displayMinutes = true;
    bool _displaySeconds = false;

    void Inject(ITimeProvider& timeProvider, ILocalizationManager& localizationManager);

    // The time from `now` to the next reset of `limitedBy`. Throws NotImplementedException for a value
    // outside the three.
    static engine::TimeSpan TimeLeft(LimitedBy limitedBy, engine::DateTime now);

    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_timer", _timer);
        v("_format", _format);
        v("_limitedBy", _limitedBy);
        v("_displayMinutes", _displayMinutes);
        v("_displaySeconds", _displaySeconds);
    }

private:
    ITimeProvider* _timeProvider = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
};

}  // namespace game
