#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
#include "game/Battle/EffectCards/EffectCardWithRarity.h"
#include "game/Battle/EffectCards/FlavorText.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Utils/Event.h"

namespace game {

class IDefinitionsProvider;
class ResourceScalingModule;
struct LocalizationChanged;

// One card slot of the dual-card window: the good card's picture and name, both cards' texts, a
// rarity mark per rarity level and a flavour line. Its animations run on unscaled time. A card's
// texts are made once per language (a resource card's again when its scaled amount changes), so that
// refilling the views allocates nothing once every card was shown.
class DualEffectCardView : public engine::Component, public engine::Injectable<DualEffectCardView> {
public:
    static constexpr std::string_view TypeName = "DualEffectCardView";
    static constexpr float SWITCH_ANIMATION_HALF_DURATION = 0.2f;
    static constexpr float CHOOSE_ANIMATION_DURATION = 0.25f;

    // The flavour lines shown so far by any card, until every line of the pool was shown.
    static std::vector<const FlavorText*>& ExcludedFlavorTexts();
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
    ~DualEffectCardView() override;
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
    // One card's texts in the current language: its name (or, as a side card, the prefix it puts
    // before the main card's name) and its description.
    struct CardTexts {
        std::string name;
        bool hasName = false;
        std::string description;
        // The scaled amount the description shows (resource cards).
        double amount = 0;
    };

    void OnClick();
    void OnLanguageChanged(const LocalizationChanged& message);
    const CardTexts& MainTexts(const EffectCardData& main);
    const CardTexts& SideTexts(const EffectCardData& side);
    std::string MainName(const EffectCardData& main) const;
    double ScaledAmount(const EffectCardData& main) const;
    std::string GoodText(const EffectCardData& main, double amount) const;
    std::string BadText(const EffectCardData& side) const;
    void ChooseFlavorText();
    engine::Transform& Body() { return _rectTransform ? *_rectTransform : GetTransform(); }

    ILocalizationManager* _localizationManager = nullptr;
    ResourceScalingModule* _resourceScalingModule = nullptr;
    const FlavorTextScriptableObject* _flavorTexts = nullptr;
    std::optional<ILocalizationManager::Subscription> _languageSubscription;
    std::unordered_map<const EffectCardData*, CardTexts> _mainTexts;
    std::unordered_map<const EffectCardData*, CardTexts> _sideTexts;
    // The shown name, kept to be refilled in place.
    std::string _nameText;
    EffectCardWithRarity _cardGoodEffect;
    EffectCardWithRarity _cardBadEffect;
    // Every mark made so far; the first _shownSkulls are shown.
    std::vector<engine::Ref<engine::SceneObject>> _skulls;
    std::int32_t _shownSkulls = 0;
};

}  // namespace game
