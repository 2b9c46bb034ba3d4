#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Core/Social/IIdProvider.h"
#include "game/Progress/Artifacts/Data/ArtifactsResources.h"
#include "game/Progress/GameResources/IGameResourceCounts.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Services/Analytics/FirebaseService.h"
#include "game/Services/Analytics/Modules/FirebaseAnalyticsUser.h"
#include "tests/game/Services/Analytics/Support/AnalyticsTestWorld.h"

namespace game::test {
namespace {

struct Wallet final : IGameResourceCounts {
    std::int64_t Count(std::string_view id) const override {
        const auto found = counts.find(std::string(id));
        // An id that is not in the map counts as 0, which is why properties such as cpu and prism
        // are expected as "0".
        return found == counts.end() ? 0 : found->second;
    }
    std::map<std::string, std::int64_t> counts;
};
struct Waves final : ILevelPassStatistic {
    // The max_wave property is one less than this count, so 21 is sent as 20.
    int WavesCount(LevelMode mode) const override { return mode == LevelMode::Main ? 21 : 0; }
};
struct Equipment final : IRealEquipment {
    std::optional<EquippedPart> TryGetPartInRealEquipment(EquipType slot) const override {
        const auto found = parts.find(slot);
        // The found part is wrapped explicitly because nullopt and a plain EquippedPart have no
        // common type for the conditional.
        return found == parts.end() ? std::nullopt : std::optional<EquippedPart>(found->second);
    }
    std::map<EquipType, EquippedPart> parts;
};
struct Identity final : IIdProvider {
    engine::Task<bool> Initialize() override { co_return true; }
    engine::Task<bool> AuthenticateManually() override { co_return true; }
    bool Initialized() const override { return true; }
    // The id is what arrives as social_id; the nickname appears in no expected property.
    IdAndNickName GetIdAndNickName() const override { return {std::string("player-7"), std::string("Nick")}; }
};

class FirebaseAnalyticsUserTests : public ::testing::Test {
protected:
    FirebaseAnalyticsUserTests() {
        // The ids behind the roulette, essence and sands properties, in this order. The wallet
        // below holds only Essence_Res, so the other two are sent as "0".
        artifacts = {"ArtifactRoll_Res", "Essence_Res", "Sands_Res"};
        wallet.counts = {{"Coins_Res", 120}, {"Crystals_Res", 5}, {"Essence_Res", 9}};
        equipment.parts[EquipType::PartBody] = {"chair_basic_3", PartTier::Tier3, 2, RarityType::Rare};
    }
    // The start task is not awaited; the two frames let it finish. Until a test calls this, the
    // user object has to hold its properties back.
    void StartFirebase() {
        firebase.StartAsync(lifetime.Token()).Forget();
        t.world.Frames(2);
    }
    // The "property":"value" pairs the SDK stand-in received, in order.
    std::vector<std::string> Properties() const {
        std::vector<std::string> found;
        for (const std::string& line : t.SdkLines()) {
            const auto at = line.find("\"property\":");
            // The search text has 11 characters, so the copy starts right after its colon. The
            // length also leaves out the line's last character, the closing brace: a line ending
            // in "property":"gold","value":"120"} yields "gold","value":"120".
            if (at != std::string::npos) found.push_back(line.substr(at + 11, line.size() - at - 12));
        }
        return found;
    }

    AnalyticsTestWorld t;
    PlatformStandInsConfig standIns;
    FirebaseService firebase{standIns};
    engine::CancellationTokenSource lifetime;
    Wallet wallet;
    Waves waves;
    Equipment equipment;
    Identity identity;
    ArtifactsResources artifacts;
    // Declared last because it is built from the members above, which must exist before it and
    // outlive it.
    FirebaseAnalyticsUser user{wallet, waves, artifacts, equipment, identity, firebase, t.sdk};
};

TEST_F(FirebaseAnalyticsUserTests, PropertyValuesAreTextsOfIntegersOrNull) {
    // The large values check that nothing is narrowed: 1 << 40 needs 64 bits, and 4000000000 lies
    // above the int32 maximum of 2147483647, so it would turn negative if it went through a signed
    // 32-bit integer.
    const std::vector<std::pair<AnalyticsValue, std::string>> cases{
        {std::monostate{}, "NULL"},
        {std::string("abc"), "abc"},
        {std::int32_t{-3}, "-3"},
        {std::int64_t{1} << 40, "1099511627776"},
        {std::uint32_t{4000000000u}, "4000000000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FirebaseAnalyticsUser::ConvertProperty(value), text);
    // Doubles, floats and booleans are refused with an exception rather than rounded or turned
    // into 0 and 1.
    for (const AnalyticsValue& value : {AnalyticsValue(1.5), AnalyticsValue(true), AnalyticsValue(0.5f)})
        EXPECT_THROW(FirebaseAnalyticsUser::ConvertProperty(value), engine::ArgumentException);
}

TEST_F(FirebaseAnalyticsUserTests, SlotsHaveTheirPropertiesAndPartTexts) {
    // The main weapon takes weapon slot 1, so second weapon n goes to slot n + 1: SecondWeapon3 is
    // weapon_slot_4. Gadgets keep their own number. SecondWeapon4, Gadget5 and Pet have no
    // property and give nullopt.
    const std::vector<std::pair<EquipType, std::optional<std::string>>> slots{
        {EquipType::MainWeapon, "weapon_slot_1"}, {EquipType::SecondWeapon3, "weapon_slot_4"},
        {EquipType::SecondWeapon4, std::nullopt}, {EquipType::Gadget1, "gadget_slot_1"},
        {EquipType::Gadget4, "gadget_slot_4"},    {EquipType::Gadget5, std::nullopt},
        {EquipType::PartBody, "chair_slot"},      {EquipType::PartGamepad, "gamepad_slot"},
        {EquipType::Pet, std::nullopt},
    };
    for (const auto& [slot, property] : slots) EXPECT_EQ(FirebaseAnalyticsUser::SlotProperty(slot), property);
    // The part id is cut at its first underscore, so "laser_gun_2" becomes "laser", while "pad"
    // has none and stays whole. Tier, stars and rarity follow.
    EXPECT_EQ(std::get<std::string>(FirebaseAnalyticsUser::SlotValue(
                  EquippedPart{"laser_gun_2", PartTier::Tier3, 4, RarityType::Epic})),
              "laser_Tier3_Stars4_Epic");
    EXPECT_EQ(std::get<std::string>(FirebaseAnalyticsUser::SlotValue(
                  EquippedPart{"pad", PartTier::HardTier1, 0, RarityType::Common})),
              "pad_HardTier1_Stars0_Common");
    // An empty slot gives monostate, which ConvertProperty writes as "NULL", so the property is
    // still sent.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(FirebaseAnalyticsUser::SlotValue(std::nullopt)));
}

TEST_F(FirebaseAnalyticsUserTests, AllPropertiesAreSetInTheirOrderOnceTheSdkIsReady) {
    // Started before Firebase on purpose: the properties must wait, then all go out once the SDK
    // is ready, without another call to Start.
    user.Start();
    t.world.Frames(2);
    EXPECT_TRUE(Properties().empty());
    StartFirebase();
    t.world.Frames(1);
    EXPECT_EQ(Properties(), (std::vector<std::string>{R"("gold","value":"120")",
                                                      R"("gems","value":"5")",
                                                      R"("cpu","value":"0")",
                                                      R"("prism","value":"0")",
                                                      R"("coffee","value":"0")",
                                                      R"("max_wave","value":"20")",
                                                      R"("artifacts_roulette","value":"0")",
                                                      R"("artifacts_essence","value":"9")",
                                                      R"("artifacts_sands_of_time","value":"0")",
                                                      R"("chair_slot","value":"chair_Tier3_Stars2_Rare")",
                                                      R"("gamepad_slot","value":"NULL")",
                                                      R"("weapon_slot_1","value":"NULL")",
                                                      R"("weapon_slot_2","value":"NULL")",
                                                      R"("weapon_slot_3","value":"NULL")",
                                                      R"("weapon_slot_4","value":"NULL")",
                                                      R"("gadget_slot_1","value":"NULL")",
                                                      R"("gadget_slot_2","value":"NULL")",
                                                      R"("gadget_slot_3","value":"NULL")",
                                                      R"("gadget_slot_4","value":"NULL")",
                                                      R"("social_id","value":"player-7")"}));
}

TEST_F(FirebaseAnalyticsUserTests, AChangeIsSentOnceAndAValueGivenBeforeTheSdkWasReadyIsNotLost) {
    // This value is dropped, and it must not be remembered as sent, or the next call with the same
    // 120 would be taken for a repeat.
    user.OnResourceChanged("Coins_Res");  // not ready yet
    StartFirebase();
    user.OnResourceChanged("Coins_Res");
    // Still 120, so nothing is sent; only the change to 130 below gives a second gold entry.
    user.OnResourceChanged("Coins_Res");
    wallet.counts["Coins_Res"] = 130;
    user.OnResourceChanged("Coins_Res");
    user.OnResourceChanged("Essence_Res");
    // Neither an id without a property nor an empty one may send anything or throw.
    user.OnResourceChanged("Unknown_Res");
    user.OnResourceChanged("");
    EXPECT_EQ(Properties(), (std::vector<std::string>{R"("gold","value":"120")", R"("gold","value":"130")",
                                                      R"("artifacts_essence","value":"9")"}));
}

}  // namespace
}  // namespace game::test
