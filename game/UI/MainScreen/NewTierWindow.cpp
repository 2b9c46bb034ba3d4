/*
 * Presents the step from one tier to the next: the old emblem gives way to the new one, with texts
 * in tier colours and a list of the parts gained. Start does all the filling and locks the close
 * buttons; Update then plays the emblem sequence by time and unlocks them at its end. The tier
 * pair and its two visuals, set in Start, feed the texts, the emblems and the part list, so they
 * have to be known before any of these is filled.
 */
#include "game/UI/MainScreen/NewTierWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Guid.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Parts/TiersVisualConfig.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void NewTierWindow::Inject(IdleLoadingModule* loading, const TiersVisualConfig* tiers,
                           ChapterPassModule* chapters, PartsModule* parts, engine::Container& container,
                           ILocalizationManager* localization, UiWindowsManager* windows) {
    _loading = loading;
    _tiers = tiers;
    _chapters = chapters;
    _parts = parts;
    _container = &container;
    _localization = localization;
    _windows = windows;
}

void NewTierWindow::Start() {
    // The flag is cleared as soon as the window starts, not when the player closes it.
    if (_loading) _loading->ReachedNewTier = false;
    for (const engine::Ref<engine::Button>& ref : _closeButtons) {
        if (engine::Button* button = ref.Get()) {
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
            // Stays locked until the emblem sequence has ended, see UnlockCloseButtons.
            button->SetInteractable(false);
        }
    }
    // Without the chapter module both tiers keep their initial values, and the visuals are looked
    // up for those.
    if (_chapters) std::tie(_oldTier, _newTier) = _chapters->GetTierTransition(LevelMode::Main);
    if (_tiers) {
        _previousTierVisual = _tiers->GetTierVisual(_oldTier);
        _tierVisual = _tiers->GetTierVisual(_newTier);
    }
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&NewTierWindow::OnLanguageChanged>(*this)));
    FillTexts();
    // The old emblem's glow and overlay also take the new tier's colour. This replaces the whole
    // colour, alpha included, so it has to come before ShowEmblemSequence sets the alphas.
    if (_tierVisual) {
        for (engine::Image* image :
             {_oldEmblemGlow.Get(), _oldEmblemOverlay.Get(), _newEmblemGlow.Get(), _newEmblemRays.Get()})
            if (image) image->SetColor(_tierVisual->StarColor);
    }
    auto showSprite = [](engine::Image* image, const TierVisual* visual) {
        // A tier without an emblem leaves the authored sprite in place.
        if (!image || !visual || !visual->ChapterEmblem) return;
        image->SetSprite(visual->ChapterEmblem);
        image->SetNativeSize();
    };
    showSprite(_oldEmblem.Get(), _previousTierVisual);
    // The overlay uses the old emblem's own sprite, so the flash has the same shape as the emblem
    // below it.
    showSprite(_oldEmblemOverlay.Get(), _previousTierVisual);
    showSprite(_newEmblem.Get(), _tierVisual);
    FillParts();
    // Puts the emblems in their first state now, so the new one is not seen at full size before
    // the first Update.
    ShowEmblemSequence(0);
}

void NewTierWindow::Update() {
    // The rays turn for as long as the window lives, also after the sequence. One turn takes
    // _raysTurnDuration: at 8 seconds, a frame of 0.5 seconds turns them 22.5 degrees. Zero or
    // less stops the turning and avoids the division.
    if (engine::Image* rays = _newEmblemRays.Get(); rays && _raysTurnDuration > 0)
        rays->GetTransform().Rotate(
            {0, 0, 1}, 360.0f * static_cast<float>(engine::Time::DeltaTime()) / _raysTurnDuration);
    if (_unlocked) return;
    _sequenceTime += static_cast<float>(engine::Time::DeltaTime());
    // Capped at 1, so a long frame cannot overshoot the end state. A duration of zero or less
    // finishes the sequence in the first Update, and the buttons unlock right away.
    const float progress =
        _emblemSequenceDuration > 0 ? std::min(1.0f, _sequenceTime / _emblemSequenceDuration) : 1.0f;
    ShowEmblemSequence(progress);
    if (progress >= 1.0f) UnlockCloseButtons();
}

void NewTierWindow::ShowEmblemSequence(float progress) {
    // The old emblem fades out under its glowing overlay while the new one grows into its place.
    auto alpha = [](engine::Image* image, float value) {
        if (!image) return;
        engine::Color color = image->GetColor();
        color.a = value;
        image->SetColor(color);
    };
    alpha(_oldEmblem.Get(), 1.0f - progress);
    alpha(_oldEmblemGlow.Get(), 1.0f - progress);
    // The overlay rises and falls within one run: 0.25 gives alpha 0.5, 0.5 gives 1 and 0.75 gives
    // 0.5 again, so it is gone at both ends.
    alpha(_oldEmblemOverlay.Get(), progress < 0.5f ? progress * 2 : (1.0f - progress) * 2);
    alpha(_newEmblem.Get(), progress);
    alpha(_newEmblemGlow.Get(), progress);
    alpha(_newEmblemRays.Get(), progress);
    if (engine::Image* emblem = _newEmblem.Get()) {
        // Grows from 0.4 to full size; halfway the scale is 0.7.
        const float scale = 0.4f + 0.6f * progress;
        emblem->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void NewTierWindow::FillTexts() {
    // Without a visual for the new tier there is neither a name nor a colour, so the authored
    // texts stay.
    if (!_localization || !_tierVisual) return;
    const std::string newName = _localization->Localize(_tierVisual->NameTierLocalizationKey);
    const std::string oldName = _previousTierVisual
                                    ? _localization->Localize(_previousTierVisual->NameTierLocalizationKey)
                                    : std::string();
    const std::string newColored =
        FormatExtensions::Colorize(FormatArg(std::string_view(newName)), _tierVisual->StarColor);
    _subtitle.SetText(_localization, {FormatArg(std::string_view(newColored))});
    // Both reward texts name the old tier in its own colour; if it has no visual, they are left
    // alone.
    if (_previousTierVisual) {
        const std::string oldColored =
            FormatExtensions::Colorize(FormatArg(std::string_view(oldName)), _previousTierVisual->StarColor);
        _rewards.SetText(_localization, {FormatArg(std::string_view(oldColored))});
        _rewardsNoParts.SetText(_localization, {FormatArg(std::string_view(oldColored))});
    }
    // A tier that belongs to a parent is named with it, as in "Parent: Child", all in the new
    // tier's colour. Only the text for the case without parts gets this form.
    if (_tierVisual->ParentTier && _tiers) {
        if (const TierVisual* parent = _tiers->GetTierVisual(*_tierVisual->ParentTier)) {
            const std::string whole =
                _localization->Localize(parent->NameTierLocalizationKey) + ": " + newName;
            const std::string colored =
                FormatExtensions::Colorize(FormatArg(std::string_view(whole)), _tierVisual->StarColor);
            _textNoParts.SetText(_localization, {FormatArg(std::string_view(colored))});
        }
    }
}

// Copies the prototype once per part, new parts before upgraded ones. Views are appended to _items
// without clearing it, so a second call would list the parts twice.
void NewTierWindow::FillParts() {
    NewPartRewardView* prototype = _partPrototype.Get();
    if (prototype && _parts && _container) {
        std::vector<const PartTiersGroup*> newParts;
        std::vector<const PartTiersGroup*> upgradedParts;
        _parts->GetNewParts(_oldTier, _newTier, newParts, upgradedParts);
        auto add = [&](const PartTiersGroup* group, bool isNew) {
            // Upgraded parts too are shown with their definition at the new tier, not the old one.
            const PartDataConfig& definition = _parts->GetPartDataConfig(*group, _newTier);
            auto item = std::make_shared<UnStackableGameResourceItem>(
                engine::Guid::NewGuid(),
                _parts->ToUnStackableInventoryData(*group, _newTier, 1, RarityType::Common, {}, false));
            // The prototype is active only while it is copied: the copy then starts active, and
            // the prototype itself stays out of the list.
            prototype->GetObject().SetActive(true);
            NewPartRewardView& view =
                engine::Instantiate(*_container, *prototype, prototype->GetTransform().Parent(), false);
            prototype->GetObject().SetActive(false);
            view.Setup(ResourceData(&definition, 1, false, std::move(item)));
            view.SetNew(isNew);
            _items.emplace_back(&view);
        };
        for (const PartTiersGroup* group : newParts) add(group, true);
        for (const PartTiersGroup* group : upgradedParts) add(group, false);
    }
    // Repeated outside the loop because the prototype must also vanish when there are no parts or
    // no services to list them.
    if (prototype) prototype->GetObject().SetActive(false);
    // Exactly one of the two areas shows: the list when at least one view was made, otherwise its
    // replacement.
    if (engine::SceneObject* display = _partsDisplay.Get()) display->SetActive(!_items.empty());
    if (engine::SceneObject* replacer = _partsReplacer.Get()) replacer->SetActive(_items.empty());
    UpdateScrollPosition();
}

void NewTierWindow::Close() {
    // The championship window of the main mode opens here once it is built.
    engine::Destroy(GetObject());
}

void NewTierWindow::UnlockCloseButtons() {
    // Also ends the sequence branch in Update, so this runs once.
    _unlocked = true;
    for (const engine::Ref<engine::Button>& ref : _closeButtons)
        if (engine::Button* button = ref.Get()) button->SetInteractable(true);
}

void NewTierWindow::UpdateScrollPosition() {
    // Zero is the left end, where the new parts come first.
    if (engine::ScrollRect* list = _partsList.Get()) list->SetHorizontalNormalizedPosition(0);
}

}  // namespace game
