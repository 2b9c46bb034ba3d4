#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/platform/File.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"
#include "tests/support/TempFolder.h"

namespace meta_test_support {

// The text kept in tests/data/saves/<name>.json, without its trailing line ends.
inline std::string PinnedRecordText(std::string_view name) {
    const auto path =
        testing_support::SourceRoot() / "tests" / "data" / "saves" / (std::string(name) + ".json");
    std::string text = engine::File::ReadAllText(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// The saved records as they are written, kept in tests/data/saves/<type name>.json: a change of a field
// name or a value's form shows here before a player's save stops reading.
class PinnedRecordsTest : public ::testing::Test {
protected:
    // Written as pinned, and the pinned text reads back to the same record.
    template <class T>
    void ExpectPinned(const T& record) {
        SCOPED_TRACE(std::string(T::TypeName));
        auto& serializer = meta.Serializer();
        const std::string written = serializer.Serialize(record);
        EXPECT_EQ(written, PinnedRecordText(T::TypeName));
        const T read = serializer.template Deserialize<T>(PinnedRecordText(T::TypeName));
        EXPECT_EQ(serializer.Serialize(read), written);
    }

    MetaTestContext meta;
};

}  // namespace meta_test_support
