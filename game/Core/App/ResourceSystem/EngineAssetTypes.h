#pragma once

#include <string_view>

namespace game {

// The engine's asset kinds as the resources map names them: text assets ("Engine.TextAsset", loaded
// as engine::TextAsset), object templates ("Engine.SceneObject", the template's root
// engine::SceneObject, kept by the scene system) and audio clips ("Engine.AudioClip").
class EngineAssetTypes {
public:
    static constexpr std::string_view TextAsset = "Engine.TextAsset";
    static constexpr std::string_view SceneObject = "Engine.SceneObject";
    static constexpr std::string_view AudioClip = "Engine.AudioClip";

    // Registers the three kinds in TypeRegistry; again does nothing.
    static void Register();
};

}  // namespace game
