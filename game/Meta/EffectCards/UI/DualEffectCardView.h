#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/random/RandomGenerator.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/EffectCards/EffectCardWithRarity.h"
#include "game/Meta/EffectCards/FlavorText.h"
#include "game/Utils/Event.h"

namespace game {

class IDefinitionsProvider;
class ILocalizationManager;
class ResourceScalingModule;

// One card slot of the dual-card window: the good card's picture and name, both cards' texts, a
// rarity mark per rarity level and a flavour line. Its animations run on unscaled time.
class DualEffectCardView : public engine::Component, public engine::Injectable<DualEffectCardView> {
public:
    static constexpr std::string_view TypeName = "DualEffectCardView";
    static constexpr float SWITCH_ANIMATION_HALF_DURATION = 0.2f;
    static constexpr float CHOOSE_ANIMATION_DURATION = 0.25f;

    // The flavour lines shown so far by any card, until every line of the pool was shown.
    static std::unordered_set<const FlavorText*>& ExcludedFlavorTexts();
    // The generator the flavour lines are drawn with, shared by every card.
    static engine::RandomGenerator& Random();

    // Raised by a tap with the card's pair.
    Event<DualEffectCard> OnSelect;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _buffDescription;
    engine::Ref<engine::Text> _debuffDescription;
    engine::Ref<engine::Text> _flavorText;
    engine::Ref<engine::SceneObject> _skull;
    engine::Ref<engine::Transform> _skullContainer;
    engine::Ref<engine::Button> _button;
    // The id of the flavour-line pool (a data asset).
    std::string _flavorTextScriptableObject;
    engine::Ref<engine::Image> _flashImage;
    engine::Ref<engine::Image> _shadowImage;
    engine::Ref<engine::RectTransform> _rectTransform;

    void Inject(ILocalizationManager& localizationManager, ResourceScalingModule& resourceScalingModule,
                IDefinitionsProvider& definitions);
    void Awake() override;

    // Shows the pair: `rollNumber` (rerolls made so far) becomes both cards' RerollNumber.
    void Setup(const EffectCardData& mainEffectCard, const EffectCardData& sideEffectCard,
               std::int32_t rarity, std::int32_t rollNumber);
    DualEffectCard CardEffects() const { return {_cardGoodEffect, _cardBadEffect}; }
    // The rarity marks shown.
    std::int32_t SkullCount() const { return _shownSkulls; }

    // The card folds to nothing (awaited, cancellable) and unfolds again by itself.
    engine::Task<void> PlaySwitchAnimation(engine::CancellationToken token);
    // A flash and a scale pulse (the pulse is awaited, cancellable).
    engine::Task<void> PlayChooseAnimation(engine::CancellationToken token);
    // The shadow fades in and stays.
    engine::Task<void> PlayShadowAnimation();

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_name", _name);
        v("_buffDescription", _buffDescription);
        v("_debuffDescription", _debuffDescription);
        v("_flavorText", _flavorText);
        v("_skull", _skull);
        v("_skullContainer", _skullContainer);
        v("_button", _button);
        v("_flavorTextScriptableObject", _flavorTextScriptableObject);
        v("_flashImage", _flashImage);
        v("_shadowImage", _shadowImage);
        v("_rectTransform", _rectTransform);
    }

private:
    void OnClick();
    std::string CardName(const EffectCardData& main, const EffectCardData& side) const;
    std::string GoodText(const EffectCardData& main) const;
    std::string BadText(const EffectCardData& side) const;
    void ChooseFlavorText();
    engine::Transform& Body() { return _rectTransform ? *_rectTransform : GetTransform(); }

    ILocalizationManager* _localizationManager = nullptr;
    ResourceScalingModule* _resourceScalingModule = nullptr;
    const FlavorTextScriptableObject* _flavorTexts = nullptr;
    EffectCardWithRarity _cardGoodEffect;
    EffectCardWithRarity _cardBadEffect;
    // Every mark made so far; the first _shownSkulls are shown.
    std::vector<engine::Ref<engine::SceneObject>> _skulls;
    std::int32_t _shownSkulls = 0;
};

}  // namespace game
