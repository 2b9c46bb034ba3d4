#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Progress/IdleMetaChests/ChestState.h"

namespace game {

class ChestResourceData;
class IdleChestHelper;
class IdleMetaChest;
class UiWindowsManager;

// One slot of the home screen's chest row: empty (offering a chest for an ad) or holding the widget of
// the chest queued at its position.
class IdleMetaChestSlot : public engine::Component, public engine::Injectable<IdleMetaChestSlot> {
public:
    static constexpr std::string_view TypeName = "IdleMetaChestSlot";

    engine::Ref<engine::SceneObject> _emptySlot;
    engine::Ref<engine::RectTransform> _adGlow;
    engine::Ref<engine::RectTransform> _chestRoot;
    engine::Ref<engine::Button> _watchAd;
    std::int32_t Index = 0;

    void Inject(engine::Container& container, IdleChestHelper* helper = nullptr,
                UiWindowsManager* windows = nullptr) {
        _container = &container;
        _helper = helper;
        _windows = windows;
    }

    virtual void Init(std::int32_t index) { Index = index; }
    void Start() override;
    // Places the chest's widget (the template of its kind) under the chest root and hides the empty look.
    void SetChest(const ChestState& state, const ChestResourceData& data);
    // Destroys the placed widget and shows the empty look.
    void ClearChest();
    bool HasData() const { return _chest.Get() != nullptr; }
    IdleMetaChest* PlacedChest() const { return _chest.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_emptySlot", _emptySlot);
        v("_adGlow", _adGlow);
        v("_chestRoot", _chestRoot);
        v("_watchAd", _watchAd);
    }

protected:
    UiWindowsManager* _windows = nullptr;

private:
    engine::Container* _container = nullptr;
    IdleChestHelper* _helper = nullptr;
    engine::Ref<IdleMetaChest> _chest;
};

}  // namespace game
