/*
 * Holds the lock that MightService::IsAvailable hands to the locks resolver.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// When the power rating is shown.
class MightConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.Might.MightConfig";

    // The type is qualified because the field's own name hides it in the class.
    std::shared_ptr<game::Lock> Lock;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
    }
};

}  // namespace game
