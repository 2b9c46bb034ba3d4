/*
 * Fills a picture and a level text in one call; the view has no members that remember the values.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// A temporary pet's level and picture.
class TemporaryPetView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TemporaryPetView";

    engine::Ref<engine::Image> _portrait;
    engine::Ref<engine::Text> _level;

    // Level 3 with a maximum of 10 reads "3/10". An empty _portrait or _level is skipped without
    // affecting the other.
    void SetUp(int level, int maxLevel, const engine::SpritePtr& sprite) {
        if (engine::Image* portrait = _portrait.Get()) portrait->SetSprite(sprite);
        if (engine::Text* text = _level.Get())
            text->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
    }

    template <class V>
    void Visit(V& v) {
        v("_portrait", _portrait);
        v("_level", _level);
    }
};

}  // namespace game
