#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Pets/PetInfoWrapper.h"

namespace game {

class ILocalizationManager;
class PetsVisualConfig;

// One cell of the pets grid: the pet's picture on its level's colour, its name and level, a glow while
// it is equipped and a badge; a tap selects it.
class PetsGridElement : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PetsGridElement";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::SceneObject> _highlight;
    engine::Ref<engine::SceneObject> _poi;

    // Shows the pet; `onSelect` runs on a tap. Every service may be missing (a test scene).
    void UpdateContent(const PetInfoWrapper& pet, bool poi, ILocalizationManager* localization,
                       const PetsVisualConfig* visuals, std::function<void()> onSelect);
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_background", _background);
        v("_icon", _icon);
        v("_name", _name);
        v("_level", _level);
        v("_highlight", _highlight);
        v("_poi", _poi);
    }

private:
    std::function<void()> _onSelect;
};

}  // namespace game
