/*
 * Validates a tutorial asset when its references are linked, throwing an exception that names the
 * asset at the first bad field.
 */
#include "game/Progress/Tutorial/TutorialGroup.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

std::int32_t TutorialGroup::ScriptedLastStep(std::int32_t tutorialNumber) {
    switch (tutorialNumber) {
        case 1:
            return 6;
        case 2:
        case 3:
            return 3;
        default:
            return 0;
    }
}

void TutorialGroup::LinkReferences(IDefinitionsProvider&) {
    const std::string owner = std::string(TypeName) + " " + AssetName();
    if (TutorialNumber < 1)
        throw engine::InvalidOperationException(owner + ": the field TutorialNumber is below 1");
    const std::int32_t scripted = ScriptedLastStep(TutorialNumber);
    // Zero marks a number without a fixed length. Tutorial 2 with StepsCount 4 fails here, while
    // tutorial 7 with 4 passes.
    if (scripted != 0 && StepsCount != scripted)
        throw engine::InvalidOperationException(
            owner + ": the field StepsCount is " + std::to_string(StepsCount) + "; tutorial " +
            std::to_string(TutorialNumber) + " has " + std::to_string(scripted) + " steps");
    // In effect this guards the other numbers, since a scripted tutorial has already matched 6 or
    // 3.
    if (StepsCount < 1) throw engine::InvalidOperationException(owner + ": the field StepsCount is below 1");
}

}  // namespace game
