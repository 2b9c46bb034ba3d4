#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryScrollStep.h"

namespace game {

class ILocalizationManager;

// A wave-block divider of the part window's ladder: the block's title, and while its wave is not
// reached, the lock tag naming the wave.
class CombatMasteryPartMasteryStepDivider final : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CombatMasteryPartMasteryStepDivider";

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _lockText;
    engine::Ref<engine::SceneObject> _lockTag;
    engine::Ref<engine::Image> _fill;

    // `wavesCount` is the number of main-mode waves reached.
    void SetUp(const CombatMasteryPartDividerStepData& data, std::int32_t wavesCount,
               ILocalizationManager* localization);

    template <class V>
    void Visit(V& v) {
        v("_title", _title);
        v("_lockText", _lockText);
        v("_lockTag", _lockTag);
        v("_fill", _fill);
    }
};

}  // namespace game
