#pragma once

#include <string>

#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// The base of data-asset records that have an id: the id is the asset's own name (the name of the
// file it was loaded from), which the loader gives it.
class DataAssetById : public virtual IDefinitionById {
public:
    // The asset's name; kept on first read (read again while it is empty).
    const std::string& Id() const override;

    const std::string& AssetName() const { return _name; }
    void SetAssetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
    mutable std::string _cachedId;
};

// The name the weapon, player and chapter definitions give their base.
using ScriptableObjectById = DataAssetById;

}  // namespace game
