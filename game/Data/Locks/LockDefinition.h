#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// A named lock with a text for the editor; its id is its asset name. Nothing reads it beyond its fields.
class LockDefinition final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Data.Locks.LockDefinition";

    std::shared_ptr<game::Lock> Lock;
    std::string TextDescription;

    template <class V>
    void Visit(V& v) {
        v("Lock", Lock);
        v("TextDescription", TextDescription);
    }
};

}  // namespace game
