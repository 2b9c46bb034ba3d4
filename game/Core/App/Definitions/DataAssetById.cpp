/*
 * Copies the asset name on first read; later renames leave a non-empty cached id unchanged.
 */
#include "game/Core/App/Definitions/DataAssetById.h"

namespace game {

const std::string& DataAssetById::Id() const {
    if (_cachedId.empty()) _cachedId = _name;
    return _cachedId;
}

}  // namespace game
