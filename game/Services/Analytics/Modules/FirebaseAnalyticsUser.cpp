/*
 * Collects player data from the game's modules and passes it to the analytics SDK as text
 * properties. Start waits for the SDK check and the player's id, then sets everything once; later
 * changes come in through the single-property update methods. All of them end in SetProperty,
 * which drops unchanged values, converts the rest to text and remembers what was sent.
 */
#include "game/Services/Analytics/Modules/FirebaseAnalyticsUser.h"

#include <array>
#include <utility>

#include "engine/async/WaitUntil.h"
#include "engine/core/Exceptions.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Progress/Artifacts/Data/ArtifactsResources.h"
#include "game/Progress/GameResources/IGameResourceCounts.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Services/Analytics/AnalyticsNetworks/FirebaseAnalyticsNetwork.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/FirebaseService.h"

namespace game {
namespace {

// Pairs a resource id with the property that reports its count. Both the full update and
// OnResourceChanged read this table, so a new row is covered by both.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> WalletProperties{{
    {"Coins_Res", "gold"},
    {"Crystals_Res", "gems"},
    {"TreeProgressionCoins_Res", "cpu"},
    {"Prism_Res", "prism"},
    {"Coffee_Res", "coffee"},
}};

// In the order UpdateAllUserProperties sets them after the wallet and the artifacts.
constexpr std::array<EquipType, 10> PropertySlots{
    EquipType::PartBody,      EquipType::PartGamepad,   EquipType::MainWeapon, EquipType::SecondWeapon,
    EquipType::SecondWeapon2, EquipType::SecondWeapon3, EquipType::Gadget1,    EquipType::Gadget2,
    EquipType::Gadget3,       EquipType::Gadget4,
};

}  // namespace

FirebaseAnalyticsUser::FirebaseAnalyticsUser(IGameResourceCounts& gameResourcesModule,
                                             ILevelPassStatistic& levelPassStatisticModule,
                                             const ArtifactsResources& artifactsMainConfig,
                                             IRealEquipment& equipmentModule, IIdProvider& idProvider,
                                             FirebaseService& firebaseService, AnalyticsSdk& sdk)
    : _gameResourcesModule(gameResourcesModule),
      _levelPassStatisticModule(levelPassStatisticModule),
      _artifactsMainConfig(artifactsMainConfig),
      _equipmentModule(equipmentModule),
      _idProvider(idProvider),
      _firebaseService(firebaseService),
      _sdk(sdk) {}

// WaitAndUpdate holds this while it waits, so the wait is cancelled here even if Dispose was not
// called.
FirebaseAnalyticsUser::~FirebaseAnalyticsUser() {
    _lifetime.Cancel();
}

bool FirebaseAnalyticsUser::Initialised() const {
    return _firebaseService.InitializationFinished() && _firebaseService.Initialized();
}

void FirebaseAnalyticsUser::Start() {
    WaitAndUpdate(_lifetime.Token()).Forget();
}

void FirebaseAnalyticsUser::Dispose() {
    _lifetime.Cancel();
}

engine::Task<void> FirebaseAnalyticsUser::WaitAndUpdate(engine::CancellationToken token) {
    // Waits for the check to finish rather than to succeed, so a failed check also ends the wait;
    // the result is tested afterwards.
    co_await engine::WaitUntil(
        [this] { return _firebaseService.InitializationFinished() && _idProvider.Initialized(); }, token);
    if (_firebaseService.Initialized()) UpdateAllUserProperties();
}

std::string FirebaseAnalyticsUser::ConvertProperty(const AnalyticsValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return "NULL";
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* i32 = std::get_if<std::int32_t>(&value)) return std::to_string(*i32);
    if (const auto* i64 = std::get_if<std::int64_t>(&value)) return std::to_string(*i64);
    if (const auto* u32 = std::get_if<std::uint32_t>(&value)) return std::to_string(*u32);
    // Reached by the other alternatives, such as bool or TimeSpan.
    throw engine::ArgumentException("A user property takes a text or an integer, not this value");
}

AnalyticsValue FirebaseAnalyticsUser::SlotValue(const std::optional<EquippedPart>& part) {
    if (!part) return std::monostate{};
    const std::string_view id = part->DefId;
    // An id of "Laser_Gun_2" with 3 stars starts with "Laser" and contains "_Stars3_". An id
    // without an underscore is used whole, since find then returns npos.
    return std::string(id.substr(0, id.find('_'))) + "_" + engine::EnumToString(part->Tier) + "_Stars" +
           std::to_string(part->Stars) + "_" + engine::EnumToString(part->RarityGrade);
}

std::optional<std::string> FirebaseAnalyticsUser::SlotProperty(EquipType slot) {
    const int type = static_cast<int>(slot);
    // Property numbers start at 1: slot value 0 becomes weapon_slot_1 and 3 becomes weapon_slot_4.
    // Gadgets start at value 5, so 7 becomes gadget_slot_3. These ranges rest on the numeric
    // values of EquipType, so renumbering the enum would change the names.
    if (type >= 0 && type <= 3) return "weapon_slot_" + std::to_string(type + 1);
    if (type >= 5 && type <= 8) return "gadget_slot_" + std::to_string(type - 4);
    if (slot == EquipType::PartBody) return std::string("chair_slot");
    if (slot == EquipType::PartGamepad) return std::string("gamepad_slot");
    return std::nullopt;
}

void FirebaseAnalyticsUser::SetProperty(const std::string& name, const AnalyticsValue& value) {
    const auto cached = _cachedProperties.find(name);
    // Variants are equal only when the type matches too, so an int32 5 after an int64 5 is sent
    // again.
    if (cached != _cachedProperties.end() && cached->second == value) return;
    // Converted before the readiness check, so an unsupported type throws even while the SDK is
    // not ready.
    const std::string text = ConvertProperty(value);
    // Cached only once the SDK has it, so a value given while it was not ready is sent later.
    if (!Initialised()) return;
    _sdk.SetUserProperty(FirebaseAnalyticsNetwork::NetworkName, name, text);
    _cachedProperties.insert_or_assign(name, value);
}

void FirebaseAnalyticsUser::OnResourceChanged(std::string_view resourceId) {
    // Without this, an empty id would match an artifact resource whose configured id is empty.
    if (resourceId.empty()) return;
    for (const auto& [id, property] : WalletProperties) {
        if (resourceId == id) {
            // The count is read now rather than passed in, so the module must already hold the new
            // amount when this is called.
            SetProperty(std::string(property), _gameResourcesModule.Count(id));
            return;
        }
    }
    // These ids come from the configuration, so they cannot be in the constant table. Pointers
    // avoid copying the strings.
    const std::array<std::pair<const std::string*, std::string_view>, 3> artifacts{{
        {&_artifactsMainConfig.RouletteResource, "artifacts_roulette"},
        {&_artifactsMainConfig.EssenceResource, "artifacts_essence"},
        {&_artifactsMainConfig.TimeSkipResource, "artifacts_sands_of_time"},
    }};
    for (const auto& [id, property] : artifacts) {
        if (resourceId == *id) {
            SetProperty(std::string(property), _gameResourcesModule.Count(*id));
            return;
        }
    }
}

void FirebaseAnalyticsUser::UpdateEquipmentSlot(EquipType slot) {
    // A slot without a property is ignored, and its equipment is not looked up.
    if (std::optional<std::string> property = SlotProperty(slot))
        SetProperty(*property, SlotValue(_equipmentModule.TryGetPartInRealEquipment(slot)));
}

void FirebaseAnalyticsUser::UpdateMaxWaveProperty() {
    // Sends one less than the wave count: a count of 12 gives "11".
    SetProperty("max_wave", _levelPassStatisticModule.WavesCount(LevelMode::Main) - 1);
}

// Can be repeated at little cost, since SetProperty skips what has not changed. Before the SDK is
// ready, nothing is sent or cached.
void FirebaseAnalyticsUser::UpdateAllUserProperties() {
    for (const auto& [id, property] : WalletProperties)
        SetProperty(std::string(property), _gameResourcesModule.Count(id));
    UpdateMaxWaveProperty();
    SetProperty("artifacts_roulette", _gameResourcesModule.Count(_artifactsMainConfig.RouletteResource));
    SetProperty("artifacts_essence", _gameResourcesModule.Count(_artifactsMainConfig.EssenceResource));
    SetProperty("artifacts_sands_of_time", _gameResourcesModule.Count(_artifactsMainConfig.TimeSkipResource));
    for (EquipType slot : PropertySlots) UpdateEquipmentSlot(slot);
    const std::optional<std::string> id = _idProvider.GetIdAndNickName().first;
    // A missing id is sent as the text "NULL", not left out.
    SetProperty("social_id", id ? AnalyticsValue(*id) : AnalyticsValue(std::monostate{}));
}

}  // namespace game
