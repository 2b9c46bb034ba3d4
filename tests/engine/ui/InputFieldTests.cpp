/*
 * Drives a text input field through taps, typed text and keys, and checks its text, what its label
 * shows, and its change and end-edit events. Type() and Press() queue one input and route it at
 * once, so its result can be checked on the next line; one test instead feeds the engine's input
 * system and runs frames. Text reaches the field only while it is being edited. The label shows
 * the field's text plus a "|" caret, which is not part of the text itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_tests::UiFixture;

// A 400 × 80 field in the middle of the screen with a label and a placeholder, recording its events.
class InputFieldTests : public UiFixture {
protected:
    // Rich text is switched on so that a test can see the field switch it off. A blink rate of 0
    // keeps the caret lit, so label texts can be compared without regard to time.
    InputFieldTests() {
        SceneObject& canvas = MakeCanvas();
        SceneObject& object = Child(canvas, "Field", {400, 80});
        object.AddComponent<Image>();
        field = &object.AddComponent<InputField>();
        label = &Child(object, "Text", {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<Text>();
        label->SetRichText(true);
        placeholder = &Child(object, "Placeholder", {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<Text>();
        placeholder->SetText("Enter a name");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->SetCaretBlinkRate(0);
        changed =
            field->OnValueChanged().AddListener([this](const std::string& text) { changes.push_back(text); });
        ended = field->OnEndEdit().AddListener([this](const std::string& text) { ends.push_back(text); });
        Layout();
    }
    // A field still editing raises end-edit as the world goes: it must go while the lists are here.
    ~InputFieldTests() override { DestroyImmediate(field->GetObject()); }

    void Type(std::string_view text) {
        Events().TextInput(text);
        Route();
    }
    void Press(std::int32_t key) {
        Events().KeyDown(key);
        Route();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    // The subscriptions are declared after the lists that their listeners fill, so they are
    // destroyed before them.
    ListenerSubscription changed;
    ListenerSubscription ended;
};

TEST_F(InputFieldTests, ATapStartsEditingTypedTextGoesToTheEndAndReturnEndsIt) {
    Type("lost");  // not editing yet
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());
    Tap({500, 1000});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "|");
    Type("Ab");
    Type("<c>");
    EXPECT_EQ(field->GetText(), "Ab<c>");
    EXPECT_FALSE(label->RichText()) << "typed markup is shown as typed";
    EXPECT_EQ(label->GetText(), "Ab<c>|");
    EXPECT_FALSE(placeholder->Enabled());
    Press(Key::Backspace);
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Ab<");
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "Ab<");
    // There is one entry for each change, not for each character: "<c>" arrived as one piece of
    // text. The text typed before the tap and the Return key add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ab", "Ab<c>", "Ab<c", "Ab<"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Ab<"});
    // Return also clears the selection, so the "x" typed next has no receiver.
    EXPECT_EQ(Events().CurrentSelectedGameObject(), nullptr);
    Type("x");
    EXPECT_EQ(field->GetText(), "Ab<");
}

TEST_F(InputFieldTests, ATapElsewhereEndsEditingAndALockedFieldTakesNoText) {
    Tap({500, 1000});
    Type("Ace");
    // The field covers x 300 to 700 and y 960 to 1040, so this tap is well outside it.
    Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Ace"});
    field->SetInteractable(false);
    Tap({500, 1000});
    Type("!");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "Ace");
}

TEST_F(InputFieldTests, TheLimitCountsCharactersAndControlsAndBrokenBytesAreDropped) {
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means no limit. Characters are counted, not bytes: three Cyrillic letters take
    // six bytes, two emoji eight. Tab, newline and delete are dropped. The byte ff cannot occur in
    // UTF-8, and c3 needs a continuation byte that "(" is not, so both go and "(" stays. The
    // literal is split before "d" because the hex escape would otherwise take it in as a digit.
    const Case cases[] = {
        {3, "abcdef", "abc"},
        {3, "Жукиза", "Жук"},
        {0,
         "a\tb\nc\x7f"
         "d",
         "abcd"},
        {0, "ok\xff\xc3(", "ok("},
        {2, "😀😀😀", "😀😀"},
    };
    for (const Case& c : cases) {
        field->SetTextWithoutNotify("");
        field->SetCharacterLimit(c.limit);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << c.typed;
        // Text set from code must pass through the same limit and filter as typed text.
        field->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << "set: " << c.typed;
    }
    // The last case leaves two emoji, and Backspace must remove all four bytes of one, not just
    // the last byte.
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "😀");
}

TEST_F(InputFieldTests, AListenerCanFilterWhatWasTyped) {
    // The listener sets the text from inside the field's own change event. Filtering a clean text
    // gives the same text, so a repeated pass changes nothing. Comparing single bytes is enough,
    // as ASCII values do not occur inside multi-byte UTF-8 characters.
    const ListenerSubscription filter = field->OnValueChanged().AddListener([this](const std::string& text) {
        std::string clean;
        for (char c : text) {
            if (c != ' ' && c != '~') clean.push_back(c);
        }
        field->SetText(clean);
    });
    field->ActivateInputField();
    for (const char* key : {"A", "c", "e", " ", "7", "7", "~"}) Type(key);
    EXPECT_EQ(field->GetText(), "Ace77");
    EXPECT_EQ(label->GetText(), "Ace77|");
}

TEST_F(InputFieldTests, TheCaretBlinksOnUnscaledTime) {
    field->SetCaretBlinkRate(1);  // lit for half a second, dark for half a second
    // With scaled time standing still, only the unscaled clock can make the caret blink.
    world.Loop().SetTimeScale(0);
    field->ActivateInputField();
    Type("a");
    EXPECT_EQ(label->GetText(), "a|");
    // 0.6 seconds is past the lit half second; another 0.5 makes 1.1, which is in the next lit
    // half.
    world.Seconds(0.6);
    EXPECT_EQ(label->GetText(), "a");
    world.Seconds(0.5);
    EXPECT_EQ(label->GetText(), "a|");
    // The caret is lit at this point, so its absence on the next line comes from the end of
    // editing and not from blinking.
    field->DeactivateInputField();
    EXPECT_EQ(label->GetText(), "a");
}

TEST_F(InputFieldTests, KeysAndTextFromTheInputSystemReachTheSelectedField) {
    InputSystem& input = world.Engine().Input();
    field->ActivateInputField();
    // Text and keys must keep their order: the first Backspace removes the two-byte "é", the
    // repeated one the "H", and "ey" then goes into an empty field.
    input.FeedText("Hé");
    PlatformInputEvent backspace;
    backspace.type = PlatformInputType::KeyDown;
    backspace.key = Key::Backspace;
    input.Feed(backspace);
    backspace.repeat = true;
    input.Feed(backspace);
    input.FeedText("ey");
    world.Frames(1);
    EXPECT_EQ(field->GetText(), "ey");
    PlatformInputEvent enter;
    enter.type = PlatformInputType::KeyDown;
    enter.key = Key::Return;
    input.Feed(enter);
    // The key state is already set before the next frame runs, while the field gets the key in
    // that frame and ends editing.
    EXPECT_TRUE(input.GetKeyDown(Key::Return)) << "the key state sees it too";
    world.Frames(1);
    EXPECT_FALSE(field->IsFocused());
}
