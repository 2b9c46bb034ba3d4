#pragma once

#include <cstdint>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Meta/LimitedEvents/Data/LimitedEventData.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"

namespace game {

// The day an event of the schedule starts.
struct EventDate {
    std::int32_t StartDay = 1;
    std::int32_t StartMonth = 1;
    std::int32_t StartYear = 1;

    template <class V>
    void Visit(V& v) {
        v("StartDay", StartDay);
        v("StartMonth", StartMonth);
        v("StartYear", StartYear);
    }
};

// One entry of the yearly schedule: the event, its start day and the pet skin the skins delivery offers
// during it (none, or a skin of the event's pet).
struct LimitedEventSchedule {
    DefinitionRef<LimitedEventData> LimitedEvent;
    EventDate Date;
    DefinitionRef<PetSkinConfig> PetSkin;

    // No skin, or one of the event's pet.
    bool IsSkinValid(const PetSkinConfig* skin) const {
        if (!skin) return true;
        const LimitedEventData* event = LimitedEvent.TryGet();
        const PetConfig* pet = event ? event->Pet.TryGet() : nullptr;
        return pet && skin->PetId == pet->Id();
    }

    template <class V>
    void Visit(V& v) {
        v("LimitedEvent", LimitedEvent);
        v("Date", Date);
        v("PetSkin", PetSkin);
    }
};

}  // namespace game
