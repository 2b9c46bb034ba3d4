/*
 * Declares a button component that gets its window manager and overview state through Inject and
 * its scene references through Visit. Start wires the click, and Update polls the state for the
 * badge.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

class LeaderboardOverviewState;
class UiWindowsManager;

// The home screen's entry to the leaderboard overview; its badge shows until the overview was opened
// once.
class LeaderboardOverviewButton : public engine::Component,
                                  public engine::Injectable<LeaderboardOverviewButton> {
public:
    static constexpr std::string_view TypeName = "LeaderboardOverviewButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;

    // Both pointers may be null: a click then does nothing, and the badge is hidden.
    void Inject(UiWindowsManager* uiWindowsManager = nullptr,
                LeaderboardOverviewState* overviewState = nullptr);
    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
    }

private:
    UiWindowsManager* _uiWindowsManager = nullptr;
    // Not owned; this class only reads its flag.
    LeaderboardOverviewState* _overviewState = nullptr;
};

}  // namespace game
