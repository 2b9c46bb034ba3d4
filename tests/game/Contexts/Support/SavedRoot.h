#pragma once

#include <filesystem>

#include "engine/di/Container.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

namespace root_test_support {

// A root over a copy of the data folder `from` an earlier run of the game left (its device identifier
// and its saves), so that the records can be read back without touching that folder.
class SavedRoot {
public:
    explicit SavedRoot(const std::filesystem::path& from);

    MetaRootContext& Context() { return _context; }
    engine::Container& Root() { return _context.Root(); }
    template <class T>
    T& Record() {
        return _context.Root().Resolve<T>();
    }

private:
    static const std::filesystem::path& CopyInto(const std::filesystem::path& from,
                                                 const testing_support::TempFolder& folder);

    testing_support::TempFolder _copy;
    MetaRootContext _context;
};

}  // namespace root_test_support
