/*
 * Shows numbered quotes in turn, starting from a random one.
 */
#include "game/UI/Gym/GymQuoteGenerator.h"

#include "engine/random/Random.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"

namespace game {

void GymQuoteGenerator::Start() {
    _index = engine::Random::Range(1, _quotesCount + 1);
    _started = true;
    ShowQuote();
}

void GymQuoteGenerator::OnEnable() {
    // Until Start has picked the first quote there is none to show.
    if (_started) ShowQuote();
}

void GymQuoteGenerator::ShowQuote() {
    const std::string key = std::string(QuotesKey) + std::to_string(_index);
    if (engine::Text* text = _quoteText.Get())
        text->SetText(_localization ? _localization->Localize(key) : key);
    // With 20 quotes, 19 is followed by 20 and 20 by 1.
    _index = _index >= _quotesCount ? 1 : _index + 1;
}

}  // namespace game
