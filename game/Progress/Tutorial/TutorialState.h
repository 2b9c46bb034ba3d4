#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The tutorials' progress as saved, written only when changed: the last completed step of each
// tutorial by its number. A tutorial without an entry is at step 0.
class TutorialState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Tutorial.TutorialState";

    std::map<std::int32_t, std::int32_t> tutorSteps;

    template <class V>
    void Visit(V& v) {
        v("tutorSteps", tutorSteps);
    }
};

}  // namespace game
