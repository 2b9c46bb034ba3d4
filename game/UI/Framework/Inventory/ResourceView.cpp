/*
 * Turns one inventory record into the state of a cell's scene objects and runs the tweens that
 * highlight, equip and clear it. Setup stores the record, resets the shades and hands over to one
 * of four layout helpers, chosen by the dynamic type of the resource or of its unique item. Tap
 * handling and the choice of highlight style read that stored record later, so Setup has to come
 * first for them to know the item. Scene references are tested before use, so a template may leave
 * pieces out. Pulse, fill and content animations each keep their own tween handle.
 */
#include "game/UI/Framework/Inventory/ResourceView.h"

#include <cmath>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiShadow.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

// How far the visuals move in the disappear animation.
constexpr float kDisappearOffset = 150;
// Duration of half a pulse: 0.4 to shrink and 0.4 to grow back make a cycle of 0.8.
constexpr float kPulseStep = 0.4f;

// Being noreturn, it lets the callers use the looked-up pointer straight after their null test.
[[noreturn]] void ThrowMissingRecord(std::string_view record, std::string_view key) {
    throw engine::InvalidOperationException(std::string(record) + " has no record for " + std::string(key));
}

}  // namespace

// The pointers are kept without ownership and may be null. Each use tests for that, and only the
// parts config is indispensable: laying out a part without it throws.
void ResourceView::Inject(UnSeenResourcesModule* unSeenResourcesModule,
                          PartsUpgradeModule* partsUpgradeModule, GlobalPartsConfig* globalPartsConfig,
                          ResourceScalingModule* resourceScalingModule, IPlayer* player,
                          LockedPartsModule* lockedPartsModule, PetController* petController) {
    _unSeenResourcesModule = unSeenResourcesModule;
    _partsUpgradeModule = partsUpgradeModule;
    _globalPartsConfig = globalPartsConfig;
    _resourceScalingModule = resourceScalingModule;
    _player = player;
    _lockedPartsModule = lockedPartsModule;
    _petController = petController;
}

void ResourceView::Start() {
    // The handler captures this, so the subscription is kept and disposed in OnDestroy; otherwise
    // a tap could reach a destroyed cell.
    if (ResourceButton* button = _actionButton.Get())
        _tapListener = button->OnAnyTap().AddListener([this] { DisablePoi(); });
}

void ResourceView::OnDestroy() {
    _tapListener.Dispose();
    // Killing the fill runs its kill handler, which touches the highlight through this, so it has
    // to happen while the members still exist.
    _progressTween.Kill();
    _pulseTween.Kill();
}

void ResourceView::Setup(const std::optional<ResourceData>& itemData, bool applyEffects, EquipType slot) {
    // The cell keeps its own copy, and the helpers get a reference to that copy rather than to the
    // caller's argument.
    _resourceData = itemData;
    DisableAllShades();
    if (!itemData) {
        SetActive(_empty, true);
        SetActive(_emptyShade, true);
        SetActive(_content, false);
        SetActive(_partDetails, false);
        SetActive(_newPoi, false);
        SetActive(_lockedIcon, false);
        return;
    }
    SetActive(_empty, false);
    SetActive(_content, true);
    const ResourceData& data = *_resourceData;
    // No inventory data means an amount rather than a unique item. A null resource makes the cast
    // yield null and so lands in the stackable layout, which tests the resource itself.
    if (!data.inventoryData) {
        if (dynamic_cast<const PetConfig*>(data.resource)) {
            SetupPetToken(data);
        } else {
            SetupStackable(data);
        }
        return;
    }
    IInventoryData* item = data.inventoryData->ItemData.get();
    // The cast also yields null when there is no item data, so such a record falls through to the
    // plain layout.
    if (auto* part = dynamic_cast<IPartInventoryData*>(item)) {
        SetupPart(data, *part, applyEffects, slot);
    } else {
        // A pet in a slot shows its picture as any other unique item does.
        SetupPlainUnique(data);
    }
}

void ResourceView::ShowCount(std::int64_t shown) {
    // With the flag set, a count of 1 hides the counter, while 0 or 2 shows it. The text is
    // written in either case.
    SetActive(_countObject, !(shown == 1 && _disableCountIfEqualsOne));
    if (engine::Text* count = _count.Get()) count->SetText(FormatExtensions::Prettify(shown));
}

void ResourceView::SetupStackable(const ResourceData& data) {
    std::int64_t shown = data.count;
    // Scaling is applied to a local copy, so the stored record keeps its count, and the isScaled
    // test stops an already scaled amount from being scaled twice.
    if (!data.isScaled && _resourceScalingModule && data.resource)
        _resourceScalingModule->ApplyScaling(data.resource, shown, true);
    SetActive(_partDetails, false);
    SetActive(_selectionMark, false);
    SetActive(_newPoi, false);
    ShowCount(shown);
    SetActive(_baseShade, true);
    SetActive(_lockedIcon, false);
    SetUsedIcon(false);
    if (engine::Image* icon = _icon.Get()) {
        // An override picture wins over the resource's own. With neither present the sprite is set
        // to an empty pointer, so a reused cell doesn't keep the previous item's picture.
        engine::SpritePtr picture = data.iconOverride;
        if (!picture && data.resource)
            picture = _useBigIcon ? data.resource->Icon() : data.resource->ContainerIcon();
        icon->SetSprite(picture);
    }
    if (ResourceButton* button = _actionButton.Get()) button->SetEnabled(false);
    if (StatView* stat = _statFirst.Get()) stat->SetEnabled(false, false);
}

void ResourceView::SetupPetToken(const ResourceData& data) {
    // Pet tokens draw into the smaller image, so it must be switched on here; the other non-empty
    // layouts switch back to the normal one.
    SetUsedIcon(true);
    SetActive(_partDetails, false);
    SetActive(_selectionMark, false);
    SetActive(_newPoi, false);
    ShowCount(data.count);
    SetActive(_baseShade, true);
    SetActive(_lockedIcon, false);
    // The resource needs no null test here, because Setup picks this layout only after casting it
    // successfully to a pet config.
    if (engine::Image* icon = _sizedDownIcon.Get())
        icon->SetSprite(data.iconOverride ? data.iconOverride : data.resource->ContainerIcon());
    if (ResourceButton* button = _actionButton.Get()) button->SetEnabled(false);
    if (StatView* stat = _statFirst.Get()) stat->SetEnabled(false, false);
}

// Fills the part widgets in two stages: icon, level and energy first, then whatever depends on the
// visual records. A missing record throws between the two, leaving the first stage already
// applied.
void ResourceView::SetupPart(const ResourceData& data, IPartInventoryData& part, bool applyEffects,
                             EquipType slot) {
    SetActive(_partDetails, true);
    SetActive(_selectionMark, false);
    SetActive(_countObject, false);
    SetUsedIcon(false);
    SetActive(_newPoi, data.isNew && _poiEnabled);
    SetActive(_lockedIcon,
              _showLockIcon && _lockedPartsModule && _lockedPartsModule->IsItemLocked(*data.inventoryData));
    const auto* definition = dynamic_cast<const PartDataConfig*>(data.resource);
    if (engine::Image* icon = _icon.Get(); icon && data.resource)
        icon->SetSprite(data.resource->ContainerIcon());
    if (engine::Text* level = _level.Get()) {
        const int current = _partsUpgradeModule ? _partsUpgradeModule->GetCurrentLevel(part) : 0;
        // Levels are counted from zero and shown from one: level 0, also used when there is no
        // upgrade module, reads "1", and level 4 reads "5".
        level->SetText(std::to_string(current + 1));
    }
    // Body parts show positive energy and all other part types negative energy. A part without
    // that stat starts from 0, which the player's modifiers may still process.
    const ParamType energy =
        part.Type() == PartType::Body ? ParamType::PositiveEnergy : ParamType::NegativeEnergy;
    float value = 0;
    if (auto found = part.Stats().find(energy); found != part.Stats().end()) value = found->second;
    if (applyEffects && _player) {
        // A resource that is no weapon config leaves this null, and the modifiers are then
        // processed without a weapon.
        const auto* weapon = dynamic_cast<const WeaponPartDataConfig*>(definition);
        _player->ParamsModifier().ProcessParam(energy, value, false, weapon ? weapon->Weapon.Get() : nullptr,
                                               slot);
    }
    if (engine::Text* energyCount = _energyCount.Get())
        energyCount->SetText(StringFormat::Format("{0}", {static_cast<std::int32_t>(std::trunc(value))}));

    if (!_globalPartsConfig)
        throw engine::InvalidOperationException("No GlobalPartsConfig for the part cell " + Name());
    // All three records are fetched before any of them is used, so a missing one can't leave the
    // cell with a new background but old stars or stat icon.
    const RarityVisual* rarity = _globalPartsConfig->RarityVisualConfig.GetRarityVisual(part.RarityGrade());
    if (!rarity) ThrowMissingRecord("RarityVisualConfig", engine::EnumToString(part.RarityGrade()));
    const TierVisual* tier = _globalPartsConfig->TiersVisualConfig.GetTierVisual(part.Tier());
    if (!tier) ThrowMissingRecord("TiersVisualConfig", engine::EnumToString(part.Tier()));
    const PartTypeConfig* type = _globalPartsConfig->GetPartTypeConfig(part.Type());
    if (!type) ThrowMissingRecord("GlobalPartsConfig.PartTypeConfigs", engine::EnumToString(part.Type()));

    if (engine::Image* background = _background.Get()) background->SetColor(rarity->Color);
    if (engine::Transform* stars = _starsContainer.Get()) {
        // The star objects are already in the scene and are only toggled. With five children and
        // three stars, indexes 0 to 2 light up and 3 and 4 go dark; stars beyond the child count
        // have nothing to show them.
        for (int i = 0; i < stars->ChildCount(); ++i) {
            engine::SceneObject& star = stars->GetChild(i).GetObject();
            star.SetActive(i < part.Stars());
            if (auto* image = star.GetComponent<engine::Image>()) image->SetColor(tier->StarColor);
        }
    }
    if (StatView* stat = _statFirst.Get()) {
        // Setup supplies the colour and icon and shows the line; SetEnabled then adds the
        // highlight and shade, which Setup doesn't touch.
        stat->Setup(rarity->Color, type->Icon);
        stat->SetEnabled(true, true);
    }
    if (ResourceButton* button = _actionButton.Get()) button->SetEnabled(true);
    SetActive(_bonus, part.IsBonus());
}

void ResourceView::SetupPlainUnique(const ResourceData& data) {
    SetActive(_partDetails, false);
    SetActive(_selectionMark, false);
    SetActive(_countObject, false);
    SetActive(_baseShade, true);
    SetActive(_lockedIcon, false);
    SetUsedIcon(false);
    // The mark needs both a new item and a cell that allows marks. Amounts and tokens never show
    // it.
    SetActive(_newPoi, data.isNew && _poiEnabled);
    if (engine::Image* icon = _icon.Get(); icon && data.resource)
        icon->SetSprite(_useBigIcon ? data.resource->Icon() : data.resource->ContainerIcon());
    if (ResourceButton* button = _actionButton.Get()) button->SetEnabled(false);
    if (StatView* stat = _statFirst.Get()) stat->SetEnabled(false, false);
}

void ResourceView::SetSelected(bool isSelected) {
    SetActive(_selectionMark, isSelected);
    SetShadeEnabled(isSelected);
    if (isSelected) SetActive(_newPoi, false);
}

// Toggles only the root. Which shade appears beneath it was decided by the last layout, so
// selecting a cell needs no knowledge of its content.
void ResourceView::SetShadeEnabled(bool isEnabled) {
    if (engine::Transform* shades = _shadesRoot.Get()) shades->GetObject().SetActive(isEnabled);
}

// Clears the children as well as the root, so that a shade left on by an earlier layout doesn't
// reappear when the root is next enabled.
void ResourceView::DisableAllShades() {
    engine::Transform* shades = _shadesRoot.Get();
    if (!shades) return;
    for (int i = 0; i < shades->ChildCount(); ++i) shades->GetChild(i).GetObject().SetActive(false);
    shades->GetObject().SetActive(false);
}

void ResourceView::SetUsedIcon(bool usedSizedDown) {
    engine::Image* sizedDown = _sizedDownIcon.Get();
    // Without a smaller image the normal one stays visible, so a request for the small icon never
    // hides both.
    const bool useSmall = usedSizedDown && sizedDown;
    if (engine::Image* icon = _icon.Get()) icon->GetObject().SetActive(!useSmall);
    if (sizedDown) sizedDown->GetObject().SetActive(useSmall);
}

void ResourceView::DisablePoi() {
    if (!_resourceData || !_resourceData->inventoryData) return;
    const engine::Guid guid = _resourceData->inventoryData->Guid;
    bool keep;
    const auto* pet = dynamic_cast<const PetConfig*>(_resourceData->resource);
    // A pet keeps its mark for as long as it can be upgraded, whether or not it was seen. Without
    // a controller it is treated like other items.
    if (pet && _petController) {
        const auto info = _petController->GetPetInfoWrapper(*pet, true);
        keep = info && info->CanUpgrade();
    } else {
        // This has to be read before the item is marked seen below, or the first tap would already
        // find it gone from the unseen set.
        keep = _unSeenResourcesModule && _unSeenResourcesModule->Contains(guid);
    }
    if (_unSeenResourcesModule) _unSeenResourcesModule->MarkResourceIsSeen(guid);
    SetActive(_newPoi, keep && _poiEnabled);
}

void ResourceView::StyleHighlightShadows(float size, const engine::Color& color) {
    engine::SceneObject* highlight = _highlight.Get();
    if (!highlight) return;
    // The true argument asks for inactive children too, which matters because styling happens
    // before the highlight is switched on.
    for (engine::UiShadow* shadow : highlight->GetComponentsInChildren<engine::UiShadow>(true)) {
        shadow->SetSize(size);
        shadow->SetColor(color);
    }
}

void ResourceView::SetHighlightEnabled(bool isEnabled) {
    // Styling is refreshed only when switching on, so the equipped state is picked up at that
    // moment; switching off leaves the shadows as they were.
    if (isEnabled) {
        if (Equipped()) {
            StyleHighlightShadows(_highlightEquippedSize, _highlightEquippedColor);
        } else {
            StyleHighlightShadows(_highlightNormalSize, _highlightNormalColor);
        }
    }
    SetActive(_highlight, isEnabled);
}

void ResourceView::StartPulse(float scale) {
    engine::SceneObject* highlight = _highlight.Get();
    if (!highlight) return;
    engine::Transform& transform = highlight->GetTransform();
    // Starting at the large scale makes the loop seamless: with 1.1 it runs 1.1 to 1 and back to
    // 1.1, where the next cycle begins.
    transform.SetLocalScale(engine::Vector3(scale));
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenScale(transform, 1.0f, kPulseStep));
    sequence.Append(engine::TweenScale(transform, scale, kPulseStep));
    // Minus one repeats without end, so the pulse lasts until it is killed or the linked cell
    // object goes away.
    sequence.SetLoops(-1).SetLink(GetObject());
    _pulseTween = sequence;
}

void ResourceView::PulsateHighlight(bool isPulsatingOn) {
    if (!_resourceData) return;
    // Killing a pulse leaves the scale wherever it was, so it is reset to 1 before the highlight
    // is reused. An equipped item keeps a still highlight after pulsing ends.
    _pulseTween.Kill();
    if (engine::SceneObject* highlight = _highlight.Get())
        highlight->GetTransform().SetLocalScale(engine::Vector3(1.0f));
    SetHighlightEnabled(isPulsatingOn || Equipped());
    if (isPulsatingOn) StartPulse(Equipped() ? _highlightPulsateEquippedScale : _highlightPulsateNormalScale);
}

// Pairs the equipped shadow size with the normal colour and scale, without consulting the stored
// record. Unlike PulsateHighlight, switching it off hides the highlight even on an equipped item.
void ResourceView::PulsateHighlightEquipped(bool isEnabled) {
    _pulseTween.Kill();
    if (isEnabled) {
        StyleHighlightShadows(_highlightEquippedSize, _highlightNormalColor);
        SetActive(_highlight, true);
        StartPulse(_highlightPulsateNormalScale);
        return;
    }
    SetActive(_highlight, false);
    if (engine::SceneObject* highlight = _highlight.Get())
        highlight->GetTransform().SetLocalScale(engine::Vector3(1.0f));
}

void ResourceView::FillHighlight(bool highlightActive, float duration, std::function<void()> callback,
                                 bool keepHighlight) {
    SetHighlightEnabled(highlightActive);
    // The callback hangs on the fill's completion, so it doesn't run when the highlight is off or
    // there is no progress image.
    if (!highlightActive) return;
    engine::Image* progress = _highlightProgress.Get();
    if (!progress) return;
    progress->SetFillAmount(0);
    engine::Ref<engine::Image> progressRef(progress);
    engine::Tween fill = engine::TweenFillAmount(*progress, 1.0f, duration);
    fill.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    // The kill handler puts the bar back to full and leaves the highlight as keepHighlight asks.
    // The image is reached through a reference that is tested again, since it may be gone by then.
    fill.OnKill([this, progressRef, keepHighlight] {
        if (engine::Image* image = progressRef.Get()) image->SetFillAmount(1);
        SetHighlightEnabled(keepHighlight);
    });
    fill.SetLink(GetObject());
    _progressTween = fill;
}

void ResourceView::CancelHighlightFill() {
    _progressTween.Kill();
}

void ResourceView::AnimateOnEquip() {
    engine::SceneObject* content = _content.Get();
    if (!content) return;
    // Finishing the previous animation first lets the new one start from its end state instead of
    // a half-scaled one.
    _contentTween.Complete();
    engine::Transform& transform = content->GetTransform();
    const float s = _scaleValue;
    // The rebound goes half as far as the overshoot, and below 1: for s = 1.2 the difference is
    // 0.2, so back is 1 - 0.1 = 0.9.
    const float back = 1 - std::abs(1 - s) / 2;
    const float z = transform.LocalScale().z;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenScale(transform, engine::Vector3(s, s, z), _animationTime / 2));
    sequence.Append(engine::TweenScale(transform, engine::Vector3(back, back, z), _animationTime / 2));
    // The steps take a half, a half and a third of the animation time, so 0.3 gives 0.15 + 0.15 +
    // 0.1 = 0.4 in total.
    sequence.Append(engine::TweenScale(transform, engine::Vector3(1, 1, z), _animationTime / 3));
    sequence.SetLink(GetObject());
    _contentTween = sequence;
}

void ResourceView::AnimateOnDisappear(std::function<void()> callback) {
    engine::SceneObject* content = _content.Get();
    engine::SceneObject* empty = _empty.Get();
    // With nothing to animate the callback still runs, at once, so a caller waiting on it can go
    // on.
    if (!content || !empty) {
        if (callback) callback();
        return;
    }
    // Fading needs a canvas group on both objects. One is looked up, or else added, and then
    // cached for later runs.
    if (!_emptyGroup) _emptyGroup = empty->GetComponent<engine::CanvasGroup>();
    if (!_emptyGroup) _emptyGroup = &empty->AddComponent<engine::CanvasGroup>();
    if (!_contentGroup) _contentGroup = content->GetComponent<engine::CanvasGroup>();
    if (!_contentGroup) _contentGroup = &content->AddComponent<engine::CanvasGroup>();
    engine::RectTransform& contentRect = content->AddRectTransform();
    engine::RectTransform& emptyRect = empty->AddRectTransform();
    _emptyGroup->SetAlpha(0);
    // The empty look starts transparent and 150 lower, so it can rise into place while fading in.
    emptyRect.SetAnchoredPosition(emptyRect.AnchoredPosition() - engine::Vector2(0, kDisappearOffset));
    content->SetActive(true);
    empty->SetActive(true);
    const float half = _disappearAnimationTime / 2;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.Append(engine::TweenAnchorPos(
        contentRect, contentRect.AnchoredPosition() + engine::Vector2(0, kDisappearOffset), half));
    // Join runs the fade alongside the move before it. The content leaves in the first half and
    // the empty look arrives in the second, 0.2 each for a time of 0.4.
    sequence.Join(engine::TweenFade(*_contentGroup, 0.0f, half).SetEase(engine::Ease::InSine));
    sequence.Append(engine::TweenAnchorPos(emptyRect, engine::Vector2(0.0f), half));
    sequence.Join(engine::TweenFade(*_emptyGroup, 1.0f, half).SetEase(engine::Ease::InSine));
    engine::Ref<engine::RectTransform> contentRef(contentRect), emptyRef(emptyRect);
    engine::Ref<engine::CanvasGroup> contentGroup = _contentGroup, emptyGroup = _emptyGroup;
    // Restores opacity and position on both objects before the callback, so that a callback which
    // lays the cell out again starts from a visible, centred content. The content object itself
    // stays active here.
    sequence.AppendCallback([contentRef, emptyRef, contentGroup, emptyGroup, callback = std::move(callback)] {
        if (engine::CanvasGroup* g = contentGroup.Get()) g->SetAlpha(1);
        if (engine::CanvasGroup* g = emptyGroup.Get()) g->SetAlpha(1);
        if (engine::RectTransform* r = contentRef.Get()) r->SetAnchoredPosition(engine::Vector2(0.0f));
        if (engine::RectTransform* r = emptyRef.Get()) r->SetAnchoredPosition(engine::Vector2(0.0f));
        if (callback) callback();
    });
    sequence.SetEase(engine::Ease::InSine).SetLink(GetObject());
    _contentTween = sequence;
}

}  // namespace game
