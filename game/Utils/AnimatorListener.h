#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

// Relays animation events to code: each event name has a list of callbacks. Looking up a name that
// has none makes an empty one, so subscribing before the first event and invoking a name never seen
// both work. Names compare exactly. When destroyed, every event drops its callbacks.
class AnimatorListener : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimatorListener";

    // Calls the callbacks of `eventName` in the order they subscribed (those added meanwhile wait for
    // the next invocation). Called by animation events on the animator's clips.
    void InvokeEvent(const std::string& eventName);
    void Subscribe(const std::string& eventName, std::function<void()> callback);

    void OnDestroy() override;

private:
    std::vector<std::function<void()>>& GetEvent(const std::string& eventName);

    std::unordered_map<std::string, std::vector<std::function<void()>>> _events;
};

}  // namespace game
