/*
 * Prepares the chapter data, registrations and installs that wallet and lock tests share. The
 * constructor adds a level to the scope's records, Register() puts the world's objects into the
 * container's builder, and WalletAndLocks() returns the installs to pass to the scope's Build(),
 * so all three come before the container is made.
 */
#include "tests/game/Progress/Support/EconomyWorld.h"

#include <utility>

#include "game/Data/Idle/Chapters/IdleChapterData.h"
#include "game/Progress/Economy/Locks/LocksInstaller.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"

namespace economy_test {

EconomyWorld::EconomyWorld(EconomyScope& scope, int chapters) {
    game::IdleLevelData level;
    level.Waves.resize(10);
    game::MainChapterData chapter;
    chapter.LevelData = &scope.Records().Add(std::move(level), "L1");
    // Each chapter is a copy that points to the one level of ten waves. The count must not be
    // negative, as the cast would turn it into a huge size.
    main.Chapters.assign(static_cast<std::size_t>(chapters), chapter);
    // Points into this same object, so the world has to stay where it was made.
    loading.MainChapters = &main;
}

void EconomyWorld::Register(engine::ContainerBuilder& builder) {
    builder.RegisterInstance(loading);
    builder.RegisterInstance(tiers);
    builder.RegisterInstance(tutorial).As<game::TutorialModule>();
    builder.RegisterInstance(inventory);
}

std::vector<EconomyScope::Install> EconomyWorld::WalletAndLocks(std::vector<EconomyScope::Install> more) {
    using game::FeatureRows;
    std::vector<EconomyScope::Install> installs = {
        &game::LevelPassStatisticInstaller::InstallLevelPassStatistic,
        [](const FeatureRows& rows) {
            game::LevelPassStatisticInstaller::InstallLevelPassStatistic(rows.At<game::ChapterPassModule>());
        },
        &game::GameResourcesInstaller::InstallGameResources, &game::LocksInstaller::InstallLocks,
        [](const FeatureRows& rows) {
            game::GameResourcesInstaller::InstallGameResources(
                rows.At<game::GameResourcesInstaller::UnSeen>());
            game::GameResourcesInstaller::InstallGameResources(
                rows.At<game::GameResourcesInstaller::Refund>());
        }};
    // The test's own installs run after the shared ones, in the order given.
    for (EconomyScope::Install& install : more) installs.push_back(std::move(install));
    return installs;
}

}  // namespace economy_test
