#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Locks/Lock.h"
#include "game/UI/Framework/Shop/IShopElementWithPoi.h"

namespace game {

class ILocksResolver;

// The badge of the shop tab's navigation button: when it starts it decides its lock and finds the shop
// cells with a badge among the active children of the shop's content; every frame the badge shows while
// it is unlocked and some cell has its badge on.
class ShopButton : public engine::Component, public engine::Injectable<ShopButton> {
public:
    static constexpr std::string_view TypeName = "ShopButton";

    engine::Ref<engine::SceneObject> _poiDefault;
    engine::Ref<engine::SceneObject> _poiSelected;
    std::shared_ptr<Lock> _lock;
    engine::Ref<engine::SceneObject> _shopContent;

    void Inject(ILocksResolver* locks) { _locks = locks; }
    void Start() override;
    void Update() override;
    bool IsPoiOn() const;
    std::size_t ShopElementCount() const { return _shopElements.size(); }

    template <class V>
    void Visit(V& v) {
        v("_poiDefault", _poiDefault);
        v("_poiSelected", _poiSelected);
        v("_lock", _lock);
        v("_shopContent", _shopContent);
    }

private:
    ILocksResolver* _locks = nullptr;
    bool _isUnlocked = false;
    // Each cell with the component that carries it, so that a destroyed cell is skipped.
    std::vector<std::pair<engine::Ref<engine::Component>, const IShopElementWithPoi*>> _shopElements;
};

}  // namespace game
