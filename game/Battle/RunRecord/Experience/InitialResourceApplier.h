#pragma once

#include <string_view>

#include "engine/di/TypeList.h"

namespace game {

class IBattleResourceController;
class IDefinitionsProvider;
class IdleExperienceController;
class IdleLevelDataHolder;
class LazyPlayer;

// Gives a battle the resources its run starts with, once: the experience to the run, the coins to the
// battle's intake. One per battle scene.
class InitialResourceApplier {
public:
    using Dependencies = engine::TypeList<IdleLevelDataHolder&, IdleExperienceController&,
                                          IBattleResourceController&, IDefinitionsProvider&, LazyPlayer&>;

    InitialResourceApplier(IdleLevelDataHolder& levelDataHolder, IdleExperienceController& experience,
                           IBattleResourceController& battleResources, IDefinitionsProvider& definitions,
                           LazyPlayer& player);

    // Set once the values were given; the start-of-battle pop-up reads and clears it.
    bool InitialResourcesApplied = false;

    // Gives the held experience and coins (followers are held but not given) and clears the held
    // values; nothing when every value is below 1.
    void ApplyInitialResources(std::string_view source);

private:
    IdleLevelDataHolder& _levelDataHolder;
    IdleExperienceController& _experience;
    IBattleResourceController& _battleResources;
    IDefinitionsProvider& _definitions;
    LazyPlayer& _player;
};

}  // namespace game
