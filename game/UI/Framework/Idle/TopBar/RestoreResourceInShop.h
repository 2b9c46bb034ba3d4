#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Framework/Idle/Meta/IForceOpenTab.h"
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"

namespace game {

// A top-bar button on the same object as its counter: its buy button leads to where the resource is
// sold, and it remembers whether the bar was shown before its last switch.
class RestoreResourceInShop : public engine::Component, public engine::Injectable<RestoreResourceInShop> {
public:
    static constexpr std::string_view TypeName = "RestoreResourceInShop";

    // Without a publisher (outside a meta scope) the buy button leads nowhere.
    void Inject(engine::IPublisher<IForceOpenTab>* openTab = nullptr) { _openTab = openTab; }
    void Awake() override;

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
    // Opens the shop section or gym feature that sells the resource, by its class (coins, crystals,
    // tree coins, prism, skip tickets, then the artifacts' roulette tokens and coffee on their feature's
    // shop); nothing for any other resource.
    void NavigateTo();

    template <class V>
    void Visit(V&) {}

private:
    engine::IPublisher<IForceOpenTab>* _openTab = nullptr;
    bool _lastActiveState = false;
};

}  // namespace game
