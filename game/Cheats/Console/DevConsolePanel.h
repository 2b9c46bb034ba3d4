#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class InputSystem;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CheatsVariables;
class DevConsole;

// The developer console on the screen, in development builds: the backquote key opens and closes a
// panel drawn over every window, listing the console's commands (buttons that run them) and its
// variables with their values. It is built anew at each opening, so that it lists the commands of the
// scenes loaded then; a command that fails is logged and the panel stays.
class DevConsolePanel : public engine::Component, public engine::Injectable<DevConsolePanel> {
public:
    static constexpr std::string_view TypeName = "DevConsolePanel";
    static constexpr std::int32_t ToggleKey = '`';
    // Above the windows' canvas (100).
    static constexpr int SortingOrder = 1000;

    // Without input the key is never seen; Toggle still opens it.
    void Inject(DevConsole& console, CheatsVariables& variables, const engine::InputSystem* input);

    void Update() override;
    void Toggle();
    bool IsOpen() const;
    // The panel's root (its canvas), null until first opened.
    engine::SceneObject* Panel() const { return _panel.Get(); }
    // "Name = value" for every variable, in the console's order.
    std::vector<std::string> VariableLines() const;

    template <class V>
    void Visit(V&) {}

private:
    void Build();

    DevConsole* _console = nullptr;
    CheatsVariables* _variables = nullptr;
    const engine::InputSystem* _input = nullptr;
    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::Text> _variablesText;
    std::vector<engine::ReactiveSubscription> _clicks;
};

}  // namespace game
