/*
 * Registers the gym's badge services for the meta scene and the component types its page, cards
 * and tab button are made of.
 */
#include "game/UI/Gym/GymInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Gym/Features/ArtifactsGymFeature.h"
#include "game/UI/Gym/Features/ArtifactsGymPoi.h"
#include "game/UI/Gym/Features/CombatMasteryGymFeature.h"
#include "game/UI/Gym/Features/GoldenUpgradeGymFeature.h"
#include "game/UI/Gym/Features/TreeProgressionGymFeature.h"
#include "game/UI/Gym/Features/TreeProgressionGymPoi.h"
#include "game/UI/Gym/GymButton.h"
#include "game/UI/Gym/GymElementView.h"
#include "game/UI/Gym/GymPoiHelper.h"
#include "game/UI/Gym/GymQuoteGenerator.h"
#include "game/UI/Gym/GymWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void GymInstaller::InstallGym(const FeatureRows& rows) {
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // GymPoiHelper receives its sources as a list of IGymFeaturePoi, so a source has to be
        // registered under that interface to count. A feature with no source there simply has no
        // badge.
        builder.Register<ArtifactsGymPoi>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        // Registered as itself for the button and the cards, and under its interfaces for its
        // Start and Dispose.
        builder.Register<GymPoiHelper>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
        // Known by the interface alone, so TreeProgressionGymPoi cannot be asked for by its own
        // type.
        builder.Register<TreeProgressionGymPoi>(engine::Lifespan::Scoped).As<IGymFeaturePoi>();
    });
}

void GymInstaller::RegisterGymTypes(FeatureTypes& types) {
    types.Component<GymWindow>();
    types.Component<GymElementView>();
    types.Component<GymQuoteGenerator>();
    types.Component<GymButton>();
    types.Component<GoldenUpgradeGymFeature>();
    types.Component<TreeProgressionGymFeature>();
    types.Component<ArtifactsGymFeature>();
    types.Component<CombatMasteryGymFeature>();
}

}  // namespace game
