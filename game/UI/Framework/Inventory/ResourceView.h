#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Progress/Pets/PetController.h"
#include "game/UI/Framework/Inventory/ResourceButton.h"
#include "game/UI/Framework/Inventory/StatView.h"

namespace game {

// The item cell: lays itself out for an empty slot, a stackable amount, a pet token, an equipment part
// or any other unique item, and offers selection, shade, highlight and pulse states and the equip and
// disappear animations of the inventory. Owners decide what a tap does through ActionButton; the cell
// itself only updates its new-item mark on a tap. Services it is not given count as absent (no
// scaling, no locks, level 0, no effects).
class ResourceView : public engine::Component, public engine::Injectable<ResourceView> {
public:
    static constexpr std::string_view TypeName = "ResourceView";

    engine::Ref<ResourceButton> _actionButton;
    engine::Ref<engine::SceneObject> _empty;
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::SceneObject> _partDetails;
    engine::Ref<engine::Transform> _shadesRoot;
    engine::Ref<engine::SceneObject> _emptyShade;
    engine::Ref<engine::SceneObject> _baseShade;
    bool _poiEnabled = true;
    engine::Ref<engine::SceneObject> _newPoi;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _sizedDownIcon;
    bool _useBigIcon = false;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::SceneObject> _countObject;
    bool _disableCountIfEqualsOne = true;
    engine::Ref<engine::Transform> _starsContainer;
    engine::Ref<engine::Text> _energyCount;
    engine::Ref<engine::Text> _level;
    engine::Ref<StatView> _statFirst;
    engine::Ref<engine::SceneObject> _lockedIcon;
    bool _showLockIcon = true;
    engine::Color _highlightEquippedColor = engine::Color::White();
    engine::Color _highlightNormalColor = engine::Color::White();
    float _highlightNormalSize = 10;
    float _highlightEquippedSize = 16;
    float _highlightPulsateNormalScale = 1.1f;
    float _highlightPulsateEquippedScale = 1.15f;
    engine::Ref<engine::SceneObject> _highlight;
    engine::Ref<engine::Image> _highlightProgress;
    engine::Ref<engine::SceneObject> _selectionMark;
    engine::Ref<engine::SceneObject> _bonus;
    float _scaleValue = 1.2f;
    float _animationTime = 0.3f;
    float _disappearAnimationTime = 0.4f;

    void Inject(UnSeenResourcesModule* unSeenResourcesModule, PartsUpgradeModule* partsUpgradeModule,
                GlobalPartsConfig* globalPartsConfig, ResourceScalingModule* resourceScalingModule,
                IPlayer* player, LockedPartsModule* lockedPartsModule, PetController* petController);

    // Lays the cell out for the data; `applyEffects` and `slot` matter for parts only. Throws
    // InvalidOperationException, naming the record and the key, for a part whose rarity, tier or type
    // has no visual record.
    void Setup(const std::optional<ResourceData>& itemData, bool applyEffects, EquipType slot);
    const std::optional<ResourceData>& Data() const { return _resourceData; }

    // The selection mark and the shade; selecting hides the new-item mark.
    void SetSelected(bool isSelected);
    void SetShadeEnabled(bool isEnabled);
    void DisableAllShades();
    void SetUsedIcon(bool usedSizedDown);
    ResourceButton* ActionButton() const { return _actionButton.Get(); }
    // Run on every tap: marks the item seen; its mark stays until the next layout after the first tap.
    void DisablePoi();

    void SetHighlightEnabled(bool isEnabled);
    void PulsateHighlight(bool isPulsatingOn);
    void PulsateHighlightEquipped(bool isEnabled);
    void FillHighlight(bool highlightActive, float duration, std::function<void()> callback,
                       bool keepHighlight);
    void CancelHighlightFill();
    void AnimateOnEquip();
    void AnimateOnDisappear(std::function<void()> callback);

    bool IsPulsing() const { return _pulseTween.IsActive(); }

    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_actionButton", _actionButton);
        v("_empty", _empty);
        v("_content", _content);
        v("_partDetails", _partDetails);
        v("_shadesRoot", _shadesRoot);
        v("_emptyShade", _emptyShade);
        v("_baseShade", _baseShade);
        v("_poiEnabled", _poiEnabled);
        v("_newPoi", _newPoi);
        v("_background", _background);
        v("_icon", _icon);
        v("_sizedDownIcon", _sizedDownIcon);
        v("_useBigIcon", _useBigIcon);
        v("_count", _count);
        v("_countObject", _countObject);
        v("_disableCountIfEqualsOne", _disableCountIfEqualsOne);
        v("_starsContainer", _starsContainer);
        v("_energyCount", _energyCount);
        v("_level", _level);
        v("_statFirst", _statFirst);
        v("_lockedIcon", _lockedIcon);
        v("_showLockIcon", _showLockIcon);
        v("_highlightEquippedColor", _highlightEquippedColor);
        v("_highlightNormalColor", _highlightNormalColor);
        v("_highlightNormalSize", _highlightNormalSize);
        v("_highlightEquippedSize", _highlightEquippedSize);
        v("_highlightPulsateNormalScale", _highlightPulsateNormalScale);
        v("_highlightPulsateEquippedScale", _highlightPulsateEquippedScale);
        v("_highlight", _highlight);
        v("_highlightProgress", _highlightProgress);
        v("_selectionMark", _selectionMark);
        v("_bonus", _bonus);
        v("_scaleValue", _scaleValue);
        v("_animationTime", _animationTime);
        v("_disappearAnimationTime", _disappearAnimationTime);
    }

private:
    void SetupStackable(const ResourceData& data);
    void SetupPetToken(const ResourceData& data);
    void SetupPart(const ResourceData& data, IPartInventoryData& part, bool applyEffects, EquipType slot);
    void SetupPlainUnique(const ResourceData& data);
    void ShowCount(std::int64_t shown);
    void StyleHighlightShadows(float size, const engine::Color& color);
    void StartPulse(float scale);

    static void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* target = object.Get()) target->SetActive(active);
    }
    bool Equipped() const { return _resourceData && _resourceData->equipped; }

    UnSeenResourcesModule* _unSeenResourcesModule = nullptr;
    PartsUpgradeModule* _partsUpgradeModule = nullptr;
    GlobalPartsConfig* _globalPartsConfig = nullptr;
    ResourceScalingModule* _resourceScalingModule = nullptr;
    IPlayer* _player = nullptr;
    LockedPartsModule* _lockedPartsModule = nullptr;
    PetController* _petController = nullptr;

    std::optional<ResourceData> _resourceData;
    engine::Tween _progressTween;
    engine::Tween _pulseTween;
    engine::Tween _contentTween;
    engine::ListenerSubscription _tapListener;
    engine::Ref<engine::CanvasGroup> _emptyGroup;
    engine::Ref<engine::CanvasGroup> _contentGroup;
};

}  // namespace game
