/*
 * Starts a root on a temporary copy of a saved data folder. The copy is made while `_context` is
 * being initialised, which works because `_copy` is declared before it and also outlives it.
 */
#include "tests/game/Contexts/Support/SavedRoot.h"

namespace root_test_support {

SavedRoot::SavedRoot(const std::filesystem::path& from)
    : _context(RootOptions{.dataFolder = CopyInto(from, _copy)}) {}

const std::filesystem::path& SavedRoot::CopyInto(const std::filesystem::path& from,
                                                 const testing_support::TempFolder& folder) {
    // The identifier has to come along, since the records are encoded with it.
    std::filesystem::copy(from / "DeviceId", folder.Path() / "DeviceId");
    std::filesystem::copy(from / "SaveData", folder.Path() / "SaveData",
                          std::filesystem::copy_options::recursive);
    return folder.Path();
}

}  // namespace root_test_support
