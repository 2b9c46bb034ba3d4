/*
 * Opens the advisor's window on a tap and shows the player's might beside it. Inject has to run
 * before Start, which uses the stored services without null checks. After the first text update,
 * might events drive further ones through a task that waits for the end of the frame.
 */
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperButton.h"

#include "engine/async/FrameAwaiters.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Poi/PoiShowModule.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperWindow.h"
#include "game/Meta/Might/MightService.h"

namespace game {

void EnhancementHelperButton::Inject(EnhancementHelper& enhancementHelper, UiWindowsManager& uiWindowsManager,
                                     PoiShowModule& poiShowModule, MightService& mightService,
                                     engine::ISubscriber<MightChangedEvent>& mightChanged) {
    _enhancementHelper = &enhancementHelper;
    _uiWindowsManager = &uiWindowsManager;
    _poiShowModule = &poiShowModule;
    _mightService = &mightService;
    _mightChanged = &mightChanged;
}

void EnhancementHelperButton::Start() {
    if (!_enhancementHelper->IsUnlocked()) {
        // A locked advisor hides the button and leaves early, so no listener or subscription is
        // made.
        GetObject().SetActive(false);
        return;
    }
    engine::Button* button = _button.Get();
    if (button) {
        // The listener captures `this`, so it is tied to the destroy token and must not outlive
        // the button.
        button->OnClick()
            .AddListener([this] { _uiWindowsManager->Show<EnhancementHelperWindow>(); })
            .AddTo(DestroyCancellationToken());
    }
    if (engine::SceneObject* poi = _poi.Get(); poi && button)
        poi->SetActive(_poiShowModule->ShouldShowPoiForInteraction<EnhancementHelperButton>(*button, *poi));
    UpdateMightText();
    _mightChangedSubscription =
        _mightChanged->Subscribe([this](const MightChangedEvent&) { PrepareToUpdateMightText().Forget(); });
}

void EnhancementHelperButton::UpdateMightText() {
    if (engine::Text* text = _mightText.Get()) text->SetText(_mightService->GetMightAsString());
}

engine::Task<void> EnhancementHelperButton::PrepareToUpdateMightText() {
    // Merges bursts: if three might events arrive in one frame, the first starts the wait and the
    // other two return here, giving one text update.
    if (_preparingToUpdateMightText) co_return;
    _preparingToUpdateMightText = true;
    // Cancelled when the button is destroyed: nothing of it is touched then.
    const bool alive = co_await engine::Yield(engine::FrameStage::EndOfFrame, DestroyCancellationToken())
                           .SuppressCancellationThrow();
    if (!alive) co_return;
    UpdateMightText();
    // Cleared last, so that the next event can start a new wait.
    _preparingToUpdateMightText = false;
}

}  // namespace game
