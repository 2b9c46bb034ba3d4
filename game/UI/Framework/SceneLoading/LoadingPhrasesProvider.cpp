/*
 * Slows the base class's round of phrases down to a timer: GetNextPhrase asks the override here
 * for a number, which repeats the last one until the time is up.
 */
#include "game/UI/Framework/SceneLoading/LoadingPhrasesProvider.h"

namespace game {

LoadingPhrasesProvider::LoadingPhrasesProvider(ILocalizationManager& localizationManager,
                                               LoadingPhrasesConfig& config, engine::FrameLoop& loop)
    : LoadingPhrasesProvider(localizationManager, config, loop, std::make_unique<SubtractiveRandom>()) {}

LoadingPhrasesProvider::LoadingPhrasesProvider(ILocalizationManager& localizationManager,
                                               LoadingPhrasesConfig& config, engine::FrameLoop& loop,
                                               std::unique_ptr<SubtractiveRandom> random)
    : PhrasesProvider(localizationManager, std::move(random)), _config(config), _loop(loop) {
    _config.Validate();
    SetNewPhraseFormat(LoadingPhrasesConfig::PhraseFormatKey);
}

std::int32_t LoadingPhrasesProvider::GetCurrentPhraseIndex() {
    const double now = _loop.Time().realtimeSinceStartup;
    // The first screen shows phrase 0 however long the game ran before it asked.
    if (!_started) {
        _started = true;
        _lastTime = now;
        // This 0 is the field's initial value and not a draw, so phrase 0 is still in the first
        // round and can come up again.
        return _lastIndex;
    }
    // With 1 second and a last change at 10.0, a call at 11.0 keeps the phrase and one at 11.5
    // changes it, counting anew from 11.5.
    if (now - _lastTime > static_cast<double>(_config.TimeBetweenPhrases)) {
        _lastTime = now;
        const std::int32_t next = NextPhraseNumber();
        if (next >= 0) _lastIndex = next;
    }
    return _lastIndex;
}

}  // namespace game
