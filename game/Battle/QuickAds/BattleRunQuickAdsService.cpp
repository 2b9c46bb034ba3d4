/*
 * Turns wave events into quick-ad offers and claimed offers into rewards. On a wave, the config
 * entries are tried in order until one passes its checks and yields an offer, which is published
 * for display. A claim comes back through GrantResources or GrantPet, which hand out the reward,
 * raise the run and day counters and publish the claim. Those counters feed back into the choice
 * on later waves. Pet spawns wait on a cancellable delay, which Dispose ends together with the
 * wave subscription.
 */
#include "game/Battle/QuickAds/BattleRunQuickAdsService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/random/RandomGenerator.h"
#include "game/Battle/QuickAds/QuickAdsService.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Battle/RunRecord/Experience/IdleExperienceController.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdResourceVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

constexpr std::string_view QuickAdSource = "quickAd";

bool IsProgressionMode(LevelMode mode) {
    return mode == LevelMode::Main || mode == LevelMode::Hard;
}

// Crystals, experience and coins are offered in whole tens, cut towards zero.
float CutToTens(float amount) {
    return std::trunc(amount / 10.0f) * 10.0f;
}

}  // namespace

BattleRunQuickAdsService::BattleRunQuickAdsService(
    QuickAdsService& quickAdsService, engine::ISubscriber<NewWaveEvent>& newWave,
    const QuickAdsConfig& config, engine::IPublisher<ShowQuickAdEvent>& showAdPub,
    IdleExperienceController& experienceController, IdleLevelDataHolder& levelDataHolder,
    engine::IPublisher<QuickAdClaimedEvent>& claimPub, IBattleResourceController& battleResourceController,
    ILocksResolver& locksResolver, PetController* petController, PetSkinsModule* petSkinsModule,
    engine::IPublisher<RequestSpawnTemporaryPetEvent>& spawnTemporaryPetPub, BattleRunData& battleRunData)
    : _quickAdsService(quickAdsService),
      _config(config),
      _showAdPub(showAdPub),
      _experienceController(experienceController),
      _levelDataHolder(levelDataHolder),
      _claimPub(claimPub),
      _battleResourceController(battleResourceController),
      _locksResolver(locksResolver),
      _petController(petController),
      _petSkinsModule(petSkinsModule),
      _spawnTemporaryPetPub(spawnTemporaryPetPub),
      _battleRunData(battleRunData) {
    // In other modes there is no wave subscription, and the inactive flag also keeps GrantPet from
    // requesting a spawn.
    if (!IsProgressionMode(levelDataHolder.Mode)) return;
    _active = true;
    _subs.Add(newWave.Subscribe([this](const NewWaveEvent& wave) { OnNewWave(wave); }));
}

std::int32_t BattleRunQuickAdsService::Count() const {
    return _count;
}

std::shared_ptr<const QuickAdData> (*const BattleRunQuickAdsService::_newQuickAdData)(
    const QuickAdVariant&, std::optional<QuickAdPetData>, float, std::string, float,
    bool) = [](const QuickAdVariant& variant, std::optional<QuickAdPetData> petData, float value,
               std::string quickAdId, float duration, bool isDoubled) {
    auto data = std::make_shared<QuickAdData>();
    data->Variant = &variant;
    data->PetData = std::move(petData);
    data->Value = value;
    data->QuickAdId = std::move(quickAdId);
    data->Duration = duration;
    data->IsDoubled = isDoubled;
    return std::shared_ptr<const QuickAdData>(std::move(data));
};

BattleRunQuickAdsService::~BattleRunQuickAdsService() {
    Dispose();
}

// Cancelling stops a pet spawn that is still waiting out its delay. A pet claimed afterwards is
// still announced and counted, but not spawned.
void BattleRunQuickAdsService::Dispose() {
    _cancellationTokenSource.Cancel();
    _subs.Dispose();
    _active = false;
}

// The configured waves are 1-based while the index is 0-based. With a first wave of 3, a last wave
// of 9 and an interval of 3, the indices 2, 5 and 8 pass, and 11 is refused. A last wave below 1
// means no upper end. An interval of 0 means the first wave alone, and is handled before the
// remainder to avoid dividing by zero.
bool BattleRunQuickAdsService::IsCorrectWave(std::int32_t index, const QuickAdEntry& entry) {
    const std::int32_t first = entry.FirstAppearanceWave - 1;
    if (index < first) return false;
    if (entry.LastPossibleWave >= 1 && index >= entry.LastPossibleWave) return false;
    if (entry.WaveInterval == 0) return index == first;
    return (index - first) % entry.WaveInterval == 0;
}

// With weights 1, 3 and 6 and a roll of 3.5, the running sums are 1 and then 4, so the second
// variant is taken. The fallback to the last one covers a roll above the final sum.
const QuickAdVariant* BattleRunQuickAdsService::GetVariant(std::span<const QuickAdVariant* const> variants,
                                                           float roll) {
    float sum = 0;
    for (const QuickAdVariant* variant : variants) {
        sum += variant->Weight;
        if (sum >= roll) return variant;
    }
    return variants.empty() ? nullptr : variants.back();
}

void BattleRunQuickAdsService::OnNewWave(const NewWaveEvent& wave) {
    if (!_active || _battleRunData.QuickAdBattleData.IsAdShowing) return;
    const auto held = _variants.Hold();
    std::vector<const QuickAdVariant*>& variants = *held;
    for (const QuickAdEntry& entry : _config.QuickAds) {
        if (!_locksResolver.IsUnlocked(entry.Locks)) continue;
        if (!IsCorrectWave(wave.GlobalIdx, entry)) continue;
        // The run limit counts claims, since _adsPerRun grows when a reward is granted; an offer
        // that was shown but not claimed does not use it up.
        if (auto found = _adsPerRun.find(entry.Id);
            found != _adsPerRun.end() && found->second >= entry.LimitPerRun)
            continue;
        _quickAdsService.GetAvailableVariantsByDailyLimit(entry, variants);
        // From here on the list has at least one variant, which makes the dereference of
        // GetVariant's result below valid.
        if (variants.empty()) continue;
        if (engine::Random::Value() > entry.Probability) continue;
        float total = 0;
        for (const QuickAdVariant* variant : variants) total += variant->Weight;
        const QuickAdVariant* variant = GetVariant(variants, engine::Random::Range(0.0f, total));
        std::shared_ptr<const QuickAdData> data = TryBuild(entry, *variant, wave.GlobalIdx);
        // An offer with nothing to give is not made; a later entry may be.
        if (!data) continue;
        // Raised before publishing, so a listener that reads Count() while handling the event
        // finds this offer included.
        ++_count;
        _showAdPub.Publish(ShowQuickAdEvent{std::move(data)});
        return;
    }
}

// The variant's dynamic type decides what is prepared: a pet, an amount, or neither, in which case
// the value stays -1 and the offer is still made.
std::shared_ptr<const QuickAdData> BattleRunQuickAdsService::TryBuild(const QuickAdEntry& entry,
                                                                      const QuickAdVariant& variant,
                                                                      std::int32_t globalIdx) {
    std::optional<QuickAdPetData> petData;
    float value = -1;
    if (const auto* pet = dynamic_cast<const QuickAdPetVariant*>(&variant)) {
        petData = GetQuickAdPetData(*pet);
        if (!petData) return nullptr;
    } else if (const auto* resource = dynamic_cast<const QuickAdResourceVariant*>(&variant)) {
        value = GetResourceValue(*resource, globalIdx);
        // An ad for nothing is not offered (a chapter without starting coins, a run without experience
        // yet, an amount cut to tens below 10).
        if (value <= 0) return nullptr;
    }
    // This flag marks the offer alone. Whether a claim pays double is decided by the argument
    // passed to GrantResources.
    const bool isDoubled =
        variant.CanBeDoubled && engine::Random::Generator().NextFloat() < variant.MultiplyProbability;
    return _newQuickAdData(variant, std::move(petData), value, entry.Id, entry.Duration, isDoubled);
}

// For experience the variant's value is a factor on the run's total: 0.1 of 1234 gives 123.4, cut
// to 120. For coins it multiplies the chapter's starting coins. Other resources use the value as
// configured, without cutting to tens.
float BattleRunQuickAdsService::GetResourceValue(const QuickAdResourceVariant& variant,
                                                 std::int32_t globalIdx) const {
    const GameResourceBase* resource = variant.Resource.TryGet();
    if (dynamic_cast<const CrystalsResource*>(resource)) return CutToTens(variant.Value);
    if (dynamic_cast<const ExperienceResource*>(resource))
        return CutToTens(_experienceController.TotalExp() * variant.Value);
    if (dynamic_cast<const CoinsResource*>(resource))
        return CutToTens(variant.Value * GetCoinsValue(globalIdx));
    return variant.Value;
}

// Finds the chapter containing the wave by summing wave counts. With two chapters of 10 waves,
// index 9 falls in the first, while index 10 is not below 10 and goes on to the second. An index
// past the last chapter keeps that chapter's coins.
float BattleRunQuickAdsService::GetCoinsValue(std::int32_t globalIdx) const {
    if (!_levelDataHolder.ChapterConfig) return 0;
    std::int32_t waves = 0;
    std::int32_t coins = 0;
    for (const IdleChapterData& chapter : _levelDataHolder.ChapterConfig->AllChapters()) {
        waves += chapter.WavesCount();
        coins = chapter.GetInitialResourceCount(CoinsResource::CoinsResourceName);
        if (globalIdx < waves) break;
    }
    return static_cast<float>(coins);
}

std::optional<QuickAdPetData> BattleRunQuickAdsService::GetQuickAdPetData(
    const QuickAdPetVariant& variant) const {
    if (!_petController || !_petSkinsModule) return std::nullopt;
    // Each candidate gets a random key, and sorting by key gives a random order; on equal keys the
    // list order stands. The first usable candidate then wins.
    engine::RandomGenerator random(engine::Random::NewSeed());
    std::vector<std::pair<std::uint32_t, const AdvertisementPetData*>> shuffled;
    shuffled.reserve(variant.PetDataList.size());
    for (const AdvertisementPetData& candidate : variant.PetDataList)
        shuffled.emplace_back(random.NextUInt32(), &candidate);
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // The default entry stands when no candidate is a random pet or a known pet that is not
    // equipped.
    const AdvertisementPetData* chosen = &AdvertisementPetData::Default();
    for (const auto& [key, candidate] : shuffled) {
        if (candidate->RandomPet) {
            chosen = candidate;
            break;
        }
        const std::optional<PetInfoWrapper> pet = _petController->GetPetData(candidate->PetId);
        if (pet && !pet->Equipped()) {
            chosen = candidate;
            break;
        }
    }

    std::optional<PetInfoWrapper> pet = chosen->RandomPet ? _petController->GetRandomPetData(true)
                                                          : _petController->GetPetData(chosen->PetId);
    if (!pet || !pet->Config) return std::nullopt;
    // A random pet gets a random skin even if RandomSkin is off; SkinId is read just for a fixed
    // pet with a fixed skin. The lookup reads the pet's config, so it comes before the pet is
    // moved into the result.
    const PetSkinConfig* skin = chosen->RandomPet || chosen->RandomSkin
                                    ? _petSkinsModule->GetRandomSkinConfig(pet->Config->Id())
                                    : _petSkinsModule->GetSkinConfig(chosen->SkinId);
    // A pet without skins is offered as it is.
    return QuickAdPetData(*chosen, std::move(*pet), skin);
}

// The run counter is kept per entry, the day counter per entry and variant: entry "a" with variant
// "b" is counted by day as "a_b". Variants of one entry therefore share its run limit.
void BattleRunQuickAdsService::Count(const QuickAdData& data) {
    ++_adsPerRun[data.QuickAdId];
    _quickAdsService.IncreaseDayRuns(data.QuickAdId + "_" + data.Variant->Id());
}

void BattleRunQuickAdsService::GrantResources(const std::shared_ptr<const QuickAdData>& data,
                                              bool isDoubled) {
    // A missing offer or one of another kind ends here, before anything is granted, counted or
    // announced.
    const auto* variant = data ? dynamic_cast<const QuickAdResourceVariant*>(data->Variant) : nullptr;
    if (!variant) return;
    const float amount = data->Value * (isDoubled ? 2.0f : 1.0f);
    const GameResourceBase* resource = variant->Resource.TryGet();
    // Experience goes straight to its controller and any other resource to the battle resources. A
    // variant with no resource adds nothing, yet its claim is still counted and announced.
    if (dynamic_cast<const ExperienceResource*>(resource)) {
        _experienceController.AddExpDirectly(amount, false);
    } else if (resource) {
        _battleResourceController.Add(*resource, amount, QuickAdSource, true, false);
    }
    Count(*data);
    engine::Log::Info("Quick ad granted: " + data->QuickAdId + ", " + StringFormat::ToText(amount) + " " +
                      (resource ? resource->Id() : std::string("nothing")));
    _claimPub.Publish(QuickAdClaimedEvent{data, isDoubled});
}

void BattleRunQuickAdsService::GrantPet(const std::shared_ptr<const QuickAdData>& data) {
    if (!data || !data->PetData || !data->Variant) return;
    RequestSpawnTemporaryPetEvent request;
    request.Data = data;
    // The stats of the offered level (held within the pet's levels), the skin's legendary bonuses and
    // the pet's battle unit.
    const PetInfoWrapper& pet = data->PetData->PetInfoData();
    if (pet.Config) {
        const auto& levels = pet.Config->characteristics.LevelProgression;
        // The last index is bounded by both the pet's maximum level and the length of the level
        // list. With a maximum of 3 and 10 listed levels it is 2, so an offered level of 5 uses
        // index 2 and a level of 0 uses index 0. Without levels it is -1, and no stats are added.
        const int last = std::min(pet.MaxLvl(), static_cast<int>(levels.size())) - 1;
        if (last >= 0) {
            const int index = std::clamp(data->PetData->AdPetData().PetLevel - 1, 0, last);
            for (const EffectToApply& stat : levels[static_cast<std::size_t>(index)].ActiveStats)
                request.Effects.emplace_back(stat);
        }
    }
    if (const PetSkinConfig* skin = data->PetData->PetSkinConfig())
        for (const EffectToApply& bonus : skin->LegendarySkinBonuses) request.Effects.emplace_back(bonus);
    request.PetPrefab = pet.Template;
    engine::Log::Info("Quick ad pet granted: " + data->QuickAdId + ", " +
                      (pet.Config ? pet.Config->Id() : std::string("no pet")));
    _claimPub.Publish(QuickAdClaimedEvent{data, false});
    Count(*data);
    // Tested after the claim is published, so a Dispose made by a listener also prevents the
    // spawn.
    if (!_active) return;
    SpawnPetLater(std::move(request), _cancellationTokenSource.Token()).Forget();
}

// The request and token are taken by value, so they live on in the coroutine after GrantPet has
// returned.
engine::Task<void> BattleRunQuickAdsService::SpawnPetLater(RequestSpawnTemporaryPetEvent request,
                                                           engine::CancellationToken token) {
    const bool waited = co_await engine::Delay(_config.PetAwardDelay, engine::DelayType::Scaled, token)
                            .SuppressCancellationThrow();
    // After a cancelled wait nothing of this object may be touched, since its destructor cancels
    // the token too.
    if (!waited) co_return;
    _spawnTemporaryPetPub.Publish(request);
}

}  // namespace game
