#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;

// The gym's quote line: a random quote at first, the next one each time the line shows again.
class GymQuoteGenerator : public engine::Component, public engine::Injectable<GymQuoteGenerator> {
public:
    static constexpr std::string_view TypeName = "GymQuoteGenerator";
    static constexpr std::string_view QuotesKey = "GymQuote_";

    std::int32_t _quotesCount = 20;
    engine::Ref<engine::Text> _quoteText;

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }
    void Start() override;
    void OnEnable() override;
    // Shows the current quote and moves on to the next, from the last back to 1.
    void ShowQuote();
    std::int32_t CurrentIndex() const { return _index; }
    void SetCurrentIndex(std::int32_t index) { _index = index; }

    template <class V>
    void Visit(V& v) {
        v("_quotesCount", _quotesCount);
        v("_quoteText", _quoteText);
    }

private:
    ILocalizationManager* _localization = nullptr;
    std::int32_t _index = 1;
    bool _started = false;
};

}  // namespace game
