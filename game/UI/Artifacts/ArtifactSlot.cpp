/*
 * Fills an artifact slot and passes its taps on. Inject fetches the pictures and the localizer,
 * and SetUp, which draws with them, should run after it. The listener made in Awake reads `_data`
 * and `_action` at the moment of the tap, so SetUp and SetActionOnTap may come in either order.
 */
#include "game/UI/Artifacts/ArtifactSlot.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/Artifacts/Data/ArtifactsVisualConfig.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ArtifactSlot::Inject(IDefinitionsProvider* definitions, ILocalizationManager* localization) {
    _localization = localization;
    if (definitions) {
        const auto& visuals = definitions->GetAllOf<ArtifactsVisualConfig>();
        // Only the first config counts; with none, slots show a level but keep the sprites they
        // already have.
        if (!visuals.empty()) _visuals = visuals.front();
    }
}

void ArtifactSlot::Awake() {
    if (engine::Button* button = _button.Get())
        button->OnClick()
            .AddListener([this] {
                // The action receives a reference to the slot's own pointer, so one that calls
                // SetUp on this slot sees it change; copy it first to keep the artifact.
                if (_data && _action) _action(_data);
            })
            .AddTo(DestroyCancellationToken());
}

void ArtifactSlot::SetUp(std::shared_ptr<ArtifactData> artifactData) {
    _data = std::move(artifactData);
    if (engine::SceneObject* active = _active.Get()) active->SetActive(_data != nullptr);
    if (engine::SceneObject* inactive = _inactive.Get()) inactive->SetActive(_data == nullptr);
    if (!_data) return;
    if (_visuals) {
        const auto icon = _visuals->ArtifactsVisuals.find(_data->ArtifactType);
        if (icon != _visuals->ArtifactsVisuals.end())
            if (engine::Image* image = _icon.Get()) image->SetSprite(icon->second);
        const auto frame = _visuals->SlotsVisual.find(_data->RarityType);
        if (frame != _visuals->SlotsVisual.end()) {
            if (engine::Image* back = _background.Get()) back->SetSprite(frame->second.Background);
            if (engine::Image* front = _foreground.Get()) front->SetSprite(frame->second.Foreground);
        }
    }
    if (engine::Text* level = _level.Get()) {
        // Without a localizer the bare number is shown: level 7 gives "7".
        const std::string format = _localization ? _localization->Localize(_lvlFormat) : std::string("{0}");
        level->SetText(StringFormat::Format(format, {_data->Lvl}));
    }
}

void ArtifactSlot::SetActionOnTap(std::function<void(const std::shared_ptr<ArtifactData>&)> action) {
    _action = std::move(action);
}

}  // namespace game
