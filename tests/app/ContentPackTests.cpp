/*
 * Builds small folder trees and checks which content folder ContentPack::Find picks for a program
 * path. The program files themselves are not created, so the choice must rest on the folders
 * around the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game/ContentPack.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps parallel runs apart. Clearing in the constructor removes leftovers of an
// earlier run with the same id, and the destructor cleans up after each test.
struct TempTree {
    fs::path root = fs::temp_directory_path() / ("content-pack-" + std::to_string(::getpid()));
    TempTree() { fs::remove_all(root); }
    ~TempTree() { fs::remove_all(root); }
};

}  // namespace

TEST(ContentPackTests, AnInstalledProgramReadsItsShareFolder) {
    TempTree tree;
    fs::create_directories(tree.root / "bin");
    fs::create_directories(tree.root / "share/my-game/content");
    // A build tree's pack beside it does not win over the installed one.
    fs::create_directories(tree.root / "content");
    EXPECT_EQ(app::ContentPack::Find(tree.root / "bin/game", "my-game"), tree.root / "share/my-game/content");
}

TEST(ContentPackTests, AProgramInTheBuildTreeReadsThePackTheBuildAssembled) {
    TempTree tree;
    fs::create_directories(tree.root / "app");
    fs::create_directories(tree.root / "content");
    EXPECT_EQ(app::ContentPack::Find(tree.root / "app/game", "my-game"), tree.root / "content");
}

TEST(ContentPackTests, NoPackIsAnEmptyPathAndAFileIsNoPack) {
    TempTree tree;
    fs::create_directories(tree.root / "bin");
    // The temporary stream closes at the end of the statement, so the file exists before Find
    // looks.
    std::ofstream(tree.root / "content") << "not a folder";
    EXPECT_TRUE(app::ContentPack::Find(tree.root / "bin/game", "my-game").empty());
}

TEST(ContentPackTests, TheExecutableIsThisProcess) {
    // Tied to the test binary's name; renaming that target breaks this.
    EXPECT_EQ(app::ContentPack::ExecutablePath().filename(), "app_tests");
}
