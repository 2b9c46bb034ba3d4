/*
 * Runs localised label components on real scene objects, created from a JSON template with their
 * services injected. The fixture wires text tables, a message bus, a localisation manager and a
 * container together; a language change travels from the manager over the bus to the enabled
 * labels, which rewrite their Text components. The tests read those texts back and count the
 * subscribers on the bus to see when labels join and leave. Two tests build objects by hand to
 * cover a label without its service and a localisation without a target.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/platform/Platform.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Events/MessageBus.h"
#include "game/Core/App/Localization/Components/LocalizedLabel.h"
#include "game/Core/App/Localization/Components/LocalizedLabelWithParameter.h"
#include "game/Core/App/Localization/LocalizationInstaller.h"
#include "game/Core/App/Localization/LocalizationManager.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Core/App/Localization/Support/TableResourceProvider.h"
#include "tests/game/Core/App/Support/ContentWorld.h"
#include "tests/game/Utils/Support/CultureScope.h"

namespace game::localized_label_test {

// A label template of the kind UI documents hold.
constexpr const char* kLabelsTemplate = R"({
  "name": "Labels",
  "children": [
    {"name": "Title", "components": [
      {"type": "Text"},
      {"type": "LocalizedLabel", "fields": {"localizationKey": "Greeting", "_prefix": "> ",
                                            "_suffix": {"enabled": true, "value": "!"}}}]},
    {"name": "Lines", "components": [
      {"type": "Text"},
      {"type": "LocalizedLabel", "fields": {"localizationKey": "Lines", "canvasLabel": {"ref": "Lines"},
                                            "plainText": {"ref": "Plain"}}}]},
    {"name": "Plain", "components": [{"type": "Text", "fields": {"richText": false}}]},
    {"name": "PlainOnly", "components": [
      {"type": "Text", "fields": {"richText": false}},
      {"type": "LocalizedLabel", "fields": {"localizationKey": "Lines"}}]},
    {"name": "Count", "components": [
      {"type": "Text"},
      {"type": "LocalizedLabelWithParameter", "fields": {"localizationKey": "Units", "_parameter": "3"}}]},
    {"name": "Broken", "components": [
      {"type": "Text"},
      {"type": "LocalizedLabelWithParameter", "fields": {"localizationKey": "BrokenUnits", "_parameter": "3"}}]}
  ]
})";

// A localisation base with no localised object beside it.
class BareLocalization final : public RuntimeLocalization {};

class LocalizedLabelTests : public ::testing::Test {
protected:
    LocalizedLabelTests() {
        FeatureTypes types;
        LocalizationInstaller::RegisterLocalizationTypes(types);
        engine::Platform::Current().GetApplication().SetDevelopmentBuild(false);
        // In this raw string the JSON holds an escaped backslash, so the parsed text of Lines
        // contains a backslash and an n, not a line break.
        tables.Set(
            "en",
            R"({"Greeting": "Hello", "Lines": "One\\nTwo", "Units": "{0} units", "BrokenUnits": "{1} units"})");
        // Lines and BrokenUnits have no Russian text, so checks made after a switch to Russian
        // look at Title and Count.
        tables.Set("ru", R"({"Greeting": "Привет", "Units": "{0} штук"})");
        manager = std::make_unique<LocalizationManager>(
            tables, bus, content.World().Engine().GetPlatform().GetApplication());
        engine::ContainerBuilder builder;
        builder.RegisterInstance(*manager).As<ILocalizationManager>();
        container = builder.Build();
        // The template has to be written before Labels() loads it by name.
        content.Write("Templates/Labels.json", kLabelsTemplate);
    }

    // Each call creates a new set of labels, injected from the container while being instantiated.
    engine::SceneObject& Labels() {
        return engine::Instantiate(*container, content.World().Engine().Assets().LoadTemplate("Labels"));
    }
    static std::string TextOf(engine::SceneObject& root, const char* child) {
        // Nothing is checked on the way, so the child must exist and carry a Text component.
        return root.GetTransform().Find(child)->GetObject().GetComponent<engine::Text>()->GetText();
    }
    static engine::SceneObject& Child(engine::SceneObject& root, const char* name) {
        return root.GetTransform().Find(name)->GetObject();
    }
    // Counts the labels that currently listen for language changes.
    std::size_t Subscribers() { return bus.GetOrCreateChannel<LocalizationChanged>()->SubscriberCount(); }

    content_test_support::ContentWorld content;
    localization_test::TableResourceProvider tables;
    GlobalMessageBus bus;
    // Declared after the tables and the bus that it is built on, so it is destroyed before them.
    // The container comes last because it refers to the manager.
    std::unique_ptr<LocalizationManager> manager;
    std::unique_ptr<engine::Container> container;
};

TEST_F(LocalizedLabelTests, LabelsOfADocumentShowTheirTextsWhenEnabledAndAfterEveryLanguageChange) {
    engine::SceneObject& labels = Labels();
    EXPECT_EQ(TextOf(labels, "Title"), "> Hello!");
    EXPECT_EQ(TextOf(labels, "Count"), "3 units");
    // Title, Lines, PlainOnly, Count and Broken each subscribe once; Plain has a Text but no label
    // of its own.
    EXPECT_EQ(Subscribers(), 5u);

    manager->ChangeLanguage(LanguageType::ru);
    EXPECT_EQ(TextOf(labels, "Title"), "> Привет!");
    EXPECT_EQ(TextOf(labels, "Count"), "3 штук");
    auto* title = Child(labels, "Title").GetComponent<LocalizedLabel>();
    // Text() is the bare translation: the prefix and suffix appear only in what the Text component
    // shows.
    EXPECT_EQ(title->Text(), "Привет");
    title->SetPrefix("");
    // Setting the prefix rewrites the shown text at once, without waiting for a language change.
    EXPECT_EQ(TextOf(labels, "Title"), "Привет!");
    // Fixes the culture before the number is formatted, because the decimal separator depends on
    // it. 12345 is then shown as 12.3K.
    const test::CultureScope invariant("");
    Child(labels, "Count").GetComponent<LocalizedLabelWithParameter>()->SetParameter(12345);
    EXPECT_EQ(TextOf(labels, "Count"), "12.3K штук");
}

TEST_F(LocalizedLabelTests, RichTextTargetsGetLineBreaksAndAPlainTargetAloneKeepsTheSequence) {
    engine::SceneObject& labels = Labels();
    EXPECT_EQ(TextOf(labels, "Lines"), "One\nTwo");
    // Plain is filled by the label on Lines, which names it as its second target. Beside a rich
    // text target it also receives the real line break.
    EXPECT_EQ(TextOf(labels, "Plain"), "One\nTwo");
    // This label's one target has rich text switched off, so the backslash and the n stay as two
    // characters.
    EXPECT_EQ(TextOf(labels, "PlainOnly"), "One\\nTwo");
}

TEST_F(LocalizedLabelTests, ATextThatIsNoFormatForTheParameterIsShownUnformatted) {
    engine::SceneObject& labels = Labels();
    // The label has one parameter, at index 0, so {1} matches nothing. The raw text is shown and a
    // single warning logged, with no exception.
    EXPECT_EQ(TextOf(labels, "Broken"), "{1} units");
    EXPECT_EQ(content.Lines(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(content.Lines(engine::LogType::Exception).empty());
}

TEST_F(LocalizedLabelTests, ADisabledLabelMissesChangesAndCatchesUpWhenEnabledAgain) {
    engine::SceneObject& labels = Labels();
    engine::SceneObject& title = Child(labels, "Title");
    title.SetActive(false);
    // Deactivating the object unsubscribes its label, leaving four of the five.
    EXPECT_EQ(Subscribers(), 4u);
    manager->ChangeLanguage(LanguageType::ru);
    // The language has changed but this label did not hear of it; it reads the current language
    // when it is activated again.
    EXPECT_EQ(TextOf(labels, "Title"), "> Hello!");
    title.SetActive(true);
    EXPECT_EQ(TextOf(labels, "Title"), "> Привет!");
    EXPECT_EQ(Subscribers(), 5u);

    engine::DestroyImmediate(labels);
    EXPECT_EQ(Subscribers(), 0u);
    // A subscription left behind by a destroyed label would be called here.
    EXPECT_NO_THROW(manager->ChangeLanguage(LanguageType::en));
}

TEST_F(LocalizedLabelTests, ALabelEnabledBeforeItsServiceWaitsForItsNextEnabling) {
    engine::SceneObject& object = engine::SceneObject::Create("Late");
    auto& text = object.AddComponent<engine::Text>();
    // The label is enabled as it is added, before it has a service, so it neither subscribes nor
    // writes text.
    auto& label = object.AddComponent<LocalizedLabel>();
    label.SetLocalizationKey("Greeting");
    EXPECT_EQ(text.GetText(), "");
    // Injection by itself does not trigger a refresh; the label picks up the service when it is
    // next enabled, hence the off and on below.
    container->Inject(label);
    EXPECT_FALSE(label.IsSubscribed());
    EXPECT_EQ(text.GetText(), "");
    label.SetEnabled(false);
    label.SetEnabled(true);
    EXPECT_TRUE(label.IsSubscribed());
    EXPECT_EQ(text.GetText(), "Hello");
}

TEST_F(LocalizedLabelTests, ALocalisationWithoutALocalisedObjectDisablesItself) {
    engine::SceneObject& object = engine::SceneObject::Create("Bare");
    // Nothing on this object can be localised, so the component is already disabled when
    // AddComponent returns.
    auto& bare = object.AddComponent<BareLocalization>();
    EXPECT_FALSE(bare.Enabled());
    EXPECT_FALSE(bare.IsSubscribed());
}

}  // namespace game::localized_label_test
