/*
 * Puts a resource offer on the battle HUD and takes it off again. SetupQuickAd loads the amount,
 * the icon and the label's rest height, and ShowModal hands the same data on to the offer window.
 * The offer then leaves by the base class's plain hide or by a flourish that doubles the number
 * first. Both exits share _isClosing, so the one that begins first wins and the other returns at
 * once until the next setup clears the flag.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdResourceElement.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdsModalWindow.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void QuickAdResourceElement::SetupQuickAd(std::shared_ptr<const QuickAdData> data,
                                          engine::CancellationToken token) {
    // The cast drops the fraction, so a value of 12.9 shows as x12; null data shows x0.
    _count = data ? static_cast<std::int32_t>(data->Value) : 0;
    ShowCount(_count);
    const auto* variant = data ? dynamic_cast<const QuickAdResourceVariant*>(data->Variant) : nullptr;
    const GameResourceBase* resource = variant ? variant->Resource.TryGet() : nullptr;
    if (engine::Image* icon = _resIcon.Get()) icon->SetSprite(resource ? resource->Icon() : nullptr);
    if (engine::Text* count = _resCount.Get()) _originalYPosition = count->GetTransform().LocalPosition().y;
    _isClosing = false;
    // The base call comes last because it moves data away, and the lines above still read it.
    QuickAdElement::SetupQuickAd(std::move(data), token);
}

void QuickAdResourceElement::ShowCount(std::int32_t count) {
    if (engine::Text* text = _resCount.Get()) text->SetText(StringFormat::Format("x{0}", {FormatArg(count)}));
}

void QuickAdResourceElement::ShowModal() {
    if (_isClosing || !_adData || !UIWindowsManager) return;
    // An offer without a variant is refused in the same way as a pet offer.
    if (!_adData->Variant || _adData->Variant->QuickAdType == QuickAdType::Pet)
        throw engine::ArgumentOutOfRangeException(
            "A resource element shows no pet offer. (Parameter 'QuickAdType')");
    UIWindowsManager->Show<QuickAdsModalWindow, QuickAdsModalWindow::ShowData>(
        QuickAdsModalWindow::ShowData(_adData->Variant->ModalPrefabOverride, _adData), true);
}

// Once the flourish has begun this returns early, so a caller may follow CloseWithDoubleAnimation
// with a plain hide without cutting it short.
void QuickAdResourceElement::HideQuickAd() {
    if (_isClosing) return;
    _isClosing = true;
    QuickAdElement::HideQuickAd();
}

// With a label the steps add up to 0.95 seconds: 0.3 to rise and grow, 0.25 to hold the doubled
// number, 0.2 to settle and 0.2 of rest before the hide.
void QuickAdResourceElement::CloseWithDoubleAnimation() {
    if (_isClosing) return;
    _isClosing = true;
    engine::Text* count = _resCount.Get();
    engine::Transform& self = GetTransform();
    _tween.Kill();
    _tween = engine::Sequence::Create(this);
    if (count) {
        engine::Transform& label = count->GetTransform();
        _tween
            .Append(
                engine::TweenLocalMoveY(label, _originalYPosition + 15, 0.3f).SetEase(engine::Ease::OutBack))
            .Join(engine::TweenScale(label, 1.25f, 0.3f).SetEase(engine::Ease::OutBack));
    }
    // The number changes at the top of the rise, from x15 to x30 for instance; _count itself keeps
    // the single amount.
    _tween.Join(engine::TweenScale(self, 1.1f, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendCallback([this] { ShowCount(_count * 2); })
        .AppendInterval(0.25f);
    if (count) {
        engine::Transform& label = count->GetTransform();
        _tween.Append(engine::TweenLocalMoveY(label, _originalYPosition, 0.2f).SetEase(engine::Ease::InBack))
            .Join(engine::TweenScale(label, 1.0f, 0.2f).SetEase(engine::Ease::InBack));
    }
    // The hide names the base class because this class's own HideQuickAd would return at once:
    // _isClosing is already true here.
    _tween.Join(engine::TweenScale(self, 1.0f, 0.2f).SetEase(engine::Ease::InBack))
        .AppendInterval(0.2f)
        .AppendCallback([this] { QuickAdElement::HideQuickAd(); })
        // Real time: the flourish plays whatever the battle speed, in a pause too.
        .SetUnscaled()
        .SetLink(GetObject());
}

void QuickAdResourceElement::OnDestroy() {
    // The sequence's callbacks capture this, so it is stopped before the base class tears down.
    _tween.Kill();
    QuickAdElement::OnDestroy();
}

}  // namespace game
