#include "game/Battle/Player/PlayersInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/ComponentRegistration.h"
#include "game/Battle/Player/ChairView.h"
#include "game/Battle/Player/Character/Character.h"
#include "game/Battle/Player/Character/PlayerCharacterAnimator.h"
#include "game/Battle/Player/EnemyFinder.h"
#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Player/PlayerCore.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Battle/Player/RangeVisualizer.h"
#include "game/Battle/Player/TargetVisualizer.h"
#include "game/Battle/Player/TiltCompensator.h"
#include "game/Battle/Units/LazyPlayer.h"
#include "game/Battle/Units/PlayerEvents.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Data/Skins/PlayerCharacterConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// The player's holder is built with no owner; the player character binds it when it is set up.
void RegisterPlayerHolder(engine::ContainerBuilder& builder) {
    builder.Register<PlayerBoosterEffectsHolder>(engine::Lifespan::Singleton).AsSelf();
}

}  // namespace

void PlayersInstaller::InstallPlayers(const FeatureRows& rows) {
    // The stat texts and values the HUD, the auto player and the analytics read of the player.
    rows.CommonScoped([](engine::ContainerBuilder& builder) {
        builder.Register<IdleStatUtil>(engine::Lifespan::Scoped).AsSelf();
    });
    rows.MetaScene(&RegisterPlayerHolder);
    // The player's effects last the whole run, across its chapter scenes.
    rows.BattleRun(&RegisterPlayerHolder);
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        engine::RegisterComponentInHierarchy<PlayerMeta>(builder).AsSelf().As<IPlayer>();
        builder.Register<LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
        // The energy check of the inventory screens, against the meta player's effects.
        builder.Register<EquipmentEnergy>(engine::Lifespan::Scoped).AsSelf();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        engine::RegisterComponentInHierarchy<PlayerCore>(builder).AsSelf().As<IPlayer>();
        builder.Register<LazyPlayer>(engine::Lifespan::Scoped).AsSelf();
        // Beside the scene's unit registry it searches.
        builder.Register<EnemyFinder>(engine::Lifespan::Scoped).AsSelf();
    });
}

void PlayersInstaller::RegisterPlayersTypes(FeatureTypes& types) {
    types.Component<RangeVisualizer>();
    types.Component<TargetVisualizer>();
    types.Message<WeaponTakenEvent>();
    types.Message<PlayerStartDeathEvent>();
    types.Message<FeatureChangeEvent>();
    types.Message<SetupGamepadEvent>();
    types.Message<PushbackUsedEvent>();
    types.Component<PlayerCore>();
    types.Component<PlayerMeta>();
    types.Component<TiltCompensator>();
    types.Component<ChairView>();
    types.Component<ChairSlotView>();
    types.Component<Character>();
    types.Component<CharacterAnimator>();
    types.Component<PlayerCharacterAnimator>();
    types.Component<CharacterSoundPlayer>();
    types.Record<DefaultPlayerData>();
    types.Record<PlayerCharacterConfig>();
    types.Record<BodyPartDataConfig>();
    types.Record<WeaponPartDataConfig>();
    types.Record<AttachBoosterActiveSkillData>();
    types.Record<IdleParamsConfig>();
}

}  // namespace game
