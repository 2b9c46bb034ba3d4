#pragma once

#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// The talent trees' one setting: the lock that opens the feature.
class TreeProgressionConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "TreeProgression.Data.TreeProgressionConfig";

    std::shared_ptr<Lock> AvailabilityLock;

    template <class V>
    void Visit(V& v) {
        v("AvailabilityLock", AvailabilityLock);
    }
};

}  // namespace game
