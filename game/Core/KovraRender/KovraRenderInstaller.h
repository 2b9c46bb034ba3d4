#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the render pipeline joins the game (FeatureRows.h, FeatureTypes.h): the activation of the shipped
// pipeline asset in the root, with the engine services it draws with; the camera components and the
// pipeline asset and render settings by their type names.
class KovraRenderInstaller {
public:
    static void InstallKovraRender(const FeatureRows& rows);
    static void RegisterKovraRenderTypes(FeatureTypes& types);
};

}  // namespace game
