#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A bunker's countdown on a 3D label: from start, once a second, TimeToOpen goes down by one and the
// label shows its start text followed by the new count in yellow; below 1 it shows the open text.
class TimerForBunker : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TimerForBunker";
    static constexpr std::string_view OpenText = "<color=green>BUNKER 13 \n OPEN</color=green>";

    engine::Ref<engine::TextRenderer> TimerLabel;
    // Seconds still to count.
    std::int32_t TimeToOpen = 0;
    // The label's text at start.
    std::string startText;
    // The last text shown.
    std::string text;

    // Runs one step at once, then one every second of game time (the first in the next frame).
    void Start() override;
    // One step of the countdown. Throws InvalidOperationException without a label.
    void RemoveTime();

    template <class V>
    void Visit(V& v) {
        v("TimerLabel", TimerLabel);
        v("TimeToOpen", TimeToOpen);
    }
};

}  // namespace game
