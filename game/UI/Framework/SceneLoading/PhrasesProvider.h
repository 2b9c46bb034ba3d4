#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Random/SubtractiveRandom.h"

namespace game {

// Hint phrases from a key pattern ("LoadingPhrase_{0}"): the keys for 0, 1, 2 ... that the
// localisation tables hold, up to the first gap. Each round shows every phrase once, in random order.
// Main thread only.
class PhrasesProvider {
public:
    using Dependencies = engine::TypeList<ILocalizationManager&>;

    explicit PhrasesProvider(ILocalizationManager& localizationManager);
    // With the generator of a test.
    PhrasesProvider(ILocalizationManager& localizationManager, std::unique_ptr<SubtractiveRandom> random);
    virtual ~PhrasesProvider() = default;
    PhrasesProvider(const PhrasesProvider&) = delete;
    PhrasesProvider& operator=(const PhrasesProvider&) = delete;

    // The localised text of the current phrase; empty when the pattern has no phrase at all. The text
    // is looked up only when the phrase changes, so asking every frame allocates nothing.
    const std::string& GetNextPhrase();
    // Reloads the keys for another pattern; a pattern without its phrase 0 logs one warning.
    void SetNewPhraseFormat(std::string_view phraseFormat);

    std::size_t PhraseCount() const { return _phraseKeys.size(); }

protected:
    // The number of the phrase to show now: the next of the round at every call. -1 without phrases.
    virtual std::int32_t GetCurrentPhraseIndex();
    // The next number of the round, refilled when every phrase was shown. -1 without phrases.
    std::int32_t NextPhraseNumber();

private:
    ILocalizationManager& _localizationManager;
    std::unique_ptr<SubtractiveRandom> _random;
    std::map<std::int32_t, std::string> _phraseKeys;
    std::vector<std::int32_t> _usedNums;
    std::int32_t _shownNumber = -1;
    std::string _shownText;
};

}  // namespace game
