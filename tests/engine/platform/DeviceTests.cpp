#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/platform/Preferences.h"
#include "tests/engine/platform/PlatformTestLog.h"
#include "tests/support/TempFolder.h"

using engine::Device;
using engine::File;
using engine::NetworkReachability;
using engine::Preferences;
using engine::SystemLanguage;
using testing_support::TempFolder;

namespace {

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx in lower-case hexadecimal, y one of 8, 9, a, b.
bool IsRandomUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash != (c == '-')) return false;
        if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

}  // namespace

namespace {

// A device over `folder` with the preferences file the platform gives it there, saved on return.
Device DeviceIn(const std::filesystem::path& folder) {
    Preferences preferences(folder / "Preferences.json");
    return Device(folder, preferences);
}

std::string StoredCopy(const std::filesystem::path& folder) {
    return Preferences(folder / "Preferences.json").GetString(Device::IdentifierCopyKey);
}

}  // namespace

TEST(DeviceTests, TheIdentifierIsARandomUuidKeptInTheDataFolderAndInThePreferences) {
    TempFolder folder;
    const Device first = DeviceIn(folder.Path());
    const Device second = DeviceIn(folder.Path());
    EXPECT_EQ(first.UniqueIdentifier(), second.UniqueIdentifier());
    EXPECT_TRUE(IsRandomUuid(first.UniqueIdentifier())) << first.UniqueIdentifier();
    EXPECT_EQ(first.Origin(), engine::IdentifierOrigin::Created);
    EXPECT_EQ(second.Origin(), engine::IdentifierOrigin::Stored);
    EXPECT_EQ(File::ReadAllText(folder.Path() / Device::IdentifierFileName), first.UniqueIdentifier());
    EXPECT_EQ(StoredCopy(folder.Path()), first.UniqueIdentifier());

    TempFolder otherFolder;
    EXPECT_NE(DeviceIn(otherFolder.Path()).UniqueIdentifier(), first.UniqueIdentifier());
}

TEST(DeviceTests, AStoredIdentifierIsKeptAsItIsAndItsCopyMadeWhenMissing) {
    // Saves are encoded with the identifier: an upper-case one stays upper-case.
    TempFolder folder;
    File::WriteAllText(folder.Path() / Device::IdentifierFileName, "0F8A2C4E-1B2D-4C3E-8F9A-0123456789AB\n");
    const Device device = DeviceIn(folder.Path());
    EXPECT_EQ(device.UniqueIdentifier(), "0F8A2C4E-1B2D-4C3E-8F9A-0123456789AB");
    EXPECT_EQ(device.Origin(), engine::IdentifierOrigin::Stored);
    EXPECT_EQ(StoredCopy(folder.Path()), device.UniqueIdentifier());
}

TEST(DeviceTests, ALostOrDamagedIdentifierFileIsRestoredFromItsCopy) {
    struct Case {
        const char* name;
        const char* content;  // null: the file is deleted
        bool setAside;
    };
    const Case cases[] = {
        {"deleted", nullptr, false},
        {"emptied", "  \n", true},
        {"garbage", "\x01\x02not an identifier", true},
        {"cut short", "0f8a2c4e-1b2d-4c3e-8f9a", true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string identifier = DeviceIn(folder.Path()).UniqueIdentifier();
        const std::filesystem::path file = folder.Path() / Device::IdentifierFileName;
        if (c.content) {
            File::WriteAllText(file, c.content);
        } else {
            File::Delete(file);
        }
        PlatformTestLog log;
        const Device restored = DeviceIn(folder.Path());
        EXPECT_EQ(restored.UniqueIdentifier(), identifier) << c.name;
        EXPECT_EQ(restored.Origin(), engine::IdentifierOrigin::Restored) << c.name;
        EXPECT_EQ(File::ReadAllText(file), identifier) << c.name;
        // Warnings name neither the identifier nor the damaged content.
        for (const std::string& message : log.Messages())
            EXPECT_EQ(message.find(identifier), std::string::npos);
        std::size_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("DeviceId.invalid-")) {
                ++kept;
                EXPECT_EQ(File::ReadAllText(entry.path()), c.content) << c.name;
            }
        }
        EXPECT_EQ(kept, c.setAside ? 1u : 0u) << c.name;
    }
}

TEST(DeviceTests, ALostCopyIsRestoredFromTheFileAndTheFileWinsADisagreement) {
    TempFolder folder;
    const std::string identifier = DeviceIn(folder.Path()).UniqueIdentifier();
    {
        Preferences preferences(folder.Path() / "Preferences.json");
        preferences.SetString(Device::IdentifierCopyKey, "not a uuid");
    }
    EXPECT_EQ(DeviceIn(folder.Path()).UniqueIdentifier(), identifier);
    EXPECT_EQ(StoredCopy(folder.Path()), identifier);
    {
        Preferences preferences(folder.Path() / "Preferences.json");
        preferences.SetString(Device::IdentifierCopyKey, "11111111-2222-4333-8444-555555555555");
    }
    PlatformTestLog log;
    EXPECT_EQ(DeviceIn(folder.Path()).UniqueIdentifier(), identifier);
    EXPECT_EQ(StoredCopy(folder.Path()), identifier);
    EXPECT_EQ(log.Messages().size(), 1u);
}

// The check stands for the saves: they read with one identifier only.
TEST(DeviceTests, ADisagreementGoesToTheIdentifierTheKeptDataReadsWithAndTheOtherIsSetAside) {
    const std::string a = "0f8a2c4e-1b2d-4c3e-8f9a-0123456789ab";
    const std::string b = "1f8a2c4e-1b2d-4c3e-8f9a-0123456789ab";
    struct Case {
        const char* name;
        std::string readsWith;  // empty: with neither
        std::string kept;
        engine::IdentifierOrigin origin;
        bool fileSetAside;
    };
    const Case cases[] = {
        {"the copy reads them", b, b, engine::IdentifierOrigin::Restored, true},
        {"the file reads them", a, a, engine::IdentifierOrigin::Stored, false},
        {"neither reads them", "", a, engine::IdentifierOrigin::Stored, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        File::WriteAllText(folder.Path() / Device::IdentifierFileName, a);
        {
            Preferences preferences(folder.Path() / "Preferences.json");
            preferences.SetString(Device::IdentifierCopyKey, b);
            preferences.SaveNow();
        }
        auto check = [&](const std::filesystem::path& dataFolder, std::string_view identifier) {
            EXPECT_EQ(dataFolder, folder.Path());
            return engine::IdentifierFit{3, identifier == c.readsWith ? 3 : 0};
        };
        PlatformTestLog log;
        Preferences preferences(folder.Path() / "Preferences.json");
        const Device device(folder.Path(), preferences, check);
        EXPECT_EQ(device.UniqueIdentifier(), c.kept);
        EXPECT_EQ(device.Origin(), c.origin);
        EXPECT_EQ(File::ReadAllText(folder.Path() / Device::IdentifierFileName), c.kept);
        EXPECT_EQ(preferences.GetString(Device::IdentifierCopyKey), c.kept);
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("DeviceId.differing-"))
                aside.push_back(File::ReadAllText(entry.path()));
        }
        EXPECT_EQ(aside, c.fileSetAside ? std::vector<std::string>{a} : std::vector<std::string>{});
        if (!c.fileSetAside) {
            EXPECT_EQ(preferences.GetString(Device::DifferingCopyKey), b);
        }
        // Said once, without either identifier in the clear.
        ASSERT_EQ(log.Messages().size(), 1u);
        EXPECT_EQ(log.Messages()[0].find(a), std::string::npos);
        EXPECT_EQ(log.Messages()[0].find(b), std::string::npos);
        EXPECT_EQ(log.Messages()[0].find("none of the 3 saved records") != std::string::npos,
                  c.readsWith.empty());
    }
}

TEST(DeviceTests, WhenNeitherCopySurvivesANewIdentifierIsMade) {
    TempFolder folder;
    const std::string identifier = DeviceIn(folder.Path()).UniqueIdentifier();
    File::WriteAllText(folder.Path() / Device::IdentifierFileName, "");
    File::Delete(folder.Path() / "Preferences.json");
    PlatformTestLog log;
    const Device device = DeviceIn(folder.Path());
    EXPECT_NE(device.UniqueIdentifier(), identifier);
    EXPECT_TRUE(IsRandomUuid(device.UniqueIdentifier()));
    EXPECT_EQ(device.Origin(), engine::IdentifierOrigin::Created);
    EXPECT_EQ(DeviceIn(folder.Path()).UniqueIdentifier(), device.UniqueIdentifier());
}

TEST(DeviceTests, TheIdentifierHashIsStableAndHidesTheIdentifier) {
    TempFolder folder;
    const Device device = DeviceIn(folder.Path());
    const std::string hash = device.UniqueIdentifierHash();
    EXPECT_EQ(hash.size(), 16u);
    EXPECT_EQ(hash, DeviceIn(folder.Path()).UniqueIdentifierHash());
    EXPECT_EQ(device.UniqueIdentifier().find(hash), std::string::npos);
    TempFolder other;
    EXPECT_NE(DeviceIn(other.Path()).UniqueIdentifierHash(), hash);
}

TEST(DeviceTests, SystemFactsAreFilledIn) {
    TempFolder folder;
    const Device device = DeviceIn(folder.Path());
    EXPECT_FALSE(device.Name().empty());
    EXPECT_FALSE(device.Model().empty());
    EXPECT_TRUE(device.OperatingSystem().starts_with("Linux ")) << device.OperatingSystem();
    EXPECT_FALSE(device.ProcessorType().empty());
    EXPECT_GT(device.SystemMemorySize(), 0);
    EXPECT_EQ(device.ApiLevel(), 0);
}

TEST(DeviceTests, TestsCanReplaceTheSystemFactsAndTheReachability) {
    TempFolder folder;
    Device device = DeviceIn(folder.Path());
    const std::string identifier = device.UniqueIdentifier();
    device.SetInfo({"Test phone", "Model X", "Android 14", "arm64", 4200, SystemLanguage::Portuguese, 34});
    EXPECT_EQ(device.Name(), "Test phone");
    EXPECT_EQ(device.ApiLevel(), 34);
    EXPECT_EQ(device.Model(), "Model X");
    EXPECT_EQ(device.SystemMemorySize(), 4200);
    EXPECT_EQ(device.Language(), SystemLanguage::Portuguese);
    EXPECT_EQ(device.UniqueIdentifier(), identifier);
    device.SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::NotReachable);
    device.SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(DeviceTests, LanguageOfLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pt_PT", SystemLanguage::Portuguese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"es_MX", SystemLanguage::Spanish},
        {"it_IT", SystemLanguage::Italian},
        {"pl_PL", SystemLanguage::Polish},
        {"fr_CA", SystemLanguage::French},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"nl_BE", SystemLanguage::Dutch},
        {"ko_KR", SystemLanguage::Korean},
        {"tr_TR", SystemLanguage::Turkish},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"th_TH", SystemLanguage::Thai},
        {"hi_IN", SystemLanguage::Hindi},
        {"id_ID", SystemLanguage::Indonesian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"EN_gb", SystemLanguage::English},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"tlh_QO", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::SystemLanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceTests, ReachabilityFromTheRoutingTable) {
    const char* ipv4Header =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const std::string lanDefault = std::string(ipv4Header) +
                                   "eth0\t00000000\t010011AC\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                   "eth0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
    const std::string carrierDefault =
        std::string(ipv4Header) + "wwan0\t00000000\t0100000A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string onlyLocalNet =
        std::string(ipv4Header) + "eth0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
    const std::string downDefault =
        std::string(ipv4Header) + "eth0\t00000000\t010011AC\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string ipv6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 "
        "00000400 00000001 00000000 00000003     wlan0\n";
    const std::string ipv6Unreachable =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 "
        "ffffffff 00000001 00000000 00200200       lo\n";

    EXPECT_EQ(Device::ReachabilityFromRoutes(lanDefault, ""),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Device::ReachabilityFromRoutes(carrierDefault, ""),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Device::ReachabilityFromRoutes(carrierDefault, ipv6Default),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Device::ReachabilityFromRoutes(onlyLocalNet, ""), NetworkReachability::NotReachable);
    EXPECT_EQ(Device::ReachabilityFromRoutes(downDefault, ipv6Unreachable),
              NetworkReachability::NotReachable);
    EXPECT_EQ(Device::ReachabilityFromRoutes(ipv4Header, ipv6Default),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Device::ReachabilityFromRoutes("", ""), NetworkReachability::NotReachable);
}
