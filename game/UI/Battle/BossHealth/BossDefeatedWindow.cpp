/*
 * Fills a banner with what a dead boss is worth, then destroys it on request. SetParameters picks
 * the icon of the level mode's main resource, reads the boss's base rewards and passes them
 * through the two reward methods before they become text. Inject has to come first: without its
 * objects the rewards stay unscaled and the icon is left alone.
 */
#include "game/UI/Battle/BossHealth/BossDefeatedWindow.h"

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Battle/Drops/DropSpawnController.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/GameResources/ResourceScaling/ResourceScalingModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"

namespace game {

void BossDefeatedWindow::Inject(DropSpawnController* dropSpawnController,
                                ResourceScalingModule& scalingModule,
                                IdleLevelDataHolder& idleLevelDataHolder,
                                IDefinitionsProvider& definitionsProvider, IPlayer& player) {
    // Addresses alone are stored, so the injected objects must outlive their use by the window.
    _dropSpawnController = dropSpawnController;
    _scalingModule = &scalingModule;
    _idleLevelDataHolder = &idleLevelDataHolder;
    _definitionsProvider = &definitionsProvider;
    _player = &player;
}

std::int64_t BossDefeatedWindow::ResourceReward(std::int32_t coin) {
    std::int64_t count = coin;
    if (_scalingModule && _idleLevelDataHolder && _definitionsProvider) {
        const GameResourceBase& resource =
            LevelModeExtensions::GetMainResource(_idleLevelDataHolder->Mode, *_definitionsProvider);
        // The scaled amount comes back through count, which is why the call stands as a statement
        // and count is returned below.
        _scalingModule->ApplyScaling(&resource, count, true);
    }
    return count;
}

std::int64_t BossDefeatedWindow::ExperienceReward(std::int32_t exp) {
    const float modifier = _player ? _player->Parameters().ExpModifier() : 1.0f;
    // In single precision, as the modifier is kept.
    const float amount = static_cast<float>(exp) * modifier;
    // With exp 15 and a modifier of 1.5 the product is 22.5 and the banner shows 22. Without a
    // player the modifier is 1.
    return static_cast<std::int64_t>(std::floor(amount));
}

void BossDefeatedWindow::SetParameters(BossDefeatedWindowParams parameters) {
    if (_idleLevelDataHolder && _definitionsProvider) {
        if (engine::Image* icon = _resourceIcon.Get())
            icon->SetSprite(
                LevelModeExtensions::GetMainResource(_idleLevelDataHolder->Mode, *_definitionsProvider)
                    .Icon());
    }
    // The rewards of the boss's stage row, as its drops give them.
    const DropSource source = parameters.Boss ? DropSource::Of(*parameters.Boss) : DropSource{};
    // With no boss given, the source is a default DropSource and its values go through the same
    // calls.
    if (engine::Text* text = _coinsText.Get()) text->SetText(std::to_string(ResourceReward(source.coin)));
    if (engine::Text* text = _epxText.Get()) text->SetText(std::to_string(ExperienceReward(source.exp)));
}

void BossDefeatedWindow::Close() {
    engine::Destroy(GetObject());
}

}  // namespace game
