/*
 * Declares a slot that holds a shared artifact, possibly null, together with one replaceable tap
 * action. The scene parts and the level format are exposed through Visit under their field names,
 * while the artifact and the action exist only at run time.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"

namespace game {

class ArtifactsVisualConfig;
class IDefinitionsProvider;
class ILocalizationManager;

// One artifact slot: the artifact's picture in its rarity's frame with its level, or the empty look.
// Tapping a filled slot hands its artifact to the tap action.
class ArtifactSlot : public engine::Component, public engine::Injectable<ArtifactSlot> {
public:
    static constexpr std::string_view TypeName = "ArtifactSlot";

    engine::Ref<engine::SceneObject> _active;
    engine::Ref<engine::SceneObject> _inactive;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _foreground;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Button> _button;
    // A localization key, not the format itself; the text it yields holds `{0}` for the level.
    std::string _lvlFormat = "Artifacts_LevelFormat";

    // Both may be null: the slot then leaves its sprites alone and shows the bare level.
    void Inject(IDefinitionsProvider* definitions = nullptr, ILocalizationManager* localization = nullptr);
    void Awake() override;

    // Null shows the empty slot.
    void SetUp(std::shared_ptr<ArtifactData> artifactData);
    // Replaces the former action; an empty function makes taps do nothing.
    void SetActionOnTap(std::function<void(const std::shared_ptr<ArtifactData>&)> action);
    bool HasData() const { return _data != nullptr; }
    // The reference follows the slot, so a later SetUp changes what it points to.
    const std::shared_ptr<ArtifactData>& Data() const { return _data; }

    template <class V>
    void Visit(V& v) {
        v("_active", _active);
        v("_inactive", _inactive);
        v("_icon", _icon);
        v("_background", _background);
        v("_foreground", _foreground);
        v("_level", _level);
        v("_button", _button);
        v("_lvlFormat", _lvlFormat);
    }

private:
    const ArtifactsVisualConfig* _visuals = nullptr;
    ILocalizationManager* _localization = nullptr;
    std::shared_ptr<ArtifactData> _data;
    std::function<void(const std::shared_ptr<ArtifactData>&)> _action;
};

}  // namespace game
