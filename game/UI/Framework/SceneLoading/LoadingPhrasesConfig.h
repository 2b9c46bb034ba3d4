#pragma once

#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// How the loading screen rotates its phrases (a single data asset). The phrases are the localisation
// keys "LoadingPhrase_0", "LoadingPhrase_1" ... without gaps.
class LoadingPhrasesConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "UI.SceneLoading.LoadingPhrasesConfig";
    static constexpr std::string_view PhraseFormatKey = "LoadingPhrase_{0}";

    // Seconds of real time a phrase stays.
    float TimeBetweenPhrases = 1;

    // Throws ArgumentException naming the record and the field when TimeBetweenPhrases is negative.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("TimeBetweenPhrases", TimeBetweenPhrases);
    }
};

}  // namespace game
