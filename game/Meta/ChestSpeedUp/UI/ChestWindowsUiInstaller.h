#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// The chest window of the home screen's chest slots, with its paid opening and speed-ups, and the pop-up
// of a chest opened to make room in a full queue.
class ChestWindowsUiInstaller {
public:
    static void InstallChestWindowsUi(const FeatureRows& rows);
    static void RegisterChestWindowsUiTypes(FeatureTypes& types);
};

}  // namespace game
