#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/WindowType.h"

namespace game {

// The order in which the hub's start-up queue tries the pop-up kinds (a single data asset). A kind listed
// twice is tried twice per walk.
class UIWindowOrderConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.UIWindowOrderConfig";

    std::vector<WindowType> Windows;

    // Throws InvalidOperationException naming this record, the field and the entry for a number outside
    // WindowType.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("Windows", Windows);
    }
};

}  // namespace game
