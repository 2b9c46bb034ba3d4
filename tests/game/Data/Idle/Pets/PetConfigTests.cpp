/*
 * Checks that linking a pet refuses an empty level progression, with an error that names the
 * record and the field. The same pet then links once it has levels, and its highest level is their
 * count.
 */
#include "game/Data/Idle/Pets/PetConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

namespace game {
namespace {

TEST(PetConfigTests, APetWithoutLevelsFailsItsLinkNamingTheTableAndTheField) {
    units_test::UnitsTestContext units;
    PetConfig& pet = units.Definitions().Add<PetConfig>("Pet_Empty");
    try {
        pet.LinkReferences(units.Definitions());
        FAIL() << "a pet without levels was linked";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Data.Idle.Pets.PetConfig Pet_Empty"), std::string::npos) << message;
        EXPECT_NE(message.find("LevelProgression"), std::string::npos) << message;
    }
    // The two added levels are default-made and carry no effects, so only the number of levels has
    // changed since the refusal.
    pet.characteristics.LevelProgression.resize(2);
    EXPECT_NO_THROW(pet.LinkReferences(units.Definitions())) << "levels without effects are allowed";
    EXPECT_EQ(pet.MaxLevel(), 2);
}

}  // namespace
}  // namespace game
