/*
 * Loads the keys of a pattern, deals their numbers out in random order and localises the chosen
 * one. GetNextPhrase gets its number from the virtual GetCurrentPhraseIndex, so a subclass can set
 * the pace. The constructors load no keys: SetNewPhraseFormat must run before there is a phrase to
 * show.
 */
#include "game/UI/Framework/SceneLoading/PhrasesProvider.h"

#include "engine/core/Log.h"

namespace game {

namespace {

// Fills the first slot only: "LoadingPhrase_{0}" with 3 gives "LoadingPhrase_3".
std::string FormatKey(std::string_view pattern, std::int32_t number) {
    std::string key(pattern);
    const std::string_view slot = "{0}";
    if (const std::size_t at = key.find(slot); at != std::string::npos)
        key.replace(at, slot.size(), std::to_string(number));
    return key;
}

}  // namespace

PhrasesProvider::PhrasesProvider(ILocalizationManager& localizationManager)
    : PhrasesProvider(localizationManager, std::make_unique<SubtractiveRandom>()) {}

PhrasesProvider::PhrasesProvider(ILocalizationManager& localizationManager,
                                 std::unique_ptr<SubtractiveRandom> random)
    : _localizationManager(localizationManager), _random(std::move(random)) {}

void PhrasesProvider::SetNewPhraseFormat(std::string_view phraseFormat) {
    _phraseKeys.clear();
    _usedNums.clear();
    // The cache is keyed by number alone, so without this reset a number shown before would return
    // the old pattern's text.
    _shownNumber = -1;
    _shownText.clear();
    std::string text;
    for (std::int32_t n = 0;; ++n) {
        std::string key = FormatKey(phraseFormat, n);
        if (!_localizationManager.TryLocalize(key, text)) break;
        _phraseKeys.emplace(n, std::move(key));
        // A pattern without its number slot names one key only.
        if (phraseFormat.find("{0}") == std::string_view::npos) break;
    }
    if (_phraseKeys.empty())
        engine::Log::Warning("No phrase " + FormatKey(phraseFormat, 0) + " in the localisation tables");
}

std::int32_t PhrasesProvider::NextPhraseNumber() {
    if (_phraseKeys.empty()) return -1;
    // The list holds the numbers still to come in this round. With 0, 1, 2 in it and position 1
    // drawn, 1 is returned and 0, 2 remain. The last number of one round may also open the next.
    if (_usedNums.empty()) {
        for (const auto& [number, key] : _phraseKeys) _usedNums.push_back(number);
    }
    const std::int32_t position = _random->Next(static_cast<std::int32_t>(_usedNums.size()));
    const std::int32_t number = _usedNums[static_cast<std::size_t>(position)];
    _usedNums.erase(_usedNums.begin() + position);
    return number;
}

std::int32_t PhrasesProvider::GetCurrentPhraseIndex() {
    return NextPhraseNumber();
}

const std::string& PhrasesProvider::GetNextPhrase() {
    const std::int32_t number = GetCurrentPhraseIndex();
    // Without phrases the number is -1, which equals the initial value, so the empty text is
    // returned without a lookup.
    if (number == _shownNumber) return _shownText;
    _shownNumber = number;
    auto it = _phraseKeys.find(number);
    _shownText = it == _phraseKeys.end() ? std::string() : _localizationManager.Localize(it->second);
    return _shownText;
}

}  // namespace game
