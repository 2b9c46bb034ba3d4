#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// The hub's configurable pop-ups: the module with its record in the root, the event reminder's
// controller in the meta scene, its variants and its window.
class CustomMetaPopUpsInstaller {
public:
    static void InstallCustomMetaPopUps(const FeatureRows& rows);
    static void RegisterCustomMetaPopUpsTypes(FeatureTypes& types);
};

}  // namespace game
