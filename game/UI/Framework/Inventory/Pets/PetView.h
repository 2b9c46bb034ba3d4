/*
 * Shows a pet's icon and level number, and keeps the pet and skin pointers for others to read
 * back.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"

namespace game {

// A pet's portrait at a level.
class PetView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PetView";

    engine::Ref<engine::Image> _portrait;
    engine::Ref<engine::Text> _level;

    // The pointers are kept without ownership, so the configs must outlive their use through this
    // view. A null pet leaves the old portrait in place, while the level text is still updated.
    void SetUpPet(const PetConfig* pet, const PetSkinConfig* skin, int level) {
        _pet = pet;
        _skin = skin;
        if (engine::Image* portrait = _portrait.Get(); portrait && pet) portrait->SetSprite(pet->Icon());
        if (engine::Text* text = _level.Get()) text->SetText(std::to_string(level));
    }
    const PetConfig* Pet() const { return _pet; }
    const PetSkinConfig* Skin() const { return _skin; }

    template <class V>
    void Visit(V& v) {
        v("_portrait", _portrait);
        v("_level", _level);
    }

private:
    const PetConfig* _pet = nullptr;
    const PetSkinConfig* _skin = nullptr;
};

}  // namespace game
