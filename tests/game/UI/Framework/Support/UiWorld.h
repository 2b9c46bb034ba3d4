#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/TemplateProvider.h"
#include "tests/support/HeadlessWorld.h"

namespace ui_test_support {

// A headless engine with a window manager over object templates built by the test: a scope that
// holds the template provider, recording analytics, a localisation table and the screen (1080 x 1920
// at 320 dpi), and the manager's object with its canvas and raycaster.
class UiWorld {
public:
    using Extra = std::function<void(engine::ContainerBuilder&)>;
    explicit UiWorld(std::map<std::string, std::string, std::less<>> texts = {}, const Extra& extra = {});
    ~UiWorld();

    testing_support::HeadlessWorld& World() { return _world; }
    engine::Container& Scope() { return *_scope; }
    game::UiWindowsManager& Manager() { return *_manager; }
    game::test::TemplateProvider& Templates() { return _templates; }
    meta_test_support::FakeAnalyticsProvider& Analytics() { return _analytics; }
    game::test::FakeLocalizationManager& Localization() { return _localization; }
    engine::Screen& Screen();

    // A template named `name`: a root with a rect transform filling its parent, built on by `build`.
    engine::SceneObject& AddTemplate(const std::string& name,
                                     const std::function<void(engine::SceneObject&)>& build = {});
    // A template whose root carries a TW, set up by `build`.
    template <class TW>
    void AddWindowTemplate(const std::string& name, const std::function<void(TW&)>& build = {}) {
        AddTemplate(name, [&build](engine::SceneObject& root) {
            TW& window = root.AddComponent<TW>();
            if (build) build(window);
        });
    }
    // A child of `parent` with a rect transform of `size`.
    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name,
                                      engine::Vector2 size = {100, 100});

    void Frames(int count = 1) { _world.Frames(count); }
    void Seconds(double seconds) { _world.Seconds(seconds); }

    // The names the "WindowOpened" events reported, in order.
    std::vector<std::string> OpenedWindows() const;

private:
    testing_support::HeadlessWorld _world;
    game::test::TemplateProvider _templates;
    meta_test_support::FakeAnalyticsProvider _analytics;
    game::test::FakeLocalizationManager _localization;
    std::unique_ptr<engine::Container> _scope;
    game::UiWindowsManager* _manager = nullptr;
};

}  // namespace ui_test_support
