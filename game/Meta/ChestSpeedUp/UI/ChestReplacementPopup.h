#pragma once

#include <string_view>
#include <utility>

#include "engine/async/ReactiveProperty.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class ChestReplacementPopupData;
class RewardWindowHelper;

// Tells the player that a full chest queue made room for a new chest by opening the one closest to
// opening: both chests' icons, and on OK what the opened chest gave.
class ChestReplacementPopup : public engine::Component,
                              public IAwaitableWindow,
                              public IUiWindow<ChestReplacementPopup, ChestReplacementPopupData>,
                              public engine::Injectable<ChestReplacementPopup> {
public:
    static constexpr std::string_view TypeName = "ChestReplacementPopup";
    using ShowData = ChestReplacementPopupData;

    engine::Ref<engine::Button> _okButton;
    engine::Ref<engine::Image> _oldChestImage;
    engine::Ref<engine::Image> _newChestImage;
    engine::Ref<engine::RectTransform> _panel;

    void Inject(RewardWindowHelper* rewards = nullptr) { _rewards = rewards; }

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void SetParameters(ShowData parameters) override;
    // The panel pops in.
    void OnShow() override;
    void Start() override;
    // Shows the opened chest's rewards, then the pop-up goes.
    engine::Task<void> Confirm();

    const ReplacedChestEvent& Event() const { return _event; }

    template <class V>
    void Visit(V& v) {
        v("_okButton", _okButton);
        v("_oldChestImage", _oldChestImage);
        v("_newChestImage", _newChestImage);
        v("_panel", _panel);
    }

private:
    RewardWindowHelper* _rewards = nullptr;
    ReplacedChestEvent _event;
    engine::ReactiveProperty<bool> _isShown{true};
    bool _confirming = false;
};

// The replaced chest a pop-up shows.
class ChestReplacementPopupData : public IUiWindowParams<ChestReplacementPopup, ChestReplacementPopupData> {
public:
    explicit ChestReplacementPopupData(ReplacedChestEvent replaced) : Replaced(std::move(replaced)) {}
    ReplacedChestEvent Replaced;
};

}  // namespace game
