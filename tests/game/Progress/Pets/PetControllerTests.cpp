#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Pets/PetController.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace {

using namespace game;

// Two pet definitions, the first in the player's first pet slot.
struct PetControllerTests : testing::Test {
    PetControllerTests() {
        Definitions().Add<PetConfig>("Pet_Bear").characteristics.LevelProgression.resize(5);
        Definitions().Add<PetConfig>("Pet_Cat").characteristics.LevelProgression.resize(3);
        EquipPet("Pet_Bear", EquipType::Pet);
    }
    units_test::TestDefinitions& Definitions() { return units.Definitions(); }
    void EquipPet(const std::string& id, EquipType slot) {
        units.Equipment().PutInSlot(
            slot, UnStackableGameResourceItem(engine::Guid::NewGuid(), std::make_shared<PetInventoryData>(
                                                                           id, false, engine::DateTime())));
    }

    units_test::UnitsTestContext units;
    PetController pets{&units.Equipment(), &units.Definitions(), nullptr};
};

TEST_F(PetControllerTests, EveryPetDefinitionIsListedAndTheSlotsMarkTheEquippedOnes) {
    const std::optional<PetInfoWrapper> cat = pets.GetPetData("Pet_Cat");
    ASSERT_TRUE(cat.has_value());
    ASSERT_NE(cat->Config, nullptr);
    EXPECT_EQ(cat->Config->Id(), "Pet_Cat");
    EXPECT_FALSE(cat->Equipped);
    EXPECT_EQ(cat->Lvl, 0);
    EXPECT_EQ(cat->MaxLvl, 3);

    const std::optional<PetInfoWrapper> bear = pets.GetPetData("Pet_Bear");
    ASSERT_TRUE(bear.has_value());
    EXPECT_TRUE(bear->Equipped);
    EXPECT_EQ(bear->EquipSlot, EquipType::Pet);
    EXPECT_EQ(bear->Lvl, 1);
    EXPECT_EQ(pets.GetUnlockedPetsCount(), (std::pair<int, int>{1, 1}));
    EXPECT_FALSE(pets.GetPetData("Pet_Dragon").has_value());
}

TEST_F(PetControllerTests, ARandomUnequippedPetIsNeverAnEquippedOneAndFollowsTheSlots) {
    for (int draw = 0; draw < 12; ++draw) {
        const std::optional<PetInfoWrapper> pet = pets.GetRandomPetData(true);
        ASSERT_TRUE(pet.has_value());
        EXPECT_EQ(pet->Config->Id(), "Pet_Cat");
    }
    // The slots are read again on every call: swapping the pets turns the answer around.
    units.Equipment().PutInSlot(EquipType::Pet, std::nullopt);
    EquipPet("Pet_Cat", EquipType::Pet2);
    EXPECT_FALSE(pets.GetPetData("Pet_Bear")->Equipped);
    EXPECT_EQ(pets.GetPetData("Pet_Cat")->EquipSlot, EquipType::Pet2);
    EXPECT_EQ(pets.GetRandomPetData(true)->Config->Id(), "Pet_Bear");

    EquipPet("Pet_Bear", EquipType::Pet);
    EXPECT_FALSE(pets.GetRandomPetData(true).has_value());
    EXPECT_TRUE(pets.GetRandomPetData(false).has_value());
}

TEST_F(PetControllerTests, AnEntryPutInByHandIsKeptAsItIs) {
    PetInfoWrapper own;
    own.Lvl = 4;
    pets.Pets["Pet_Cat"] = own;
    const std::optional<PetInfoWrapper> cat = pets.GetPetData("Pet_Cat");
    ASSERT_TRUE(cat.has_value());
    EXPECT_EQ(cat->Lvl, 4);
    EXPECT_EQ(cat->Config, nullptr);
}

}  // namespace
