#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/SerializationContext.h"
#include "game/Core/App/Definitions/DefinitionLookup.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Data/GameResources/GameResource.h"
#include "tests/game/Battle/Units/Support/UnitsTestContext.h"

using namespace game;

namespace {

// A reference as the engine's scene reader loads it: a context that knows no installation.
DefinitionRef<GameResourceBase> LookupTestTemplateField(const std::string& id) {
    DefinitionRef<GameResourceBase> reference;
    engine::SerializedAs<DefinitionRef<GameResourceBase>>::Load(std::string(id), reference,
                                                                engine::SerializationContext::Empty());
    return reference;
}

}  // namespace

// Templates read by the engine find the installation's records; without an installation they name an
// id that resolves to nothing.
TEST(DefinitionLookupTests, AReferenceReadOutsideTheInstallationsReadersResolvesThroughItsLookup) {
    units_test::TestDefinitions definitions;
    const GameResource& coins = definitions.Add<GameResource>("Coins_Res");
    {
        DefinitionLookup lookup;
        lookup.Attach(&definitions);
        DefinitionType::SetReadLookup(&lookup);
        EXPECT_EQ(LookupTestTemplateField("Coins_Res").Get(), &coins);
        EXPECT_THROW(LookupTestTemplateField("Gems_Res").Get(), engine::KeyNotFoundException);
    }
    EXPECT_THROW(LookupTestTemplateField("Coins_Res").Get(), engine::KeyNotFoundException);
}
