#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Progress/Pets/PetSkinWrapper.h"

namespace game {

class ILocalizationManager;

// One cell of the wardrobe's skin grid: the skin's icon on its rarity's colour, its name and level, a
// glow while the pet wears it, a lock while it is neither unlocked nor unlockable, and a badge while it
// can be upgraded; a tap selects it.
class PetSkinGridElement : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PetSkinGridElement";

    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _skinName;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::SceneObject> _highlight;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _poi;

    // The colour of a skin rarity's cells.
    static engine::Color ItemBackgroundColor(PetSkinRarity rarity);

    // Shows the skin; `onSelect` runs on a tap. The localisation may be missing (a test scene).
    void UpdateContent(const PetSkinWrapper& skin, ILocalizationManager* localization,
                       std::function<void()> onSelect);
    const PetSkinWrapper& Data() const { return _data; }
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_selectButton", _selectButton);
        v("_bg", _bg);
        v("_icon", _icon);
        v("_skinName", _skinName);
        v("_level", _level);
        v("_highlight", _highlight);
        v("_locked", _locked);
        v("_poi", _poi);
    }

private:
    PetSkinWrapper _data;
    std::function<void()> _onSelect;
};

}  // namespace game
