/*
 * Finds a sprite by scanning the entries in order for an exact name match, so the first of two
 * entries sharing a name wins.
 */
#include "game/Meta/ServerLeaderboards/SpriteMap.h"

#include "engine/core/Log.h"

namespace game {

engine::SpritePtr SpriteMap::operator[](std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const Entry& entry : Sprites) {
        if (entry.Name == name) return entry.Sprite;
    }
    // The insert succeeds only on a name's first miss, which limits the log to one line.
    if (_warned.insert(std::string(name)).second)
        engine::Log::Warning("No sprite for the server's icon \"" + std::string(name) + "\"");
    return nullptr;
}

}  // namespace game
