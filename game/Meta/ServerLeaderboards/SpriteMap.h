#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// Pictures by the names the game server uses for them (prize icons).
class SpriteMap final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.SpriteMap";

    struct Entry {
        std::string Name;
        engine::SpritePtr Sprite;

        template <class V>
        void Visit(V& v) {
            v("Name", Name);
            v("Sprite", Sprite);
        }
    };

    std::vector<Entry> Sprites;

    // The sprite of that name; none for an empty name, and none with one warning per unknown name.
    engine::SpritePtr operator[](std::string_view name) const;

    template <class V>
    void Visit(V& v) {
        v("Sprites", Sprites);
    }

private:
    mutable std::set<std::string, std::less<>> _warned;
};

}  // namespace game
