#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

class DropSpawnController;
class Enemy;
class IDefinitionsProvider;
class IPlayer;
class IdleLevelDataHolder;
class ResourceScalingModule;

struct BossDefeatedWindowParams {
    const Enemy* Boss = nullptr;
};

// The banner over a boss that has just died: what it is worth in the run's main resource and in battle
// experience. The battle camera opens it on the dead boss and closes it when it has turned back.
class BossDefeatedWindow : public engine::Component,
                           public IUiWindow<BossDefeatedWindow, BossDefeatedWindowParams>,
                           public engine::Injectable<BossDefeatedWindow> {
public:
    static constexpr std::string_view TypeName = "BossDefeatedWindow";

    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Text> _epxText;
    engine::Ref<engine::Image> _resourceIcon;

    // The drops' controller is optional: the banner reads the boss's rewards from its stage row.
    void Inject(DropSpawnController* dropSpawnController, ResourceScalingModule& scalingModule,
                IdleLevelDataHolder& idleLevelDataHolder, IDefinitionsProvider& definitionsProvider,
                IPlayer& player);

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(BossDefeatedWindowParams parameters) override;
    void Close();

    // The scaled main-resource reward and the experience reward with the player's modifier, rounded down.
    std::int64_t ResourceReward(std::int32_t coin);
    std::int64_t ExperienceReward(std::int32_t exp);

    template <class V>
    void Visit(V& v) {
        v("_coinsText", _coinsText);
        v("_epxText", _epxText);
        v("_resourceIcon", _resourceIcon);
    }

private:
    DropSpawnController* _dropSpawnController = nullptr;
    ResourceScalingModule* _scalingModule = nullptr;
    IdleLevelDataHolder* _idleLevelDataHolder = nullptr;
    IDefinitionsProvider* _definitionsProvider = nullptr;
    IPlayer* _player = nullptr;
};

}  // namespace game
