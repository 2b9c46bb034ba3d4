#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// Which attention markers were shown, by the type name of the kind that owns each. Written with every
// save.
class PoiShowModuleState final : public IState {
public:
    static constexpr std::string_view TypeName = "Data.Poi.PoiShowModuleState";

    // Dismissed by a press of their button, for good.
    std::vector<std::string> ShownPoiForInteraction;
    // Shown today.
    std::vector<std::string> ShownPoiPerDay;
    // Shown in this session; not saved, so each app start begins empty.
    std::vector<std::string> ShownPoiPerSession;

    template <class V>
    void Visit(V& v) {
        v("ShownPoiForInteraction", ShownPoiForInteraction);
        v("ShownPoiPerDay", ShownPoiPerDay);
    }
};

}  // namespace game
