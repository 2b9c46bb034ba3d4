/*
 * Carries out the console's commands on the modules that the current scope can supply. Resolve is
 * used where a command cannot go on without a module, TryResolve where its absence has an answer
 * of its own: an exception, a logged error or no effect. The immortality, maximum damage and
 * reroll switches live in BattleRunData, not in the service, so a service made later for the same
 * run record still sees them. Gifts of resources, parts and pets go through GameResourcesModule.
 * Work that outlasts its command runs on the token of _lifetime, which Dispose cancels.
 */
#include "game/Cheats/CheatService.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di_scene/ContainerScope.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IExperienceController.h"
#include "game/Battle/RunRecord/ViewersController.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/ChallengeModes/ChallengeModesModule.h"
#include "game/Progress/ChallengeModes/IChallengeStatisticModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryExperienceController.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Loading/ILevelLoading.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Levels/Loading/LevelModeExtensions.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/Tutorial/TutorialController.h"
#include "game/Services/Advertisement/AdvertisementProvider.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

namespace game {

namespace {
// The source given for wallet changes, skin copies and the damage of SetHealth, so they can be
// told apart from earned ones.
constexpr std::string_view kCheatSource = "cheat";
constexpr float kMaxTimeScale = 5;
// Skipping marks this many tutorials done at a step past any tutorial's last.
constexpr std::int32_t kSkippedTutorials = 10;
// One step serves all ten tutorials, so their real step counts need not be known here.
constexpr std::int32_t kSkippedStep = 99;
}  // namespace

// Outside a battle there is no run record, and nothing is started. The task is not awaited, since
// a constructor cannot wait a frame; _lifetime is already built when the body runs, so its token
// can be used.
CheatService::CheatService(engine::Container& resolver) : _resolver(resolver) {
    const BattleRunData* data = RunData();
    if (data && data->CheatImmortal) ReapplyImmortality(_lifetime.Token()).Forget();
}

engine::Task<void> CheatService::ReapplyImmortality(engine::CancellationToken token) {
    // The player of the new battle is set up within its first frame.
    const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
    // The wait reports cancellation as a result instead of throwing. If the service was disposed
    // within that frame, the player is left alone.
    if (!waited) co_return;
    // Goes through the normal command, which also writes the flag back to the run record with the
    // value it already has.
    SetImmortal(true);
}

std::optional<std::string_view> CheatService::ResourceId(CheatRes resource) {
    // There is no default case: a value cast from outside the enumeration falls through to the
    // last return and gets no id, like ArtifactsExperience.
    switch (resource) {
        case CheatRes::Coins:
            return "Coins_Res";
        case CheatRes::Crystals:
            return "Crystals_Res";
        case CheatRes::SkipTicket:
            return "TicketSkip_Res";
        case CheatRes::BossTicket:
            return "TicketBoss_Res";
        case CheatRes::GoldRushTicket:
            return "TicketGold_Res";
        case CheatRes::CollabTicket:
            return "TicketCollabMode_Res";
        case CheatRes::LabTicket:
            return "TicketLabMode_Res";
        case CheatRes::WorldBossTicket:
            return "TicketWorldBoss_Res";
        case CheatRes::Followers:
            return "Followers_Res";
        case CheatRes::TreeProgressionRes:
            return "TreeProgressionCoins_Res";
        case CheatRes::Prism:
            return "Prism_Res";
        case CheatRes::RouletteCurrency:
            return "Roulette_Res";
        case CheatRes::RaffleCurrency:
            return "Raffle_Res";
        case CheatRes::ArtifactsEssence:
            return "Artifacts_Essence_Res";
        case CheatRes::ArtifactsRoulette:
            return "ArtifactsRouletteResource";
        case CheatRes::ArtifactsSandsOfTime:
            return "Artifacts_SandsOfTime_Res";
        case CheatRes::ArtifactsExperience:
            // Has no wallet id, which AddResource turns into an exception before it touches the
            // wallet.
            return std::nullopt;
        case CheatRes::Coffee:
            return "Coffee_Res";
        case CheatRes::PetSkinSummon:
            return "PetSkinSummonResource";
    }
    return std::nullopt;
}

void CheatService::Fail(std::string_view command) {
    throw engine::NotImplementedException("The developer console's " + std::string(command) +
                                          " is not built in");
}

// Looked up on each call and not cached; null means that the scope has no run record, which the
// callers treat as all switches off.
BattleRunData* CheatService::RunData() const {
    return _resolver.TryResolve<BattleRunData>();
}

// The cast of a null player gives null, so a missing player, a player that is no Unit and a unit
// without health all end in the same exception.
Health& CheatService::PlayerHealth() const {
    IPlayer* player = _resolver.TryResolve<IPlayer>();
    Unit* unit = dynamic_cast<Unit*>(player);
    Health* health = unit ? unit->Health() : nullptr;
    if (!health) throw engine::InvalidOperationException("No battle player with a health to change");
    return *health;
}

// Reads the run record, not the player's health, so it can already be true in the frame before
// ReapplyImmortality has reached the new player.
bool CheatService::IsImmortal() const {
    const BattleRunData* data = RunData();
    return data && data->CheatImmortal;
}

bool CheatService::MaxDamageEnabled() const {
    const BattleRunData* data = RunData();
    return data && data->CheatMaxDamage;
}

bool CheatService::InfinityRerollEnabled() const {
    const BattleRunData* data = RunData();
    return data && data->CheatInfinityReroll;
}

// Falls back to English where the scope has no settings module, whereas ChangeLanguage needs the
// module.
LanguageType CheatService::Language() const {
    const GameSettingsModule* settings = _resolver.TryResolve<GameSettingsModule>();
    return settings ? settings->Language() : LanguageType::en;
}

void CheatService::ChangeLanguage(LanguageType language) {
    _resolver.Resolve<GameSettingsModule>().SetLanguage(language, true);
}

void CheatService::SetImmortal(bool value) {
    // Comes first because PlayerHealth throws without a player; the run record then keeps its old
    // value and does not claim an immortality that was never applied.
    PlayerHealth().CanIgnoreDamage = value;
    if (BattleRunData* data = RunData()) data->CheatImmortal = value;
}

// Player and booster are both checked before anything changes, so a failed call leaves the effects
// and the run record as they were.
void CheatService::EnableMaxDamage(bool value) {
    Unit* player = dynamic_cast<Unit*>(_resolver.TryResolve<IPlayer>());
    if (!player) throw engine::InvalidOperationException("No battle player to give the maximum damage");
    const IdleParamsConfig* params = _resolver.TryResolve<IdleParamsConfig>();
    const BoosterEffectData* booster = params ? params->CheatDamage.Get() : nullptr;
    if (!booster)
        throw engine::InvalidOperationException(std::string(IdleParamsConfig::TypeName) +
                                                " has no CheatDamage booster for the maximum damage");
    if (value) {
        player->AddEffect(booster, 1, EquipType::None);
    } else {
        // Removal goes by the booster itself, so this must be the same configuration entry that
        // was added when the switch was turned on.
        player->RemoveEffect(booster);
    }
    if (BattleRunData* data = RunData()) data->CheatMaxDamage = value;
}

// Only sets the flag in the run record; without a record the call has no effect and throws
// nothing.
void CheatService::EnableInfinityReroll(bool value) {
    if (BattleRunData* data = RunData()) data->CheatInfinityReroll = value;
}

void CheatService::SetHealth(float targetHealth) {
    Health& health = PlayerHealth();
    // Turns the percentage into health points: with a maximum of 200, 25 gives 50, and 150 is
    // clamped to 100 percent and gives 200.
    const float target = std::clamp(targetHealth, 0.0f, 100.0f) / 100.0f * health.MaxValue();
    const float current = health.Value();
    if (target >= current) {
        // Already there: no heal, which a dead player would refuse with a warning.
        if (target > current) health.SetHeal(target - current, false);
        return;
    }
    // Positive here, as the target lies below the current health: from 120 down to 50 it is a hit
    // of 70.
    const float damage = current - target;
    // PlayerHealth has already thrown if there was no such unit, so the player is found here. It
    // is passed as both sides of the hit.
    Unit* player = dynamic_cast<Unit*>(_resolver.TryResolve<IPlayer>());
    health.SetDamage(DamageParams(damage, damage, false, DamageType::Weapon, kCheatSource, kCheatSource,
                                  player, player, nullptr, EquipType::None));
}

void CheatService::AddExp(int exp) {
    _resolver.Resolve<IExperienceController>().AddExpDirectly(static_cast<float>(exp), false);
}

// The one battle command here that answers a missing battle with a log line and a normal return
// instead of an exception.
void CheatService::AddViewers(int amount) {
    ViewersController* viewers = _resolver.TryResolve<ViewersController>();
    if (!viewers) {
        engine::Log::Error("viewersController is null");
        return;
    }
    viewers->AddViewers(static_cast<float>(amount));
}

void CheatService::MoveToWave(int wave) {
    // Checked before any module is touched, because everything below works with `wave - 1` and
    // expects an index from 0.
    if (wave < 1)
        throw engine::ArgumentOutOfRangeException("The developer console's wave counts from 1; got " +
                                                  std::to_string(wave));
    auto& levelData = _resolver.Resolve<IdleLevelDataHolder>();
    const LevelMode mode = levelData.Mode;
    // The mode to load, which can differ from the mode of the current run: PetShowcase and None
    // lead to a Main run.
    LevelMode loaded = LevelMode::Main;
    switch (mode) {
        case LevelMode::Hard:
            loaded = LevelMode::Hard;
            break;
        case LevelMode::Main:
        case LevelMode::PetShowcase:
        case LevelMode::None:
            break;
        default:
            // Thrown before the statistics are written, so a refused mode leaves no trace in the
            // player's progress.
            throw engine::NotImplementedException("The developer console cannot move a " +
                                                  std::string(engine::EnumToString(mode)) + " run to a wave");
    }
    auto& statistics = _resolver.Resolve<LevelPassStatisticModule>();
    // The statistics count waves from 0, so the console's wave 1 is recorded as 0.
    statistics.OnWaveStart(mode, wave - 1);
    if (const IdleChapterConfig* chapters = levelData.ChapterConfig) {
        std::int32_t waves = 0;
        for (const IdleChapterData& chapter : chapters->AllChapters()) {
            waves += chapter.WavesCount();
            // Stops at the chapter that contains the wave, which must not count as won. With
            // chapters of 10 waves, wave 10 stops at the first chapter (10 >= 10) and wins none;
            // wave 11 wins the first and stops at the second (20 >= 11).
            if (waves >= wave) break;
            statistics.OnLevelWin(chapter.GetLevelName(), 0, true);
        }
    }
    // Comes last, once the progress is recorded; it takes the same index from 0 as OnWaveStart.
    _resolver.Resolve<ILevelLoading>().LoadCore(loaded, wave - 1);
}

void CheatService::SkipTutorials() {
    auto& tutorials = _resolver.Resolve<TutorialController>();
    for (std::int32_t tutorNumber = 1; tutorNumber <= kSkippedTutorials; ++tutorNumber)
        tutorials.SetCompleted(tutorNumber, kSkippedStep, false);
}

void CheatService::AddResource(CheatRes resource, int amount) {
    const std::optional<std::string_view> id = ResourceId(resource);
    // Must precede the use of `*id` below, as reading an empty optional is undefined.
    if (!id) throw engine::ArgumentOutOfRangeException("resource");
    auto& wallet = _resolver.Resolve<GameResourcesModule>();
    if (amount >= 1) {
        wallet.Add(*id, amount, Grade::Common, kCheatSource, true, false);
        return;
    }
    // Widened to 64 bits before the sign is turned, since the lowest int has no positive
    // counterpart in 32 bits. With a balance of 20, an amount of -30 spends 20 and an amount of 0
    // spends 0.
    const std::int64_t spend = std::min<std::int64_t>(-static_cast<std::int64_t>(amount), wallet.Count(*id));
    wallet.TrySpend(*id, spend, kCheatSource, false);
}

void CheatService::AddPart(std::string_view id, PartTier tier, int stars, RarityType rarity, int level) {
    const auto& group = _resolver.Resolve<IDefinitionsProvider>().Get<PartTiersGroup>(id);
    std::shared_ptr<IInventoryData> part = _resolver.Resolve<PartsModule>().ToUnStackableInventoryData(
        group, tier, stars, rarity, std::map<RarityType, std::string>(), false);
    // The catalog logged a group without a preset of that tier and stars.
    if (!part) return;
    // The console's level counts from 1 and the module's from 0, so level 1 becomes 0. This must
    // happen before the next line, which moves `part` away.
    _resolver.Resolve<PartsUpgradeModule>().SetLevel(*part, level - 1);
    _resolver.Resolve<GameResourcesModule>().Add(std::move(part), kCheatSource);
}

void CheatService::GivePet(std::string_view petId) {
    const auto& pet = _resolver.Resolve<IDefinitionsProvider>().Get<PetConfig>(petId);
    std::shared_ptr<IInventoryData> copy = pet.ToUnStackableInventoryData(Grade::Common, _resolver);
    // Passes a second shared pointer, not a move: `copy` is still needed for the reward window,
    // which shows the very object that went into the wallet.
    _resolver.Resolve<GameResourcesModule>().Add(copy, kCheatSource);
    RewardWindowHelper* rewards = _resolver.TryResolve<RewardWindowHelper>();
    // The pet is already in the wallet, so a scene without reward windows only loses the display.
    if (!rewards) return;
    ResourceData shown(
        &pet, 1, false,
        std::make_shared<UnStackableGameResourceItem>(engine::Guid::NewGuid(), std::move(copy)));
    ShowReward(std::move(shown), *rewards, _lifetime.Token()).Forget();
}

// Unlike AddPart and GivePet, this does not look up the id itself; the skins module receives it as
// text together with the count.
void CheatService::AddPetSkin(std::string_view skinId, int count) {
    auto* skins = _resolver.TryResolve<PetSkinsModule>();
    if (!skins) throw engine::InvalidOperationException("There is no pet skins module to add a skin to");
    std::optional<RewardWrapper> compensation;
    skins->AddSkinCopy(skinId, kCheatSource, compensation, count);
}

// `shown` is a by-value parameter and so lives in the coroutine's frame after GivePet has
// returned. `rewards` is only a reference: the helper has to outlive the window or the token has
// to be cancelled first.
engine::Task<void> CheatService::ShowReward(ResourceData shown, RewardWindowHelper& rewards,
                                            engine::CancellationToken token) {
    co_await rewards.DisplayReward(shown, true, true, token);
}

void CheatService::SpeedUpOrSlowDownGame(float value) {
    // Works from the current scale, so calls add up: 1 with 0.5 gives 1.5, 4.5 with 1 stops at 5,
    // and 1 with -2 stops at 0, a halted game. Passing 0 does not mean "no change" but goes back
    // to 1, also from a halt.
    const float scale =
        value == 0 ? 1.0f
                   : std::clamp(static_cast<float>(engine::Time::TimeScale()) + value, 0.0f, kMaxTimeScale);
    engine::Time::SetTimeScale(scale);
    // Writes the clamped result, not the requested step, so the console shows the speed actually
    // set.
    if (auto* variables = _resolver.TryResolve<CheatsVariables>()) variables->TimeScale.SetValue(scale);
}

void CheatService::UnlockCustomizationItems() {
    _resolver.Resolve<CustomizationModule>().UnlockAll();
}

void CheatService::OpenMediationDebugger() {
    const AdvertisementProvider* provider = _resolver.TryResolve<AdvertisementProvider>();
    if (!provider || !provider->Initialised()) engine::Log::Error("Advertisement provider not initialised");
}

void CheatService::OpenAllChallengeLevels() {
    IChallengeStatisticModule* statistics = _resolver.TryResolve<IChallengeStatisticModule>();
    const ChallengeModesModule* modes = _resolver.TryResolve<ChallengeModesModule>();
    // Both are needed: one module knows how many levels a mode has, the other records them as
    // passed.
    if (!statistics || !modes)
        throw engine::InvalidOperationException("No challenge statistics to open the challenge levels in");
    // Walks the enumeration itself, so a new mode that counts as a challenge is picked up without
    // a change here.
    for (const LevelMode mode : engine::EnumValues<LevelMode>()) {
        if (!LevelModeExtensions::IsChallenge(mode)) continue;
        // -1: the mode's chapters are no numbered list of levels.
        const std::int32_t levels = modes->GetChallengeMaxLevel(mode);
        if (levels >= 0) statistics->CheatOpenLevels(mode, levels);
    }
}

void CheatService::SetGolderUpgradeLevel(int lvl) {
    IGoldenUpgradeModule* goldenUpgrade = _resolver.TryResolve<IGoldenUpgradeModule>();
    if (!goldenUpgrade) throw engine::InvalidOperationException("No golden upgrade to set the level of");
    goldenUpgrade->CheatLvl(lvl);
}

void CheatService::SuppressPopups(bool value) {
    if (UiWindowPopUpsHelper* popUps = _resolver.TryResolve<UiWindowPopUpsHelper>()) popUps->CheatLock(value);
}

void CheatService::AddPartCombatMasteryExperience(std::string_view partGroupId, float experience) {
    ICombatMasteryExperienceController* mastery = _resolver.TryResolve<ICombatMasteryExperienceController>();
    if (!mastery) throw engine::InvalidOperationException("No combat mastery to add experience to");
    // The type of the scope decides which call is made. In a battle `partGroupId` is ignored and
    // only the amount is passed on.
    if (dynamic_cast<IBattleScope*>(_resolver.Scope()) != nullptr) {
        mastery->CheatExperience(experience);
    } else {
        mastery->CheatExperienceToPart(partGroupId, experience);
    }
}

}  // namespace game
