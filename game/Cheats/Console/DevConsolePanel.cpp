/*
 * Draws the console as a canvas of command buttons beside a text of variable values. Update
 * watches the key and calls Toggle, which either hides the current panel or has Build replace it
 * with a new one. A button runs its action by name through the console and then rewrites the
 * variable text, since the command may have changed values. The buttons are a snapshot of the
 * actions registered at opening, so a click can meet a name that is gone by then.
 */
#include "game/Cheats/Console/DevConsolePanel.h"

#include <algorithm>
#include <exception>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"

namespace game {
namespace {

// Canvas units of the panel: the reference screen of the game's own canvases.
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr float kMargin = 40;
constexpr float kTop = 200;  // below the title
// Two equal columns with a margin at the left, between them and at the right: (1080 - 3 * 40) / 2
// = 480.
constexpr float kColumn = (kWidth - 3 * kMargin) / 2;

// A child of `parent` placed from the top-left corner, `size` wide and high.
engine::SceneObject& Place(engine::SceneObject& parent, const char* name, engine::Vector2 topLeft,
                           engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent.GetTransform());
    engine::RectTransform& rect = object.AddRectTransform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    // Callers measure y downwards from the top, but the anchored position grows upwards, hence the
    // sign: a top of 200 becomes -200.
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return object;
}

engine::Text& Label(engine::SceneObject& object, std::string_view text, float size,
                    engine::TextAnchor alignment) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    // The text must not take taps itself, so that they go to the button or backdrop it is drawn
    // on.
    label.SetRaycastTarget(false);
    return label;
}

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return engine::EnumToString(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        std::string text = std::to_string(value);
        // to_string writes six decimals, so the trailing zeros are cut and then a dot left at the
        // end: 0.250000 becomes "0.25" and 100.000000 becomes first "100." and then "100". The dot
        // stops the trimming, so the zeros of the whole part stay.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    } else {
        return std::to_string(value);
    }
}

}  // namespace

// Keeps plain pointers without owning the objects, so the console, the variables and the input
// must outlive the panel's use of them.
void DevConsolePanel::Inject(DevConsole& console, CheatsVariables& variables,
                             const engine::InputSystem* input) {
    _console = &console;
    _variables = &variables;
    _input = input;
}

void DevConsolePanel::Update() {
    if (_input && _input->GetKeyDown(ToggleKey)) Toggle();
}

bool DevConsolePanel::IsOpen() const {
    const engine::SceneObject* panel = _panel.Get();
    // A panel that was closed still exists but is inactive, so both its presence and its active
    // state count.
    return panel && panel->ActiveSelf();
}

void DevConsolePanel::Toggle() {
    // Before Inject there is no console to list, so the call has no effect.
    if (!_console) return;
    if (IsOpen()) {
        // Closing only deactivates the objects; they are destroyed by the next Build.
        _panel->SetActive(false);
        _console->Hide();
        return;
    }
    // The console is marked visible only after the panel has been built, so the flag does not get
    // ahead of the screen if Build throws.
    Build();
    _console->Show();
}

std::vector<std::string> DevConsolePanel::VariableLines() const {
    std::vector<std::string> lines;
    // Without injected variables the result is an empty list.
    if (_variables) {
        _variables->ForEach([&](const auto& variable) {
            lines.push_back(variable.Name() + " = " + ValueText(variable.Value()));
        });
    }
    return lines;
}

void DevConsolePanel::Build() {
    // The subscriptions to the old buttons are dropped before the buttons are destroyed.
    // Destroying the old panel at once means that two panels do not exist side by side.
    _clicks.clear();
    if (engine::SceneObject* old = _panel.Get()) engine::DestroyImmediate(*old);
    // The panel is a child of this component's object, so it shares that object's lifetime across
    // scene loads.
    engine::SceneObject& panel = engine::SceneObject::Create("DevConsolePanel", &GetTransform());
    panel.AddRectTransform();
    panel.AddComponent<engine::Canvas>().SetSortingOrder(SortingOrder);
    auto& scaler = panel.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({kWidth, kHeight});
    scaler.SetMatchWidthOrHeight(0);
    panel.AddComponent<engine::GraphicRaycaster>();
    _panel = engine::Ref<engine::SceneObject>(&panel);

    // A backdrop that takes every tap, so that nothing under the panel is reached.
    engine::SceneObject& backdrop = engine::SceneObject::Create("Backdrop", &panel.GetTransform());
    engine::RectTransform& full = backdrop.AddRectTransform();
    full.SetAnchorMin({0, 0});
    full.SetAnchorMax({1, 1});
    full.SetSizeDelta({0, 0});
    backdrop.AddComponent<engine::Image>().SetColor({0.04f, 0.05f, 0.08f, 0.92f});

    Label(Place(panel, "Title", {kMargin, 40}, {kWidth - 2 * kMargin, 70}), "Developer console", 52,
          engine::TextAnchor::MiddleLeft);
    Label(Place(panel, "Hint", {kMargin, 110}, {kWidth - 2 * kMargin, 50}),
          "Tap a command to run it. The ` key closes the console.", 28, engine::TextAnchor::MiddleLeft);
    Label(Place(panel, "CommandsTitle", {kMargin, kTop - 50}, {kColumn, 44}), "Commands", 34,
          engine::TextAnchor::MiddleLeft);
    Label(Place(panel, "VariablesTitle", {2 * kMargin + kColumn, kTop - 50}, {kColumn, 44}), "Variables", 34,
          engine::TextAnchor::MiddleLeft);

    const std::vector<std::string> names = _console->ActionNames();
    const float room = kHeight - kTop - kMargin;
    // Rows are 72 units high until they no longer fit, then shrink to share the room of 1920 - 200
    // - 40 = 1680 units. Up to 23 commands keep 72, while 24 get 1680 / 24 = 70. The lower bound
    // of 1 avoids a division by zero when there are no commands.
    const float row = std::min(72.0f, room / static_cast<float>(std::max<std::size_t>(names.size(), 1)));
    engine::SceneObject& commands = Place(panel, "Commands", {kMargin, kTop}, {kColumn, room});
    for (std::size_t i = 0; i < names.size(); ++i) {
        engine::SceneObject& item =
            Place(commands, "Command", {0, row * static_cast<float>(i)}, {kColumn, row - 6});
        item.SetName(names[i]);
        auto& image = item.AddComponent<engine::Image>();
        image.SetColor({0.18f, 0.28f, 0.48f, 1});
        auto& button = item.AddComponent<engine::Button>();
        engine::SceneObject& text = engine::SceneObject::Create("Label", &item.GetTransform());
        engine::RectTransform& rect = text.AddRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        // With the anchors stretched over the button, a negative size delta makes the label 24
        // units narrower than the button.
        rect.SetSizeDelta({-24, 0});
        Label(text, names[i], std::min(30.0f, row * 0.5f), engine::TextAnchor::MiddleLeft);
        // The name is captured by value because the list it comes from is local to Build, while
        // the handler runs long after Build has returned.
        _clicks.push_back(button.OnClick().AddListener([this, name = names[i]] {
            try {
                // False means that the action was unregistered after the panel was opened, for
                // example when its scene went away; that is logged as a warning, apart from the
                // failures caught below.
                if (!_console->RunAction(name))
                    engine::Log::Warning("Console: no command \"" + name + "\" now");
            } catch (const std::exception& e) {
                engine::Log::Error("Console: \"" + name + "\" failed: " + e.what());
            }
            // The command just run may have destroyed the text, so the reference is checked before
            // it is used.
            if (_variablesText.IsAlive()) {
                std::string lines;
                for (const std::string& line : VariableLines()) lines += line + "\n";
                _variablesText->SetText(lines);
            }
        }));
    }

    const std::vector<std::string> lines = VariableLines();
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // The font size follows the height available per line: 24 variables get 1680 / 24 = 70 units
    // each, and 70 * 0.8 = 56 is capped at 30. The cap holds up to 44 lines; from 45 on the text
    // gets smaller.
    const float lineRoom = room / static_cast<float>(std::max<std::size_t>(lines.size(), 1));
    engine::Text& variables = Label(Place(panel, "Variables", {2 * kMargin + kColumn, kTop}, {kColumn, room}),
                                    text, std::min(30.0f, lineRoom * 0.8f), engine::TextAnchor::UpperLeft);
    // Names and values are shown exactly as written, without being read as markup.
    variables.SetRichText(false);
    // Kept so that the button handlers can refresh the values without building the panel again.
    _variablesText = engine::Ref<engine::Text>(&variables);
}

}  // namespace game
