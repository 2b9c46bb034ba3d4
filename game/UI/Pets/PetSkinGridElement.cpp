/*
 * Fills one skin cell and forwards its taps. UpdateContent may be called again to reuse the cell
 * for another skin, while Start attaches a single listener that looks up the current callback at
 * the moment of the tap.
 */
#include "game/UI/Pets/PetSkinGridElement.h"

#include <string>
#include <utility>

#include "game/UI/Pets/PetTexts.h"

namespace game {

engine::Color PetSkinGridElement::ItemBackgroundColor(PetSkinRarity rarity) {
    switch (rarity) {
        case PetSkinRarity::Epic:
            return {0.56f, 0.36f, 0.85f, 1};
        case PetSkinRarity::Legendary:
            return {0.95f, 0.68f, 0.2f, 1};
        case PetSkinRarity::Base:
            break;
    }
    // Base and any value outside the listed rarities share this grey.
    return {0.45f, 0.48f, 0.55f, 1};
}

void PetSkinGridElement::UpdateContent(const PetSkinWrapper& skin, ILocalizationManager* localization,
                                       std::function<void()> onSelect) {
    // The cell keeps its own copy, which Data returns later.
    _data = skin;
    _onSelect = std::move(onSelect);
    const PetSkinConfig* config = skin.Config;
    // A skin without a config clears the icon, but the background colour and name keep their
    // earlier values.
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(config ? config->InventorySmallIcon : nullptr);
    if (engine::Image* background = _bg.Get(); background && config)
        background->SetColor(ItemBackgroundColor(config->Rarity));
    if (engine::Text* name = _skinName.Get(); name && config)
        name->SetText(localization ? config->Title(*localization) : config->Id());
    if (engine::Text* level = _level.Get()) {
        // An owned skin shows level over maximum, such as "2/5"; at level 0 the same text shows
        // tokens held over tokens needed, such as "3/10".
        level->SetText(skin.Lvl > 0 ? std::to_string(skin.Lvl) + "/" + std::to_string(skin.MaxLvl())
                                    : std::to_string(skin.TokenCount) + "/" +
                                          std::to_string(skin.TokenCountToNextLvl()));
    }
    if (engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(skin.Selected);
    // The lock and the badge never show together: a level 0 skin that can be upgraded gets the
    // badge instead.
    if (engine::SceneObject* locked = _locked.Get()) locked->SetActive(skin.Lvl == 0 && !skin.CanUpgrade());
    if (engine::SceneObject* badge = _poi.Get()) badge->SetActive(skin.CanUpgrade());
}

void PetSkinGridElement::Start() {
    if (engine::Button* button = _selectButton.Get()) {
        button->OnClick()
            .AddListener([this] {
                // The check is needed because a tap can come before any callback is set, and
                // calling an empty std::function throws.
                if (_onSelect) _onSelect();
            })
            .AddTo(DestroyCancellationToken());
    }
}

}  // namespace game
