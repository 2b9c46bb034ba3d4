/*
 * Draws one pet into the linked widgets and passes taps on to the handler from the latest
 * UpdateContent. The button gets its listener once, in Start, and that listener looks up _onSelect
 * at the time of the tap, so a reused cell can be refilled repeatedly without stacking listeners.
 */
#include "game/UI/Pets/PetsGridElement.h"

#include <string>
#include <utility>

#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Idle/Pets/PetsVisualConfig.h"
#include "game/UI/Pets/PetTexts.h"

namespace game {

void PetsGridElement::UpdateContent(const PetInfoWrapper& pet, bool poi, ILocalizationManager* localization,
                                    const PetsVisualConfig* visuals, std::function<void()> onSelect) {
    _onSelect = std::move(onSelect);
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(PetTexts::Picture(pet));
    if (engine::Image* background = _background.Get(); background && visuals)
        background->SetColor(visuals->GetColorByLvl(pet.Lvl()));
    // Without localisation the name keeps its previous text, whereas the level falls back to its
    // key.
    if (engine::Text* name = _name.Get(); name && localization) name->SetText(pet.GetPetName(*localization));
    if (engine::Text* level = _level.Get()) level->SetText(PetTexts::Level(pet, localization));
    if (engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(pet.Equipped());
    if (engine::SceneObject* badge = _poi.Get()) badge->SetActive(poi);
}

void PetsGridElement::Start() {
    if (engine::Button* button = _button.Get()) {
        button->OnClick()
            .AddListener([this] {
                // A tap may come before the first UpdateContent, when no handler is set.
                if (_onSelect) _onSelect();
            })
            .AddTo(DestroyCancellationToken());
    }
}

}  // namespace game
