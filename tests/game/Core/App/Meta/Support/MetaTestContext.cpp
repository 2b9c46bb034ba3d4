/*
 * Wires the real serializer, migrator and save store to the fakes, each built after the parts it
 * refers to, and converts between plain text and encoded save files for the tests.
 */
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"

#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "tests/game/Core/App/Meta/Support/TestRecords.h"

namespace meta_test_support {

MetaTestContext::MetaTestContext(std::vector<std::string> names, std::vector<game::IMigration*> migrations)
    : _saveDir(_folder.Path() / "SaveData") {
    // Must come before a record with polymorphic members is read or written. It runs again for
    // every context in the process.
    RegisterTestRecordSubtypes();
    engine::ContainerBuilder builder;
    builder.RegisterInstance(_analytics).As<game::IAnalyticsProvider>();
    _analyticsScope = builder.Build();
    _lazyAnalytics = std::make_unique<game::LazyAnalytics>(*_analyticsScope);
    _serializer = std::make_unique<game::JsonStatesSerializer>(nullptr, nullptr, *_lazyAnalytics);
    _migrator = std::make_unique<game::StatesMigrator>(std::move(migrations), *_serializer);
    _lastSaveTime = std::make_unique<game::LastSaveTimeProvider>(_preferences, _clock);
    // The loop takes the address of each element. Without the reserve a later push_back could move
    // the vector's storage and leave the earlier pointers dangling.
    _names.reserve(names.size());
    std::vector<game::StateTypeName*> pointers;
    for (std::string& name : names) {
        _names.push_back({std::move(name)});
        pointers.push_back(&_names.back());
    }
    _saves = std::make_unique<game::LocalSaveProvider>(*_lastSaveTime, DeviceKey, _saveDir, pointers);
    engine::Directory::CreateDirectory(_saveDir);
}

std::vector<std::string> MetaTestContext::DefaultNames() {
    // The former wallet name is listed too, so that tests can write and read a file under it.
    return {std::string(WalletState::TypeName), std::string(VisitsState::TypeName),
            std::string(ProgressState::TypeName), "Tests.Meta.OldWalletState"};
}

std::string MetaTestContext::ReadSaveText(std::string_view typeName) {
    const auto path = _saves->SavePathFromTypeName(typeName);
    if (!engine::File::Exists(path)) return {};
    std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(path);
    _saves->EncryptDecrypt(bytes);
    return std::string(bytes.begin(), bytes.end());
}

// EncryptDecrypt serves both directions, so the same call encodes here and decodes in
// ReadSaveText. The text is not checked, which lets tests store foreign or empty records.
void MetaTestContext::WriteSaveText(std::string_view typeName, std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    _saves->EncryptDecrypt(bytes);
    engine::File::WriteAllBytes(_saves->SavePathFromTypeName(typeName), bytes);
}

}  // namespace meta_test_support
