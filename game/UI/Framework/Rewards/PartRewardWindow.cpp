/*
 * Fills the window from one part of the inventory: name, icon, rarity, stars, stats and energy.
 * The part's stats are split in two, the one energy stat that suits its type going to a text of
 * its own and the others to lines made from a template. The definition and the rarity are kept in
 * members, because OnLanguageChanged needs them again after SetParameters has returned.
 */
#include "game/UI/Framework/Rewards/PartRewardWindow.h"

#include <cmath>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/UI/Framework/Rewards/RewardPopAnimation.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void PartRewardWindow::Inject(ILocalizationManager* localizationManager, IdleParamsConfig* idleParamsConfig,
                              ISoundPlayer* audioPlayer, GlobalPartsConfig* globalPartsConfig,
                              engine::Container& resolver) {
    _localizationManager = localizationManager;
    _idleParamsConfig = idleParamsConfig;
    _audioPlayer = audioPlayer;
    _globalPartsConfig = globalPartsConfig;
    _resolver = &resolver;
}

void PartRewardWindow::Start() {
    if (engine::Button* button = _screenButton.Get())
        button->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
    // The template is there to be copied, so it must not be seen as a line itself.
    if (IconWithText* line = _statTemplate.Get()) line->GetObject().SetActive(false);
}

// Throws ArgumentNullException without a part, and InvalidOperationException without the parts
// config or when that has no record for the part's rarity or tier. A missing definition is
// accepted and leaves the name and the icon as they were.
void PartRewardWindow::SetParameters(PartRewardWindowData parameters) {
    FadeWindowBase::SetParameters(parameters);
    _definition = parameters.Data;
    IPartInventoryData* part = parameters.InventoryData.get();
    if (!part) throw engine::ArgumentNullException("A part reward window needs the part");
    _rarity = part->RarityGrade();
    // Has to follow the two assignments above, since it writes the texts from _definition and
    // _rarity.
    OnLanguageChanged({});
    if (engine::Image* icon = _iconImage.Get(); icon && _definition) {
        icon->SetSprite(_definition->Icon());
        // Takes the size from the sprite, so it comes after the sprite is set.
        icon->SetNativeSize();
    }
    // A body shows positive energy and every other part type negative energy; the stat chosen here
    // is left out of the lines below.
    const ParamType energy =
        part->Type() == PartType::Body ? ParamType::PositiveEnergy : ParamType::NegativeEnergy;

    if (!_globalPartsConfig) throw engine::InvalidOperationException("No GlobalPartsConfig for " + Name());
    const RarityVisual* rarity = _globalPartsConfig->RarityVisualConfig.GetRarityVisual(_rarity);
    if (!rarity) {
        throw engine::InvalidOperationException("RarityVisualConfig has no record for " +
                                                engine::EnumToString(_rarity));
    }
    if (engine::Image* tab = _rarityTab.Get()) tab->SetSprite(rarity->RarityTab);
    if (engine::Image* back = _rarityBack.Get()) back->SetSprite(rarity->RewardRarityBack);
    for (const RarityEffect& effect : _rarityEffects) {
        for (const engine::Ref<engine::SceneObject>& particles : effect.Particles) {
            // Sets the other rarities' particles to inactive too, so none stay on from an earlier
            // part.
            if (engine::SceneObject* object = particles.Get()) object->SetActive(effect.Rarity == _rarity);
        }
    }

    const TierVisual* tier = _globalPartsConfig->TiersVisualConfig.GetTierVisual(part->Tier());
    if (!tier) {
        throw engine::InvalidOperationException("TiersVisualConfig has no record for " +
                                                engine::EnumToString(part->Tier()));
    }
    if (engine::Transform* stars = _starsContainer.Get()) {
        for (int i = 0; i < stars->ChildCount(); ++i) {
            engine::SceneObject& star = stars->GetChild(i).GetObject();
            // With five children and 3 stars, children 0 to 2 are shown and 3 and 4 hidden.
            star.SetActive(i < part->Stars());
            if (auto* image = star.GetComponent<engine::Image>()) image->SetColor(tier->StarColor);
        }
    }

    int shown = 0;
    // Counts the stats that will get a line: energy and two others give 2, energy alone gives 0
    // and hides the container.
    for (const auto& [type, value] : part->Stats()) shown += type != energy ? 1 : 0;
    if (engine::Transform* container = _statsContainer.Get()) container->GetObject().SetActive(shown > 0);
    // Lines from an earlier part are all hidden first; the loop below shows again just those it
    // fills, so a part with fewer stats leaves no old line behind.
    for (const engine::Ref<IconWithText>& line : _statLines) {
        if (IconWithText* view = line.Get()) view->GetObject().SetActive(false);
    }
    std::int32_t index = 0;
    IconWithText* lineTemplate = _statTemplate.Get();
    engine::Transform* container = _statsContainer.Get();
    if (lineTemplate && container) {
        for (const auto& [type, value] : part->Stats()) {
            if (type == energy) continue;
            IconWithText& line = TransformUtils::GetOrCreateViewInChildren(*container, *lineTemplate,
                                                                           _statLines, index, _resolver);
            if (engine::Image* icon = line.Icon()) {
                const StatParamConfig* stat = _idleParamsConfig ? _idleParamsConfig->FindStat(type) : nullptr;
                // A stat without a config clears the sprite, so that a reused line does not keep
                // the icon of another stat.
                icon->SetSprite(stat ? stat->SmallIcon : nullptr);
            }
            // The invariant format keeps the number's look the same in every language.
            if (engine::Text* text = line.Text())
                text->SetText(StringFormat::Format(NumberFormatInfo::Invariant(), "{0}", {value}));
            line.GetObject().SetActive(true);
        }
    }

    // Stays 0 when the part has no such stat. The fraction is cut off and not rounded: 12.9 is
    // shown as 12 and -3.7 as -3.
    float energyValue = 0;
    if (auto found = part->Stats().find(energy); found != part->Stats().end()) energyValue = found->second;
    if (engine::Text* text = _energyText.Get())
        text->SetText(StringFormat::Format("{0}", {static_cast<std::int32_t>(std::trunc(energyValue))}));
    if (engine::SceneObject* bonus = _bonus.Get()) bonus->SetActive(part->IsBonus());
}

void PartRewardWindow::OnLanguageChanged(const LocalizationChanged&) {
    if (!_localizationManager) return;
    // A language change may come before there is a definition; the rarity below does not depend on
    // one.
    if (engine::Text* name = _partNameText.Get(); name && _definition)
        name->SetText(_localizationManager->Localize(*_definition).first);
    if (engine::Text* rarity = _rarityNameText.Get())
        rarity->SetText(LocalizationExtensions::Localize(_rarity, *_localizationManager));
}

engine::Tween PartRewardWindow::GetShowAnimation() {
    // Pops the _content if there is one, otherwise the whole window.
    engine::Transform& content = _content ? static_cast<engine::Transform&>(*_content) : GetTransform();
    return RewardPopAnimation::Make(content, _audioPlayer, _appearSound);
}

}  // namespace game
