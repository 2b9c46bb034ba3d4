/*
 * Shows one linear offer in its own window and closes it when the offer's time runs out. ShowOffer
 * gathers the untaken items into the window data; SetParameters takes that data, keeps the id and
 * countdown flag and passes the items on to the tab. Update and the close button both end in
 * Close.
 */
#include "game/Meta/LinearOffers/UI/LinearOfferWindow.h"

#include <utility>

#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Shop/BaseShopData.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

LinearOfferWindow& LinearOfferWindow::ShowOffer(UiWindowsManager& windows, LinearOffersModule& module,
                                                const LinearOfferConfig& offer, bool countdown) {
    LinearOfferWindowData data;
    data.Id = offer.Id();
    data.Countdown = countdown;
    const std::int32_t taken = module.GetProgress(offer.Id());
    // Progress is the index of the first item to show: with 2 of 5 taken, items 2, 3 and 4 are
    // kept. A negative progress counts as 0, and one past the end leaves the list empty.
    for (std::size_t i = static_cast<std::size_t>(std::max(taken, 0)); i < offer.Items.size(); ++i)
        if (const BaseShopData* item = offer.Items[i].TryGet()) data.Items.push_back(item);
    return windows.Show<LinearOfferWindow, LinearOfferWindowData>(std::move(data), true);
}

void LinearOfferWindow::SetParameters(LinearOfferWindowData data) {
    // Copied, not moved, because the tab takes data.Id further down.
    _id = data.Id;
    _countdown = data.Countdown;
    _closing = false;
    if (engine::Text* timer = _timer.Get()) timer->GetObject().SetActive(_countdown);
    if (LinearOfferTab* tab = _linearOfferTab.Get()) tab->Setup(std::move(data.Id), std::move(data.Items));
}

void LinearOfferWindow::Start() {
    if (engine::Button* close = _closeBtn.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void LinearOfferWindow::Update() {
    if (!_countdown || _closing || !_linearOffersModule || _id.empty()) return;
    const engine::TimeSpan left = _linearOffersModule->GetTimeLeft(_id);
    if (left <= engine::TimeSpan()) {
        Close();
        return;
    }
    if (engine::Text* timer = _timer.Get()) timer->SetText(FormatExtensions::Prettify(left, true));
}

void LinearOfferWindow::Close() {
    // Without this guard a second call during the disappear animation would start it again.
    if (_closing) return;
    _closing = true;
    engine::SceneObject* self = &GetObject();
    if (AnimateAppear* anim = _anim.Get()) {
        anim->Disappear([self] { engine::Destroy(*self); }).Forget();
        return;
    }
    engine::Destroy(*self);
}

}  // namespace game
