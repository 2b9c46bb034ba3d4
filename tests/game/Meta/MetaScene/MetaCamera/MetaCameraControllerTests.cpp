/*
 * Tests how the camera controller picks a framing for the equipped chair, and how its config is
 * validated. The fixture builds an equipment world with two chair groups and a config record that
 * frames some of their tiers. Sit puts a chair in the body slot and Fov asks a new controller for
 * the framing of a view, giving only its field of view or nothing. The config tests at the end
 * need no controller, since a bad record already fails while the world is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraController.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraSettingsConfig.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace {

using game::PartTier;
using game::PlayerInventoryView;

// Framings told apart by their field of view: tens for the group, units for the tier, 0.5 more for the
// home view.
game::PartTierCameraSettings Tier(PartTier tier, float fov) {
    // Each framing gets its own number: Tier(Tier2, 12) gives 12 for the inventory and 12.5 for
    // the home view, so a result tells which entry and which view it came from.
    game::PartTierCameraSettings settings;
    settings.Tier = tier;
    settings.InventoryViewSettings.CameraFOV = fov;
    settings.MainViewSettings.CameraFOV = fov + 0.5f;
    return settings;
}

game::BodyPartTierCameraSettings Group(std::string id, std::vector<game::PartTierCameraSettings> tiers) {
    game::BodyPartTierCameraSettings group;
    group.Group = game::DefinitionReference<game::BodyPartTiersGroup>(std::move(id));
    group.PartTierCameraSettings = std::move(tiers);
    return group;
}

// Two chair groups; the second also lists the first one's tier-1 chair. The first group frames Tier1 and
// Tier2 only.
struct MetaCameraControllerTests : ::testing::Test {
    equipment_test::EquipmentWorld world;
    game::MetaCameraSettingsConfig* config = nullptr;

    MetaCameraControllerTests() {
        // Chair_T3 belongs to the group but its tier has no framing below, which sets up the
        // missing tier case.
        world.AddBodyGroup(
            "ClassicChair",
            {{PartTier::Tier1, "Chair_T1"}, {PartTier::Tier2, "Chair_T2"}, {PartTier::Tier3, "Chair_T3"}},
            {});
        world.AddBodyGroup("MetalChair", {{PartTier::Tier1, "Chair_T1"}, {PartTier::Tier4, "Metal_T4"}}, {});
        game::MetaCameraSettingsConfig record;
        record.CameraSettings = {
            Group("ClassicChair", {Tier(PartTier::Tier1, 11), Tier(PartTier::Tier2, 12)}),
            Group("MetalChair", {Tier(PartTier::Tier1, 21), Tier(PartTier::Tier4, 24)})};
        // The record is added before Build, and the pointer refers to the copy held by the
        // records, not to the local that was moved from.
        config = &world.Records().Add(std::move(record));
        world.Build();
    }

    // The tier is passed apart from the id, so a chair can be seated at a tier other than the one
    // its group lists it under.
    void Sit(const std::string& defId, PartTier tier) {
        auto part = std::make_shared<game::PartInventoryData>(
            defId, game::PartType::Body, tier, 1, "Preset", game::RarityType::Common,
            game::IPartInventoryData::RarityIdMap{}, engine::DateTime());
        world.Equipment().PutInSlot(game::EquipType::PartBody,
                                    game::UnStackableGameResourceItem(engine::Guid::NewGuid(), part));
    }
    // A controller made for each call carries nothing over from the chair seated before.
    std::optional<float> Fov(PlayerInventoryView view) {
        game::MetaCameraController controller(*config, world.Equipment());
        const std::optional<game::CameraViewSettings> settings = controller.GetConfig(view);
        return settings ? std::optional<float>(settings->CameraFOV) : std::nullopt;
    }
};

// The group comes from the chair's id and the tier from the part itself, so Chair_T2 seated at
// Tier1 gets 11.5. For Chair_T1, a match on the second group would give 21.5 instead. The values
// are exact in binary, so plain equality is enough, and a missing framing fails the comparison
// too.
TEST_F(MetaCameraControllerTests, FramesTheEquippedChairByGroupTierAndView) {
    struct Case {
        const char* defId;
        PartTier tier;
        PlayerInventoryView view;
        float fov;
    };
    const Case cases[] = {
        // The same chair at two tiers gets two framings.
        {"Chair_T2", PartTier::Tier1, PlayerInventoryView::Main, 11.5f},
        {"Chair_T2", PartTier::Tier2, PlayerInventoryView::Main, 12.5f},
        {"Chair_T2", PartTier::Tier2, PlayerInventoryView::Inventory, 12},
        // The collaboration view takes the inventory framing.
        {"Chair_T2", PartTier::Tier2, PlayerInventoryView::CollabMode, 12},
        // A chair listed by two groups: the first group counts.
        {"Chair_T1", PartTier::Tier1, PlayerInventoryView::Main, 11.5f},
        {"Metal_T4", PartTier::Tier4, PlayerInventoryView::Inventory, 24},
    };
    for (const Case& c : cases) {
        Sit(c.defId, c.tier);
        EXPECT_EQ(Fov(c.view), c.fov) << c.defId << " " << static_cast<int>(c.tier);
    }
}

TEST_F(MetaCameraControllerTests, AMissingTierOrGroupLogsBothErrorsAndGivesNone) {
    struct Case {
        const char* defId;
        PartTier tier;
        std::string firstError;
    };
    const Case cases[] = {
        {"Chair_T3", PartTier::Tier3, "No settings found for tier Tier3"},
        {"Unknown_Chair", PartTier::Tier1, "No group found for Unknown_Chair"},
    };
    for (const Case& c : cases) {
        Sit(c.defId, c.tier);
        // Capture starts after Sit, so only what the controller logs is counted.
        game::test::LogCapture log;
        EXPECT_EQ(Fov(PlayerInventoryView::Main), std::nullopt);
        // This has to stop the test on a mismatch, because the next lines index the first two
        // entries.
        ASSERT_EQ(log.Count(engine::LogType::Error), 2) << c.defId;
        EXPECT_EQ(log.Entries()[0].message, c.firstError);
        // Searching backwards from position 0 makes this a prefix check, so the text after the
        // chair's id is free to vary. The literal has to match the logged text letter for letter.
        EXPECT_EQ(log.Entries()[1].message.rfind("View doest exists! " + std::string(c.defId), 0), 0u)
            << log.Entries()[1].message;
    }
}

// With an empty slot there is no group or tier to look up, so a single error is logged instead of
// two.
TEST_F(MetaCameraControllerTests, NoChairGivesNoFraming) {
    world.Equipment().PutInSlot(game::EquipType::PartBody, std::nullopt);
    game::test::LogCapture log;
    EXPECT_EQ(Fov(PlayerInventoryView::Main), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(MetaCameraSettingsConfigTests, AGroupWithoutTiersOrWithoutAGroupFailsNamingTheField) {
    struct Case {
        game::BodyPartTierCameraSettings entry;
        std::string field;
    };
    const Case cases[] = {
        {Group("ClassicChair", {}), "CameraSettings[1].PartTierCameraSettings"},
        {Group("", {Tier(PartTier::Tier1, 1)}), "CameraSettings[1].Group"},
        {Group("NoSuchGroup", {Tier(PartTier::Tier1, 1)}), "CameraSettings[1].Group"},
    };
    for (const Case& c : cases) {
        equipment_test::EquipmentWorld world;
        world.AddBodyGroup("ClassicChair", {{PartTier::Tier1, "Chair_T1"}}, {});
        game::MetaCameraSettingsConfig record;
        // A valid entry comes first, so the message must name index 1 and not just the first
        // element.
        record.CameraSettings = {Group("ClassicChair", {Tier(PartTier::Tier1, 1)}), c.entry};
        world.Records().Add(std::move(record));
        try {
            world.Build();
            ADD_FAILURE() << "no failure for " << c.field;
        } catch (const engine::Exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("MetaCameraSettingsConfig"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
