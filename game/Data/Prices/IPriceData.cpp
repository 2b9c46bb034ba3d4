/*
 * Walks the elements of Price() and stops at the first unstackable one.
 */
#include "game/Data/Prices/IPriceData.h"

#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/IUnStackableItem.h"

namespace game {

bool IPriceData::IsValid() const {
    bool anyCount = false;
    for (const IPriceElement* element : Price()) {
        // The cast gives null for a null resource too, so such an element passes this check.
        if (dynamic_cast<const IUnStackableItem*>(element->Res()) != nullptr) return false;
        if (element->Count() != 0) anyCount = true;
    }
    return anyCount;
}

}  // namespace game
