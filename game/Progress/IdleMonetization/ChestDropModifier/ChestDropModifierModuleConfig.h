#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/SerializedTime.h"

namespace game {

// The chest drop boost: the time one ad adds, the time left at or below which the hub's button shows
// its badge again, the most time that can be left after an ad, the unlock condition and the extra parts
// per pull while it runs.
class ChestDropModifierModuleConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName =
        "IdleMonetization.ChestDropModifier.ChestDropModifierModuleConfig";

    SerializedTime AddTime;
    SerializedTime MinTime;
    SerializedTime MaxTime;
    std::shared_ptr<game::Lock> Lock;
    std::int32_t AdditionalPartsCount = 0;

    // Throws InvalidOperationException naming the table and the field: AddTime of 0 or less, MaxTime
    // below AddTime.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("AddTime", AddTime);
        v("MinTime", MinTime);
        v("MaxTime", MaxTime);
        v("Lock", Lock);
        v("AdditionalPartsCount", AdditionalPartsCount);
    }
};

}  // namespace game
