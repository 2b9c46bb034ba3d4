#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"

namespace game {

// One scripted tutorial: its number and the number of its last step.
class TutorialGroup final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Tutorial.TutorialGroup";

    std::int32_t TutorialNumber = 0;
    std::int32_t StepsCount = 0;

    // The last step of a scripted tutorial (1, 2 and 3: 6, 3 and 3), 0 for another number.
    static std::int32_t ScriptedLastStep(std::int32_t tutorialNumber);

    // Fails naming the asset and the field for a number below 1, or a scripted tutorial whose StepsCount
    // is not its number of steps.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("TutorialNumber", TutorialNumber);
        v("StepsCount", StepsCount);
    }
};

}  // namespace game
