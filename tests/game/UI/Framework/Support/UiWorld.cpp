/*
 * Builds the headless interface world that widget tests run in. The constructor registers the
 * fakes it owns under their game interfaces, builds the scope, then creates the window manager and
 * injects it from that scope. Templates can be added after construction, and opened windows are
 * read back from the recorded analytics events.
 */
#include "tests/game/UI/Framework/Support/UiWorld.h"

#include "engine/platform/Platform.h"
#include "tests/game/UI/Framework/Support/WindowsManagerObject.h"

namespace ui_test_support {

UiWorld::UiWorld(std::map<std::string, std::string, std::less<>> texts, const Extra& extra)
    : _localization(std::move(texts)) {
    engine::ContainerBuilder builder;
    builder.RegisterInstance(_templates).As<game::IResourceProvider>();
    builder.RegisterInstance(_analytics).As<game::IAnalyticsProvider>();
    builder.RegisterInstance(_localization).As<game::ILocalizationManager>();
    builder.RegisterInstance(Screen());
    if (extra) extra(builder);
    _scope = builder.Build();
    _manager = &ui_test_support::MakeWindowsManager();
    _scope->Inject(*_manager);
}

UiWorld::~UiWorld() {
    // Done in the body because the members that the scope's registrations refer to are still alive
    // here.
    if (_scope) _scope->Dispose();
}

engine::Screen& UiWorld::Screen() {
    return _world.Engine().GetPlatform().GetScreen();
}

engine::SceneObject& UiWorld::AddTemplate(const std::string& name,
                                          const std::function<void(engine::SceneObject&)>& build) {
    engine::SceneObject& root = _templates.Add(name);
    engine::RectTransform& rect = root.AddRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // Called before returning, which lets AddWindowTemplate pass a lambda that captures its own
    // parameter by reference.
    if (build) build(root);
    return root;
}

engine::SceneObject& UiWorld::Child(engine::SceneObject& parent, const std::string& name,
                                    engine::Vector2 size) {
    engine::SceneObject& child = engine::SceneObject::Create(name, &parent.GetTransform());
    child.AddRectTransform().SetSizeDelta(size);
    return child;
}

std::vector<std::string> UiWorld::OpenedWindows() const {
    std::vector<std::string> names;
    for (const auto& event : _analytics.Events) {
        if (event.name != "WindowOpened") continue;
        auto found = event.parameters.find("WindowName");
        // An event without a window name keeps its place as an empty entry, so the count still
        // matches the events.
        names.push_back(found != event.parameters.end() ? found->second : "");
    }
    return names;
}

}  // namespace ui_test_support
