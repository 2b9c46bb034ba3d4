#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"

namespace game {

// A top-bar button on the same object as its counter: it leads to where the resource is sold and
// remembers whether the bar was shown before its last switch.
class RestoreResourceInShop : public engine::Component {
public:
    static constexpr std::string_view TypeName = "RestoreResourceInShop";

    // The counter's resource.
    const GameResourceBase* Resource() const {
        const auto* counter = GetComponent<SingleGameResourceView>();
        return counter ? counter->Resource() : nullptr;
    }
    bool LastActiveState() const { return _lastActiveState; }
    // Records whether the bar is shown now, then shows or hides it.
    void SetActive(bool value) {
        _lastActiveState = GetObject().ActiveSelf();
        GetObject().SetActive(value);
    }

    template <class V>
    void Visit(V&) {}

private:
    bool _lastActiveState = false;
};

}  // namespace game
