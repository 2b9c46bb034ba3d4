/*
 * Steps a pet details window through a roster and checks which pet it shows. The fixture fills a
 * PetController with three pets, makes the window on a bare scene object and injects the
 * controller. A test then passes a pet in through SetParameters, moves with Browse and reads the
 * result as the config id of CurrentPet.
 */
#include "game/UI/Pets/PetDetailsHubWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Progress/Pets/PetController.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"
#include "tests/game/Progress/Pets/Support/PetWrappers.h"

namespace game {
namespace {

// A details window without its template's widgets over a roster of three pets.
struct PetDetailsHubWindowTests : testing::Test {
    PetDetailsHubWindowTests() {
        for (const char* id : {"Bear", "Cat", "Doge"}) {
            configs.push_back(pets_test::Config(id, 5));
            // The pet is given a raw pointer to its config. Each config sits behind a unique_ptr,
            // so it keeps its address when the vector reallocates.
            pets.AddToRoster(pets_test::Pet(configs.back().get(), 1));
        }
        window = &engine::SceneObject::Create("PetDetailsHubWindow").AddComponent<PetDetailsHubWindow>();
        window->Inject(&pets);
    }
    std::string Shown() const { return window->CurrentPet()->Config->Id(); }

    units_test::UnitsTestContext units;
    std::vector<std::unique_ptr<PetConfig>> configs;
    PetController pets;
    PetDetailsHubWindow* window = nullptr;
};

TEST_F(PetDetailsHubWindowTests, BrowsingWrapsAroundTheRosterAtBothEnds) {
    window->SetParameters({pets.SortedPets().front()});
    EXPECT_EQ(Shown(), "Bear");
    window->Browse(-1);
    EXPECT_EQ(Shown(), "Doge") << "back from the first is the last";
    window->Browse(1);
    EXPECT_EQ(Shown(), "Bear") << "on from the last is the first";
    window->Browse(1);
    window->Browse(1);
    EXPECT_EQ(Shown(), "Doge");
}

TEST_F(PetDetailsHubWindowTests, ThePetAskedForIsShownFirstAndAPetOutsideTheRosterJoinsTheBrowse) {
    window->SetParameters({pets.SortedPets()[1]});
    EXPECT_EQ(Shown(), "Cat");
    const std::unique_ptr<PetConfig> loaner = pets_test::Config("Loaner", 5);
    window->SetParameters({pets_test::Pet(loaner.get(), 5, EquipType::Pet)});
    EXPECT_EQ(Shown(), "Loaner");
    // The loaner is none of the three roster pets, and one step forward from it lands on the first
    // of them.
    window->Browse(1);
    EXPECT_EQ(Shown(), "Bear");
}

}  // namespace
}  // namespace game
