/*
 * Follows the player's settings from storage to the parts of the engine they control and back. The
 * module reads the stored state when it is constructed, applies language, vibration and frame rate
 * in Initialize and the volumes in PostStart, and stores the state when it is disposed. Setters
 * apply at once, and their second argument decides whether the change is also reported and stored.
 * The fixture passes in recording fakes for analytics and localization together with a real mixer,
 * preferences and platform of a headless engine, so each test can look at the effects directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "game/Core/App/Preferences/PreferencesProvider.h"
#include "game/Core/Settings/GameSettingsModule.h"
#include "game/Core/Settings/GameSettingsStateBuilder.h"
#include "game/Utils/HapticWrapper.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

namespace game::test {

// The game's mixer: sound and music groups with their exposed volumes, set to a value no setting
// writes so that untouched parameters show.
class SettingsTestMixer {
public:
    SettingsTestMixer() {
        mixer.ExposeVolume("SoundVolume", mixer.AddGroup("Sound", nullptr, kUntouched));
        mixer.ExposeVolume("MusicVolume", mixer.AddGroup("Music", nullptr, kUntouched));
    }
    float Volume(std::string_view parameter) const {
        // A sound that is on also has volume 0, so it is the check on the result, not the value,
        // that reveals a wrong parameter name.
        float value = 0;
        EXPECT_TRUE(mixer.GetFloat(parameter, value));
        return value;
    }
    // Settings write 0 for on and -80 for off, so -7 can only mean that nobody has set the volume
    // yet.
    static constexpr float kUntouched = -7.0f;
    engine::AudioMixer mixer{"GameMixer"};
};

class RecordingAnalytics final : public IAnalyticsProvider {
public:
    struct Event {
        std::string name;
        std::map<std::string, AnalyticsValue> parameters;
        AnalyticsNetworkType networks;
    };
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override {
        // Name and parameters are copied into the event's own storage, so they can be compared
        // long after the call has returned.
        Event event{std::string(name), {}, networks};
        // A key that occurs twice keeps its first value, since emplace does not overwrite.
        for (const auto& [key, value] : parameters) event.parameters.emplace(key, value);
        events.push_back(std::move(event));
    }
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}
    std::vector<Event> events;
};

// Knows the tables of a few languages; ChangeLanguage fails for the others as a missing table does.
class SettingsTestLocalization final : public ILocalizationManager {
public:
    std::string Localize(std::string_view key) override { return std::string(key); }
    std::pair<std::string, std::string> Localize(const ILocalizableItem&) override { return {}; }
    // Finds no text for any key and clears the result, so a caller never sees an old value.
    bool TryLocalize(std::string_view, std::string& result) override {
        result.clear();
        return false;
    }
    bool IsLocalizedTextEmpty(std::string_view) override { return false; }
    bool IsTextEmptyInEnglish(std::string_view) override { return false; }
    // Subscribing works, but this class publishes nothing on the channel: ChangeLanguage just
    // records the language.
    Subscription SubscribeChanges(MessageHandler<LocalizationChanged> handler) override {
        return _channel->Subscribe(std::move(handler));
    }
    bool HasLanguage(LanguageType language) override { return tables.contains(language); }
    void ChangeLanguage(LanguageType language) override {
        // Checked before the language is recorded, so changes lists the successful switches alone.
        if (!tables.contains(language)) {
            throw engine::FileNotFoundException("Couldn't find localization table for language '" +
                                                engine::EnumToString(language) + "'");
        }
        changes.push_back(language);
    }
    // The languages that can be switched to. This is separate from the fixture's languages list,
    // which holds those offered to the player; several tests depend on the two being different.
    std::set<LanguageType> tables{LanguageType::en, LanguageType::ru, LanguageType::de, LanguageType::ptBr};
    std::vector<LanguageType> changes;

private:
    std::shared_ptr<MessageBusChannel<LocalizationChanged>> _channel =
        MessageBusChannel<LocalizationChanged>::Create();
};

class GameSettingsModuleTests : public ::testing::Test {
protected:
    // With English as the single language offered, the default state is in English whatever the
    // device reports. Tests of the choice replace this list.
    GameSettingsModuleTests() { languages.Languages = {LanguageType::en}; }

    // The constructor loads the state and, if nothing usable is stored, picks the default. Stored
    // settings, offered languages and device information therefore have to be set before this
    // call.
    GameSettingsModule Make() {
        return GameSettingsModule(prefs, audio, analytics, localization, languages, Platform().GetDevice(),
                                  Platform().GetApplication(), haptics);
    }
    engine::Platform& Platform() { return world.Engine().GetPlatform(); }
    engine::Preferences& Store() { return Platform().GetPreferences(); }
    int TargetFrameRate() { return Platform().GetApplication().TargetFrameRate(); }

    // Must stay the first member: prefs and haptics below are initialized from its platform.
    testing_support::HeadlessWorld world;
    PreferencesProvider prefs{Store()};
    HapticWrapper haptics{Platform()};
    SettingsTestMixer mixer;
    AudioConfig audio{mixer.mixer};
    RecordingAnalytics analytics;
    SettingsTestLocalization localization;
    AvailableLanguagesConfig languages;
};

// The exact text of the default state, with members in declaration order and the language as its
// number, English being 0.
constexpr const char* kDefaultSettingsJson =
    R"({"IsSoundOn":true,"IsMusicOn":true,"IsVibrationOn":true,"IsHighGraphics":true,"Is60Fps":true,"IsCamRotationOn":true,"Language":0})";

TEST_F(GameSettingsModuleTests, TheDefaultIsAllOnInTheDevicesLanguageWhenOffered) {
    // German is both spoken by the device and offered, so it is chosen. Japanese is known but not
    // offered, and an unknown language matches nothing; both end at English.
    languages.Languages = {LanguageType::en, LanguageType::ru, LanguageType::de};
    EXPECT_EQ(GameSettingsStateBuilder::MakeDefaultState(languages, engine::SystemLanguage::German).Language,
              LanguageType::de);
    EXPECT_EQ(
        GameSettingsStateBuilder::MakeDefaultState(languages, engine::SystemLanguage::Japanese).Language,
        LanguageType::en);
    EXPECT_EQ(GameSettingsStateBuilder::MakeDefaultState(languages, engine::SystemLanguage::Unknown),
              GameSettingsState{});
}

TEST_F(GameSettingsModuleTests, AFirstLaunchAppliesTheDefaultAndStoresNothing) {
    GameSettingsModule settings = Make();
    settings.Initialize();
    settings.PostStart();
    EXPECT_TRUE(settings.IsSoundOn() && settings.IsMusicOn() && settings.IsVibrationOn() &&
                settings.IsHighGraphics() && settings.Is60Fps() && settings.IsCamRotationOn());
    EXPECT_EQ(TargetFrameRate(), 60);
    EXPECT_TRUE(haptics.hapticsEnabled);
    // The expected language is taken from the module itself, so this checks that it was applied
    // exactly once, not which one it is.
    EXPECT_EQ(localization.changes, (std::vector<LanguageType>{settings.Language()}));
    EXPECT_EQ(mixer.Volume("SoundVolume"), 0.0f);
    EXPECT_EQ(mixer.Volume("MusicVolume"), 0.0f);
    EXPECT_TRUE(analytics.events.empty());
    // Applying a default is not a change by the player, so nothing is written until Dispose saves
    // the state.
    EXPECT_FALSE(Store().HasKey("GameSettings"));

    settings.Dispose();
    EXPECT_TRUE(Store().HasKey("GameSettings"));
}

TEST_F(GameSettingsModuleTests, TurningTheMusicOffAppliesReportsAndStores) {
    GameSettingsModule settings = Make();
    settings.SetIsMusicOn(false, true);
    EXPECT_EQ(mixer.Volume("MusicVolume"), -80.0f);
    // Just the music parameter was written; the sound still has its starting value because
    // Initialize and PostStart were not called.
    EXPECT_EQ(mixer.Volume("SoundVolume"), SettingsTestMixer::kUntouched);
    // One change gives two events: a general one with the member's name and a number, 0 for off,
    // and one for Firebase with a short name and the word "off".
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].name, "GameSettings");
    EXPECT_EQ(analytics.events[0].networks, AnalyticsNetworkType::DefaultNetworks);
    EXPECT_EQ(analytics.events[0].parameters,
              (std::map<std::string, AnalyticsValue>{{"SettingName", std::string("IsMusicOn")},
                                                     {"SettingValue", 0}}));
    EXPECT_EQ(analytics.events[1].name, "change_settings");
    EXPECT_EQ(analytics.events[1].networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(analytics.events[1].parameters,
              (std::map<std::string, AnalyticsValue>{{"setting", std::string("music")},
                                                     {"updated_to", std::string("off")}}));
    EXPECT_EQ(
        Store().GetString("GameSettings"),
        R"({"IsSoundOn":true,"IsMusicOn":false,"IsVibrationOn":true,"IsHighGraphics":true,"Is60Fps":true,"IsCamRotationOn":true,"Language":0})");
}

TEST_F(GameSettingsModuleTests, EverySetterAppliesAndReportsUnderItsNames) {
    // A setter together with the name it reports in the general event and the short name in the
    // Firebase event. The short names follow no common pattern, so they are listed rather than
    // derived.
    struct Case {
        void (GameSettingsModule::*set)(bool, bool);
        const char* settingName;
        const char* shortName;
    };
    const std::vector<Case> cases = {
        {&GameSettingsModule::SetIsSoundOn, "IsSoundOn", "sound"},
        {&GameSettingsModule::SetIsMusicOn, "IsMusicOn", "music"},
        {&GameSettingsModule::SetIsVibrationOn, "IsVibrationOn", "vibration"},
        {&GameSettingsModule::SetIsHighGraphics, "IsHighGraphics", "high_graphics"},
        {&GameSettingsModule::SetIs60Fps, "Is60Fps", "fps"},
        {&GameSettingsModule::SetIsCamRotationOn, "IsCamRotationOn", "cameraRotation"},
    };
    GameSettingsModule settings = Make();
    for (const Case& c : cases) {
        // Starts the numbering afresh for each setter: switching off adds events 0 and 1,
        // switching on adds events 2 and 3.
        analytics.events.clear();
        (settings.*c.set)(false, true);
        ASSERT_EQ(analytics.events.size(), 2u) << c.settingName;
        EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters.at("SettingName")), c.settingName);
        EXPECT_EQ(std::get<std::int32_t>(analytics.events[0].parameters.at("SettingValue")), 0);
        EXPECT_EQ(std::get<std::string>(analytics.events[1].parameters.at("setting")), c.shortName);
        (settings.*c.set)(true, true);
        // The general event of the second call, where on is reported as 1.
        EXPECT_EQ(std::get<std::int32_t>(analytics.events[2].parameters.at("SettingValue")), 1)
            << c.settingName;
        EXPECT_EQ(std::get<std::string>(analytics.events[3].parameters.at("updated_to")), "on");
    }
    // The loop left each setting on, so the effects of switching off are checked here on the
    // engine itself.
    settings.SetIsVibrationOn(false, true);
    EXPECT_FALSE(haptics.hapticsEnabled);
    settings.SetIs60Fps(false, true);
    EXPECT_EQ(TargetFrameRate(), 30);
    EXPECT_FALSE(settings.IsVibrationOn());
    EXPECT_FALSE(settings.Is60Fps());
}

TEST_F(GameSettingsModuleTests, WithoutAnalyticsASetterAppliesButNeitherReportsNorStores) {
    GameSettingsModule settings = Make();
    settings.SetIsSoundOn(false, false);
    // Russian has a table but is not among the offered languages, which shows that the setter
    // depends on the table and not on the offer.
    settings.SetLanguage(LanguageType::ru, false);
    EXPECT_FALSE(settings.IsSoundOn());
    EXPECT_EQ(mixer.Volume("SoundVolume"), -80.0f);
    EXPECT_EQ(localization.changes, (std::vector<LanguageType>{LanguageType::ru}));
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_FALSE(Store().HasKey("GameSettings"));
}

TEST_F(GameSettingsModuleTests, ALanguageIsReportedByValueAndCode) {
    GameSettingsModule settings = Make();
    settings.SetLanguage(LanguageType::ptBr, true);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters.at("SettingName")), "Language");
    // The general event carries the number of the enum value, 6 for ptBr, and the Firebase event
    // its name. Reordering the enum would change the reported and the stored numbers.
    EXPECT_EQ(std::get<std::int32_t>(analytics.events[0].parameters.at("SettingValue")), 6);
    EXPECT_EQ(std::get<std::string>(analytics.events[1].parameters.at("setting")), "language");
    EXPECT_EQ(std::get<std::string>(analytics.events[1].parameters.at("updated_to")), "ptBr");
    // The fallback passed here is in English, so reading ptBr proves that the value comes from the
    // store.
    EXPECT_EQ(prefs.Read("GameSettings", GameSettingsState{}).Language, LanguageType::ptBr);
}

TEST_F(GameSettingsModuleTests, ALanguageWithoutATableLeavesTheSettingsAsTheyWere) {
    GameSettingsModule settings = Make();
    // Switching the language is the step that can fail, so it has to come before the state is
    // changed and the event sent. Otherwise the module would claim a language that is not in use.
    EXPECT_THROW(settings.SetLanguage(LanguageType::ja, true), engine::FileNotFoundException);
    EXPECT_EQ(settings.Language(), LanguageType::en);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(GameSettingsModuleTests, StoredSettingsAreAppliedInOrderWithoutReporting) {
    GameSettingsState stored;
    stored.IsSoundOn = false;
    stored.IsVibrationOn = false;
    stored.Is60Fps = false;
    stored.Language = LanguageType::ru;
    // Written before Make, because the constructor is what reads it.
    prefs.Write("GameSettings", stored);
    GameSettingsModule settings = Make();
    EXPECT_EQ(settings.State, stored);
    // Nothing is applied before the entry points run.
    EXPECT_TRUE(localization.changes.empty());
    EXPECT_TRUE(haptics.hapticsEnabled);

    // Initialize covers vibration, frame rate and language. The volumes stay at -7 until
    // PostStart, as checked below.
    settings.Initialize();
    EXPECT_FALSE(haptics.hapticsEnabled);
    EXPECT_EQ(TargetFrameRate(), 30);
    EXPECT_EQ(localization.changes, (std::vector<LanguageType>{LanguageType::ru}));
    EXPECT_EQ(mixer.Volume("SoundVolume"), SettingsTestMixer::kUntouched);
    settings.PostStart();
    EXPECT_EQ(mixer.Volume("SoundVolume"), -80.0f);
    // Music was left on in the stored state, so its group is set to 0 while the sound goes to -80.
    EXPECT_EQ(mixer.Volume("MusicVolume"), 0.0f);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(GameSettingsModuleTests, AStoredLanguageThatIsNotOfferedAnyMoreIsStillApplied) {
    // The list of offered languages guides the choice of a default and does not filter what a
    // player has already stored.
    GameSettingsState stored;
    stored.Language = LanguageType::ptBr;  // has a table, but the offered list lacks it
    prefs.Write("GameSettings", stored);
    GameSettingsModule settings = Make();
    settings.Initialize();
    EXPECT_EQ(settings.Language(), LanguageType::ptBr);
    EXPECT_EQ(localization.changes, (std::vector<LanguageType>{LanguageType::ptBr}));
}

TEST_F(GameSettingsModuleTests, AStoredLanguageWhoseTableIsGoneFallsBackToEnglish) {
    GameSettingsState stored;
    // Korean has no table, so ChangeLanguage throws for it and records nothing. The module catches
    // this, logs one warning and switches to English, which is why English is the single entry in
    // changes.
    stored.Language = LanguageType::ko;
    prefs.Write("GameSettings", stored);
    GameSettingsModule settings = Make();
    LogCapture log;
    EXPECT_NO_THROW(settings.Initialize());
    EXPECT_EQ(settings.Language(), LanguageType::en);
    EXPECT_EQ(localization.changes, (std::vector<LanguageType>{LanguageType::en}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    settings.Dispose();
    // The fallback passed here is the Korean state, so English can only come from what Dispose has
    // stored.
    EXPECT_EQ(prefs.Read("GameSettings", stored).Language, LanguageType::en);
}

TEST_F(GameSettingsModuleTests, UnreadableStoredSettingsGiveTheDefault) {
    // Valid JSON of the wrong shape: an array where an object with named members is expected.
    Store().SetString("GameSettings", "[true,false]");
    // Set up before Make, since the warning is logged while the constructor reads the store.
    LogCapture log;
    GameSettingsModule settings = Make();
    // The expected state is built from the device's own language, so the result does not depend on
    // the machine the test runs on.
    EXPECT_EQ(settings.State,
              GameSettingsStateBuilder::MakeDefaultState(languages, Platform().GetDevice().Language()));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST_F(GameSettingsModuleTests, TheSettingsJsonIsTheRecordsMembersInOrder) {
    GameSettingsModule settings = Make();
    // Replaces whatever the constructor chose, so the text compared below starts from known
    // members.
    settings.State = GameSettingsState{};
    settings.SaveSettings();
    EXPECT_EQ(Store().GetString("GameSettings"), kDefaultSettingsJson);
    settings.State.IsHighGraphics = false;
    // The enum value is stored as its number, 18 for id.
    settings.State.Language = LanguageType::id;
    settings.SaveSettings();
    EXPECT_EQ(
        Store().GetString("GameSettings"),
        R"({"IsSoundOn":true,"IsMusicOn":true,"IsVibrationOn":true,"IsHighGraphics":false,"Is60Fps":true,"IsCamRotationOn":true,"Language":18})");
}

// The stored settings of a player who switched the sound off in the settings window, kept beside the
// save records: a later build reads them as they were written.
TEST_F(GameSettingsModuleTests, TheSoundSwitchedOffIsStoredAsPinned) {
    std::string pinned = engine::File::ReadAllText(testing_support::SourceRoot() / "tests" / "data" /
                                                   "saves" / "GameSettings.json");
    while (!pinned.empty() && (pinned.back() == '\n' || pinned.back() == '\r')) pinned.pop_back();
    // The line ends stripped above belong to the file, not to the stored text, which has none.
    GameSettingsModule settings = Make();
    settings.State = GameSettingsState{};
    settings.SetIsSoundOn(false, true);
    // Covers writing: the same change must still give the text that was pinned. The second module
    // below covers reading it back.
    EXPECT_EQ(Store().GetString("GameSettings"), pinned);
    Store().SetString("GameSettings", pinned);
    GameSettingsModule again = Make();
    EXPECT_FALSE(again.IsSoundOn());
    EXPECT_TRUE(again.IsMusicOn());
}

TEST_F(GameSettingsModuleTests, HighEndDevicesHaveMoreThan4199Mb) {
    EXPECT_TRUE(GameSettingsModule::IsHighEndDevice(4200));
    // The limit lies between the two values: 4199 is not enough and 4200 is. A size of 0 counts as
    // not high-end.
    EXPECT_FALSE(GameSettingsModule::IsHighEndDevice(4199));
    EXPECT_FALSE(GameSettingsModule::IsHighEndDevice(0));
    engine::DeviceInfo info = Platform().GetDevice().Info();
    GameSettingsModule settings = Make();
    // One module answers for both sizes, so the memory is looked up at each call and not
    // remembered from construction.
    for (const int memory : {4199, 4200}) {
        info.systemMemorySize = memory;
        Platform().GetDevice().SetInfo(info);
        EXPECT_EQ(settings.IsHighEndDevice(), memory == 4200) << memory;
    }
}

TEST_F(GameSettingsModuleTests, TheDefaultLanguageIsTheInjectedDevicesOne) {
    languages.Languages = {LanguageType::en, LanguageType::de};
    engine::DeviceInfo info = Platform().GetDevice().Info();
    info.language = engine::SystemLanguage::German;
    // Has to happen before Make, because the default language is chosen during construction.
    Platform().GetDevice().SetInfo(info);
    EXPECT_EQ(Make().Language(), LanguageType::de);
}

// A start entry of the root registered after the settings: it records the sound volume it finds.
class SettingsTestLaterStart final : public engine::IStartEntry {
public:
    using Dependencies = engine::TypeList<SettingsTestMixer&>;
    explicit SettingsTestLaterStart(SettingsTestMixer& mixer) : _mixer(mixer) {}
    // Reads the mixer at the moment its own start runs, which shows whether the settings had
    // already written the volume by then.
    void Start() override { soundAtStart = _mixer.Volume("SoundVolume"); }
    // Differs from the untouched -7 and from the 0 and -80 that settings write, so a start that
    // never ran is noticed.
    float soundAtStart = 1.0f;

private:
    SettingsTestMixer& _mixer;
};

TEST_F(GameSettingsModuleTests, TheRootScopeRunsItsEntryPoints) {
    // The fixture's own objects are registered as instances, so the module built by the container
    // acts on the same mixer, store and fakes that the test inspects.
    engine::ContainerBuilder builder;
    builder.RegisterInstance(prefs).As<IPreferencesProvider>();
    builder.RegisterInstance(audio);
    builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
    builder.RegisterInstance(localization).As<ILocalizationManager>();
    builder.RegisterInstance(languages);
    builder.RegisterInstance(mixer);
    builder.RegisterInstance(Platform().GetDevice());
    builder.RegisterInstance(Platform().GetApplication());
    builder.RegisterInstance(haptics);
    // Registered with its interfaces so that the container finds its entry points. It comes before
    // the later start entry, because the test is about that order.
    builder.Register<GameSettingsModule>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    builder.Register<SettingsTestLaterStart>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    // Building the root already runs the entry points: the language has been applied by the next
    // line, with no call made by the test.
    auto root = builder.Build();
    EXPECT_EQ(localization.changes.size(), 1u);
    // The volumes are applied after every start entry of the scope, those registered later included.
    EXPECT_EQ(root->Resolve<SettingsTestLaterStart>().soundAtStart, SettingsTestMixer::kUntouched);
    EXPECT_EQ(mixer.Volume("SoundVolume"), 0.0f);
    EXPECT_EQ(mixer.Volume("MusicVolume"), 0.0f);
    EXPECT_FALSE(Store().HasKey("GameSettings"));
    // Disposing the root disposes the module too, and that is when the untouched default is
    // written to the store.
    root->Dispose();
    EXPECT_EQ(Store().GetString("GameSettings"), kDefaultSettingsJson);
}

}  // namespace game::test
