/*
 * Defines the advisor's two tab kinds, the tab that carries its kind as serialized data, and the
 * system that switches between such tabs.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSimpleWithPoi.h"
#include "game/UI/Framework/Idle/Elements/TabSystem/TabSystemBase.h"

namespace game {

enum class EnhancementHelperTabType : std::int32_t { Progress = 0, Might = 1 };
ENGINE_ENUM_NAMES(EnhancementHelperTabType, Progress, Might)

// A tab of the advisor's window, with its badge.
class EnhancementHelperTab : public TabSimpleWithPoi {
public:
    EnhancementHelperTabType TabType = EnhancementHelperTabType::Progress;

    template <class V>
    void Visit(V& v) {
        // The base's fields are visited first, so TabType is added to them rather than replacing
        // them.
        TabSimpleWithPoi::Visit(v);
        v("TabType", TabType);
    }
};

class EnhancementHelperTabSystem final : public TabSystemBase<EnhancementHelperTab> {
public:
    using TabSystemBase::TabSystemBase;
};

}  // namespace game
