/*
 * Builds a root object that carries a canvas, a raycaster and a window manager, then points the
 * manager at that canvas. The mark that keeps the object across loads is set before any component
 * is added.
 */
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Core/App/UI/UiWindowsManager.h"

namespace ui_test_support {

game::UiWindowsManager& MakeWindowsManager(const std::string& name, bool kept) {
    engine::SceneObject& root = engine::SceneObject::Create(name);
    if (kept) engine::DontDestroyOnLoad(root);
    root.AddRectTransform();
    auto& canvas = root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    auto& manager = root.AddComponent<game::UiWindowsManager>();
    manager.canvas = &canvas;
    return manager;
}

}  // namespace ui_test_support
