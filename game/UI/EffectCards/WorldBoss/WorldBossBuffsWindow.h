#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindowParameters.h"

namespace game {

class ILocalizationManager;

// The world boss's buff choice in its plainest form: the sets one after another, a button per card of
// the shown set, and the picked card of each set, in set order, as its result.
class WorldBossBuffsWindow : public engine::Component,
                             public engine::Injectable<WorldBossBuffsWindow>,
                             public IUiWindow<WorldBossBuffsWindow, WorldBossBuffsWindowParameters> {
public:
    static constexpr std::string_view TypeName = "WorldBossBuffsWindow";

    // One button and label per card of a set.
    std::vector<engine::Ref<engine::Button>> _cardButtons;
    std::vector<engine::Ref<engine::Text>> _cardNames;

    void Inject(ILocalizationManager& localizationManager);
    void Awake() override;
    engine::Component& WindowComponent() override { return *this; }

    void SetParameters(WorldBossBuffsWindowParameters parameters) override;
    // The picked cards; cancelled by `token` or the choice's own token.
    engine::Task<std::vector<const EffectCardData*>> GetSelectedBuffs(engine::CancellationToken token);
    // Picks the card at `index` of the shown set.
    void Pick(std::size_t index);
    std::size_t ShownSet() const { return _selectedBuffs.size(); }

    template <class V>
    void Visit(V& v) {
        v("_cardButtons", _cardButtons);
        v("_cardNames", _cardNames);
    }

private:
    void ShowSet();

    ILocalizationManager* _localizationManager = nullptr;
    std::optional<engine::TaskCompletionSource<std::vector<const EffectCardData*>>> _buffSelectionTask;
    std::vector<const EffectCardData*> _selectedBuffs;
    std::vector<std::vector<const EffectCardData*>> _cardSets;
    engine::CancellationToken _token;
};

}  // namespace game
