#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

class AdvertisementManager;
class IdleChestsModule;

// The offer of an empty chest slot: a rewarded ad ("homeScreenChest") grants the home screen's ad
// chest into that very slot, then the window goes; a failed ad leaves it open. Shown without
// parameters, then given the slot.
class ChestConfirmView : public engine::Component,
                         public IUiWindow<ChestConfirmView>,
                         public engine::Injectable<ChestConfirmView> {
public:
    static constexpr std::string_view TypeName = "ChestConfirmView";
    static constexpr std::string_view AdPlacement = "homeScreenChest";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<engine::Button> _watchAdButton;
    engine::Ref<engine::RectTransform> _glow;

    void Inject(IdleChestsModule* chests = nullptr, AdvertisementManager* advertisement = nullptr) {
        _chests = chests;
        _advertisement = advertisement;
    }

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void SetSlotIndex(std::int32_t index) { _slotIndex = index; }
    std::int32_t SlotIndex() const { return _slotIndex; }
    engine::Task<void> WatchAd();
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_bgButton", _bgButton);
        v("_watchAdButton", _watchAdButton);
        v("_glow", _glow);
    }

private:
    IdleChestsModule* _chests = nullptr;
    AdvertisementManager* _advertisement = nullptr;
    std::int32_t _slotIndex = -1;
    bool _watching = false;
};

}  // namespace game
