/*
 * Wraps the toggles as one save record, whose visitor hands them on under the single key
 * "Settings", beside a fixed type name.
 */
#pragma once

#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Meta/AutoPlay/AutoPlaySettings.h"

namespace game {

// The saved auto play toggles.
class AutoPlayState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "AutoPlay.AutoPlayState";

    AutoPlaySettings Settings;

    template <class V>
    void Visit(V& v) {
        v("Settings", Settings);
    }
};

}  // namespace game
