/*
 * Rejects a negative phrase time and, through the negated comparison, NaN as well; zero passes.
 */
#include "game/UI/Framework/SceneLoading/LoadingPhrasesConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void LoadingPhrasesConfig::Validate() const {
    if (!(TimeBetweenPhrases >= 0))
        throw engine::ArgumentException(std::string(TypeName) + ".TimeBetweenPhrases must not be negative");
}

}  // namespace game
