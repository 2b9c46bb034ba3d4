/*
 * Shows a list of rewards in a grid and closes on one button. The rewards travel by value in the
 * window data; SetParameters keeps them and fills the grid, and the show animation then plays on
 * that same grid.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"
#include "game/UI/Framework/Idle/SimpleGrid.h"

namespace game {

// Declared ahead because the data names the window as a template argument, while the window's base
// needs the data type in turn.
class AllRewardsWindow;

// Rewards shown together.
struct AllRewardsWindowData : FadeWindowData<AllRewardsWindow, AllRewardsWindowData> {
    AllRewardsWindowData(bool fadeInOnShow, bool fadeOutOnHide, std::vector<ResourceData> rewards)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), Rewards(std::move(rewards)) {}

    std::vector<ResourceData> Rewards;
};

// The grid of rewards with a collect-all button; its show animation is the grid popping its cells in
// with a sound.
class AllRewardsWindow : public FadeWindowBase<AllRewardsWindow, AllRewardsWindowData>,
                         public INoWindowsWhileThisActive {
public:
    static constexpr std::string_view TypeName = "AllRewardsWindow";

    engine::Ref<engine::Button> _collectAllButton;
    engine::Ref<SimpleGrid> _grid;
    std::string _appearSound;

    void SetParameters(AllRewardsWindowData parameters) override {
        // The base is served first, while the parameters still hold their rewards; the next line
        // moves them out.
        FadeWindowBase::SetParameters(parameters);
        _rewards = std::move(parameters.Rewards);
        // Filled from the member, since the list in the parameters has been moved from by now.
        if (SimpleGrid* grid = _grid.Get()) grid->SetupResources(_rewards);
    }
    // What the grid shows, in order.
    const std::vector<ResourceData>& Rewards() const { return _rewards; }
    engine::Tween GetShowAnimation() override {
        SimpleGrid* grid = _grid.Get();
        // Without a grid the window gets a default tween in place of the animation.
        return grid ? grid->AnimateRewards(_appearSound) : engine::Tween();
    }
    void OnLanguageChanged(const LocalizationChanged&) override {}
    void Start() override {
        // The click only hides the window and does not wait for the hiding to end; nothing is
        // granted here.
        if (engine::Button* button = _collectAllButton.Get())
            button->OnClick().AddListener([this] { Hide().Forget(); }).AddTo(DestroyCancellationToken());
    }

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_collectAllButton", _collectAllButton);
        v("_grid", _grid);
        v("_appearSound", _appearSound);
    }

private:
    std::vector<ResourceData> _rewards;
};

}  // namespace game
