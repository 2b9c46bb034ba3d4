/*
 * Draws a card that pairs a main effect with a side effect, and plays its animations. Setup stores
 * both effects, then fills the icon, the name, the two descriptions, the rarity marks and a
 * flavour line. Localized texts are cached per effect, keyed by the effect's address, and dropped
 * when the language changes. The flavour lines already shown are tracked in a list shared by all
 * cards, so a line does not repeat until its pool is used up. Inject should come before Setup;
 * without it the texts stay as they are and the flavour line is blank.
 */
#include "game/UI/EffectCards/DualEffectCardView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/EnumNames.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Events/MessageHandler.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationChanged.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {
namespace {

// The inline sprite of the resources a card may show an amount of, at their places in the resources'
// sprite sheet (GameResourceExtensions::GetResourceSpriteTag): the coins are its 6, not 9, the ticket's.
std::string_view SpriteString(const GameResource* resource) {
    // The tags start with a space to set the sprite off from the amount. A null resource fails
    // every cast and gives an empty tag.
    if (dynamic_cast<const FollowersResources*>(resource)) return " <sprite=11>";
    if (dynamic_cast<const ExperienceResource*>(resource)) return " <sprite=10>";
    if (dynamic_cast<const CoinsResource*>(resource)) return " <sprite=6>";
    return "";
}

// Changes only the alpha, so the tint set on the image survives.
void SetAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

void SetText(engine::Text* text, std::string_view value) {
    if (text) text->SetText(value);
}

}  // namespace

// One list for every card, so cards on screen together avoid each other's lines. It holds
// addresses of lines inside the pools, so a pool's list must not be reallocated while its lines
// are remembered here.
std::vector<const FlavorText*>& DualEffectCardView::ExcludedFlavorTexts() {
    static std::vector<const FlavorText*> shown;
    return shown;
}

engine::RandomGenerator& DualEffectCardView::Random() {
    static engine::RandomGenerator random;
    return random;
}

void DualEffectCardView::Inject(ILocalizationManager& localizationManager,
                                ResourceScalingModule& resourceScalingModule,
                                IDefinitionsProvider& definitions) {
    _localizationManager = &localizationManager;
    _resourceScalingModule = &resourceScalingModule;
    // A repeated Inject has to dispose the old subscription itself, because replacing the value
    // would leave the old handler registered.
    if (_languageSubscription) _languageSubscription->Dispose();
    _languageSubscription.emplace(_localizationManager->SubscribeChanges(
        MessageHandler<LocalizationChanged>::Bind<&DualEffectCardView::OnLanguageChanged>(*this)));
    FlavorTextScriptableObject* pool = nullptr;
    // An empty name means the card wants no flavour text and is not an error. A name that is not
    // found is logged, and the card goes on with a null pool.
    if (!_flavorTextScriptableObject.empty() && !definitions.TryGet(_flavorTextScriptableObject, pool)) {
        engine::Log::Error("DualEffectCardView " + GetObject().Name() + ": no flavour-line pool named \"" +
                           _flavorTextScriptableObject + "\"");
    }
    _flavorTexts = pool;
}

void DualEffectCardView::Awake() {
    if (_button) _button->OnClick().AddListener([this] { OnClick(); }).AddTo(DestroyCancellationToken());
}

DualEffectCardView::~DualEffectCardView() {
    // The channel's subscriptions are plain values: the handler goes only when disposed.
    if (_languageSubscription) _languageSubscription->Dispose();
}

// Emptying the caches makes the next Setup localize every text again.
void DualEffectCardView::OnLanguageChanged(const LocalizationChanged&) {
    _mainTexts.clear();
    _sideTexts.clear();
}

void DualEffectCardView::OnClick() {
    // The card data is put together only when someone listens.
    if (OnSelect.HasHandlers()) OnSelect.Invoke(CardEffects());
}

// Keeps the addresses of both effects, in the card and as cache keys, so the effects must outlive
// the card's use of them. Both halves share one rarity and roll number.
void DualEffectCardView::Setup(const EffectCardData& mainEffectCard, const EffectCardData& sideEffectCard,
                               std::int32_t rarity, std::int32_t rollNumber) {
    // Marks of a gone object are dropped; the others are kept for the next setup.
    std::erase_if(_skulls, [](const engine::Ref<engine::SceneObject>& skull) { return !skull; });
    // PlayShadowAnimation leaves its image visible, so a reused card has to start from clear
    // overlays.
    SetAlpha(_flashImage.Get(), 0);
    SetAlpha(_shadowImage.Get(), 0);
    _cardGoodEffect = EffectCardWithRarity{&mainEffectCard, rarity, rollNumber};
    _cardBadEffect = EffectCardWithRarity{&sideEffectCard, rarity, rollNumber};

    if (_icon) {
        // The effect's own icon wins; failing that, the icon of the resource it adds or of the
        // player effect it applies. If none is found, a null sprite is set, so an icon from the
        // previous setup cannot linger.
        engine::SpritePtr icon = mainEffectCard.Icon();
        if (!icon && mainEffectCard.EffectCardType() == EffectCardType::AddResource &&
            mainEffectCard.GameResource())
            icon = mainEffectCard.GameResource()->Icon();
        if (!icon && mainEffectCard.EffectCardType() == EffectCardType::ApplyPlayerEffect &&
            mainEffectCard.EffectToApply().Effect)
            icon = mainEffectCard.EffectToApply().Effect->icon;
        _icon->SetSprite(icon);
    }
    if (_localizationManager) {
        // Both references stay valid together because the two caches are separate containers.
        const CardTexts& good = MainTexts(mainEffectCard);
        const CardTexts& bad = SideTexts(sideEffectCard);
        _nameText.clear();
        // The side effect's name leads as a prefix: side "Cursed" and main "Gold" give "Cursed
        // Gold". Without a side name there is no leading space.
        if (bad.hasName) {
            _nameText += bad.name;
            _nameText += ' ';
        }
        _nameText += good.name;
        SetText(_name.Get(), _nameText);
        SetText(_buffDescription.Get(), good.description);
        SetText(_debuffDescription.Get(), bad.description);
    }
    // One mark per rarity level, made once and shown again on later setups.
    _shownSkulls = 0;
    for (std::int32_t i = 0; i < rarity && _skull && _skullContainer; ++i) {
        // Marks are made in order, so an index equal to the size means the next one is absent.
        // With 1 mark and rarity 3, index 0 is reused and indexes 1 and 2 are made.
        if (static_cast<std::size_t>(i) == _skulls.size())
            _skulls.emplace_back(&engine::Instantiate(*_skull, _skullContainer.Get()));
        _skulls[static_cast<std::size_t>(i)]->SetActive(true);
        ++_shownSkulls;
    }
    // When rarity falls from 3 to 1, the marks at indexes 1 and 2 are hidden and kept.
    for (std::size_t i = static_cast<std::size_t>(_shownSkulls); i < _skulls.size(); ++i)
        _skulls[i]->SetActive(false);
    ChooseFlavorText();
}

// The name is localized once per language, but the scaled amount is worked out on every call,
// since scaling can change between setups.
const DualEffectCardView::CardTexts& DualEffectCardView::MainTexts(const EffectCardData& main) {
    auto [entry, made] = _mainTexts.try_emplace(&main);
    CardTexts& texts = entry->second;
    const double amount = ScaledAmount(main);
    if (made) {
        texts.name = MainName(main);
        texts.hasName = true;
    }
    // The description is formatted again only for a new entry or a different amount.
    if (made || amount != texts.amount) {
        texts.amount = amount;
        texts.description = GoodText(main, amount);
    }
    return texts;
}

// No side text depends on scaling, so an entry stays good until the language changes.
const DualEffectCardView::CardTexts& DualEffectCardView::SideTexts(const EffectCardData& side) {
    auto [entry, made] = _sideTexts.try_emplace(&side);
    CardTexts& texts = entry->second;
    if (made) {
        texts.hasName = !side.LocaleKey().empty();
        if (texts.hasName) texts.name = _localizationManager->Localize(side.LocaleKey());
        texts.description = BadText(side);
    }
    return texts;
}

// An explicit key wins, then the name of the resource or player effect. Any other card gets an
// empty name.
std::string DualEffectCardView::MainName(const EffectCardData& main) const {
    if (!main.LocaleKey().empty()) return _localizationManager->Localize(main.LocaleKey());
    if (main.EffectCardType() == EffectCardType::AddResource && main.GameResource())
        return _localizationManager->Localize(*main.GameResource()).first;
    if (main.EffectCardType() == EffectCardType::ApplyPlayerEffect && main.EffectToApply().Effect)
        return main.EffectToApply().Effect->GetLocalizedEffectName(*_localizationManager);
    return {};
}

// Returns 0 for a card whose text shows no amount, so the comparison in MainTexts never sees a
// change for it.
double DualEffectCardView::ScaledAmount(const EffectCardData& main) const {
    if (main.EffectCardType() != EffectCardType::AddResource || !main.DescriptionLocaleKey().empty())
        return 0;
    const GameResource* resource = main.GameResource();
    double amount = main.ResourceAmount();
    if (_resourceScalingModule && resource) _resourceScalingModule->ApplyScaling(resource, amount, true);
    return amount;
}

std::string DualEffectCardView::GoodText(const EffectCardData& main, double amount) const {
    // A description key replaces the generated text entirely, and the amount is not put into it.
    if (!main.DescriptionLocaleKey().empty())
        return _localizationManager->Localize(main.DescriptionLocaleKey());
    switch (main.EffectCardType()) {
        case EffectCardType::AddResource:
            // The amount and the sprite tag stand side by side; a resource without a tag shows
            // only the number.
            return StringFormat::Format("+{0}{1}", {amount, SpriteString(main.GameResource())});
        case EffectCardType::ApplyPlayerEffect:
            if (const BoosterEffectData* effect = main.EffectToApply().Effect.Get())
                return effect->GetLocalizedInfoForLevel(static_cast<float>(main.EffectToApply().Stacks),
                                                        *_localizationManager);
            return {};
        default:
            return {};
    }
}

std::string DualEffectCardView::BadText(const EffectCardData& side) const {
    if (!side.DescriptionLocaleKey().empty())
        return _localizationManager->Localize(side.DescriptionLocaleKey());
    switch (side.EffectCardType()) {
        case EffectCardType::ApplyPlayerEffect:
        case EffectCardType::ApplyEnemyEffect:
            // The stack count serves as the level the effect's text is written for.
            if (const BoosterEffectData* effect = side.EffectToApply().Effect.Get())
                return effect->GetLocalizedInfoForLevel(static_cast<float>(side.EffectToApply().Stacks),
                                                        *_localizationManager);
            return {};
        case EffectCardType::SpawnEnemy: {
            // The key is the shared prefix, an underscore and the enumerator's name. Every enemy
            // tag used on a card therefore needs its own translation, and renaming an enumerator
            // changes the key looked up.
            const std::string key = std::string(EffectCardData::EnemySpawnLocaleKey) + "_" +
                                    std::string(engine::EnumName(side.EnemyTag()));
            return StringFormat::Format(_localizationManager->Localize(key), {side.AmountToSpawn()});
        }
        default:
            return {};
    }
}

void DualEffectCardView::ChooseFlavorText() {
    const FlavorTextScriptableObject* pool = _flavorTexts;
    if (!pool || pool->FlavorTextList.empty()) {
        SetText(_flavorText.Get(), "");
        return;
    }
    // A short list, kept with its capacity: no allocation once every line was shown.
    std::vector<const FlavorText*>& shown = ExcludedFlavorTexts();
    // Lines are matched by address, not by text, so two entries with the same wording count as two
    // lines.
    const auto ofPool = [pool](const FlavorText* line) {
        for (const FlavorText& candidate : pool->FlavorTextList) {
            if (&candidate == line) return true;
        }
        return false;
    };
    const auto wasShown = [&shown](const FlavorText* line) {
        return std::find(shown.begin(), shown.end(), line) != shown.end();
    };
    // Every line was shown: they may all come again.
    if (static_cast<std::size_t>(std::count_if(shown.begin(), shown.end(), ofPool)) ==
        pool->FlavorTextList.size())
        std::erase_if(shown, ofPool);
    // The reset above guarantees that at least one line is not excluded. With lines A, B and C and
    // A and B shown, only C can come; the next call finds all three shown, forgets them, and C may
    // come again. Lines of other pools stay remembered.
    const FlavorText* line = ByWeightRandom::RandomElementByWeight(
        pool->FlavorTextList, Random(), [&](const FlavorText& candidate) { return wasShown(&candidate); });
    SetText(_flavorText.Get(), line->Text);
    // The list must hold no duplicates, because the reset compares the number of entries with the
    // size of the pool.
    if (!wasShown(line)) shown.push_back(line);
}

// Only the shrink is awaited. The task ends with the card at zero width while the widening is just
// starting, so the caller can swap the contents unseen.
engine::Task<void> DualEffectCardView::PlaySwitchAnimation(engine::CancellationToken token) {
    engine::Transform& body = Body();
    engine::Tween shrink =
        engine::TweenScaleX(body, 0, SWITCH_ANIMATION_HALF_DURATION).SetUnscaled().SetLink(GetObject());
    co_await shrink.AsTask(token);
    // Unscaled time keeps the turn going while the game's time is slowed or stopped, and the link
    // ends the tween with the card's object.
    engine::TweenScaleX(body, 1, SWITCH_ANIMATION_HALF_DURATION).SetUnscaled().SetLink(GetObject());
}

// Two yoyo loops go up and back, so the card returns to its starting scale after twice
// CHOOSE_ANIMATION_DURATION.
engine::Task<void> DualEffectCardView::PlayChooseAnimation(engine::CancellationToken token) {
    if (_flashImage) {
        // Runs beside the pulse with the same duration and loops, so awaiting the pulse alone
        // covers both.
        engine::TweenFade(*_flashImage, 0.07f, CHOOSE_ANIMATION_DURATION)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetUnscaled()
            .SetLink(GetObject());
    }
    engine::Tween pulse = engine::TweenScale(Body(), 1.14f, CHOOSE_ANIMATION_DURATION)
                              .SetEase(engine::Ease::InOutSine)
                              .SetLoops(2, engine::LoopType::Yoyo)
                              .SetUnscaled()
                              .SetLink(GetObject());
    co_await pulse.AsTask(token);
}

// A single fade with no way back: the shadow stays at 0.74 alpha until the next Setup clears it.
// Without a shadow image the task finishes at once.
engine::Task<void> DualEffectCardView::PlayShadowAnimation() {
    if (!_shadowImage) co_return;
    engine::Tween fade = engine::TweenFade(*_shadowImage, 0.74f, CHOOSE_ANIMATION_DURATION)
                             .SetEase(engine::Ease::InOutSine)
                             .SetUnscaled()
                             .SetLink(GetObject());
    co_await fade.AsTask();
}

}  // namespace game
