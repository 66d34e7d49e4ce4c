/*
 * Drives an InputField by direct calls and through queued text, keys and pointer presses, which
 * take effect when the world steps. A Recorder attached to the field keeps what its two events
 * passed on, so announced and stored texts can be compared. Limits count characters while the
 * strings hold UTF-8 bytes, so the expected values depend on where characters begin and end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using InputFieldTest = engine::testing::UiTest;

namespace {

// The listeners capture this, so a Recorder must stay at its address while the field can still
// raise events.
struct Recorder {
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    void Attach(InputField* f) {
        f->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        f->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    }
};

}  // namespace

TEST_F(InputFieldTest, TheLimitCountsCharactersAndNeverCutsOneInHalf) {
    auto* field = Panel("Name", nullptr, {0, 0}, {600, 80})->gameObject()->AddComponent<InputField>();
    field->SetCharacterLimit(4);

    struct Case {
        const char* set;
        const char* expected;
    };
    // The second text is five characters of three bytes and keeps four, 12 bytes; the third keeps
    // a, b and two characters of two bytes, 6 bytes. A limit counted in bytes would fail both.
    const Case cases[] = {
        {"abcdef", "abcd"},
        {"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC\xEB\xA7\x88", "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC"},
        {"ab\xC3\xA9\xC3\xA9\xC3\xA9", "ab\xC3\xA9\xC3\xA9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        field->SetText(c.set);
        EXPECT_EQ(field->text(), c.expected);
    }

    // Typing stops at the limit; lowering the limit shortens the text.
    Recorder r;
    r.Attach(field);
    // The last case left the text empty. The newline is dropped without stopping the input, and
    // each accepted character raises one event; e and f raise none.
    EXPECT_TRUE(field->Type("ab\ncdef"));
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(r.changes, (std::vector<std::string>{"a", "ab", "abc", "abcd"}));
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "ab");
    // Zero lifts the limit. Were the new character refused, Backspace would take the b and leave
    // a.
    field->SetCharacterLimit(0);
    field->Type("\xEA\xB0\x80");
    field->Backspace();  // removes the whole character
    EXPECT_EQ(field->text(), "ab");

    field->EndEdit();
    field->EndEdit();  // once only
    EXPECT_EQ(r.ends, (std::vector<std::string>{"ab"}));
}

TEST_F(InputFieldTest, BytesThatAreNotUtf8ReachNoHandlerButAsReplacementCharacters) {
    auto* field = Panel("Name", nullptr, {0, 0}, {600, 80})->gameObject()->AddComponent<InputField>();
    field->SetCharacterLimit(6);
    Recorder r;
    r.Attach(field);
    // A stray byte, a cut-off character and an overlong one: each bad byte is one U+FFFD,
    // and each counts as one character against the limit.
    EXPECT_TRUE(field->Type("A\xFF" "\xE2\x82" "\xC0\xAF" "Z"));
    // A and the five bad bytes FF, E2, 82, C0 and AF fill the limit of six, so Z is dropped.
    const std::string bad = "\xEF\xBF\xBD";
    EXPECT_EQ(field->text(), "A" + bad + bad + bad + bad + bad);
    field->EndEdit();
    ASSERT_EQ(r.ends.size(), 1u);
    EXPECT_EQ(r.ends[0], field->text());
    for (const std::string& seen : r.changes) EXPECT_EQ(seen.find('\xFF'), std::string::npos) << "a handler saw a raw byte";

    field->SetText("\xC3\xA9t\xC3");
    EXPECT_EQ(field->text(), "\xC3\xA9t" + bad) << "valid characters stay as they are";
}

TEST_F(InputFieldTest, EditingThroughTheEventSystem) {
    Image* box = Panel("Name", nullptr, {0, 0}, {600, 80});
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->SetCharacterLimit(16);
    auto* label = Element("Text", box)->gameObject()->AddComponent<Text>();
    field->textComponent = label;
    Recorder r;
    r.Attach(field);

    // This text must be gone after the step, or it would turn up in the results below.
    Input::SimulateText("ignored");  // nothing has focus
    world.Step();
    Click(field);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), field->gameObject());
    // Queued together for one step: the text is cut to Hero Of The Nort, then the keys erase the t
    // and end the edit.
    Input::SimulateText("Hero Of The North Keep");
    Input::SimulateKeyPress(KeyCode::Backspace);
    Input::SimulateKeyPress(KeyCode::Return);
    world.Step();
    EXPECT_EQ(r.ends, (std::vector<std::string>{"Hero Of The Nor"}));  // cut at 16, then one erased
    EXPECT_EQ(label->text, field->text());
    EXPECT_FALSE(field->isFocused());

    // Escape puts back the text the edit began with.
    Click(field);
    Input::SimulateText("x");
    Input::SimulateKeyPress(KeyCode::Escape);
    world.Step();
    EXPECT_EQ(field->text(), "Hero Of The Nor");
    // The cancelled edit raises onEndEdit as well.
    EXPECT_EQ(r.ends.size(), 2u);

    // Pressing elsewhere ends the edit too.
    Click(field);
    // This is the sixteenth character, so the limit still admits it.
    Input::SimulateText("!");
    world.Step();
    PointerTo({5, 5}, true);
    PointerTo({5, 5}, false);
    EXPECT_EQ(r.ends.back(), "Hero Of The Nor!");
    EXPECT_FALSE(field->isFocused());

    field->interactable = false;
    EXPECT_FALSE(field->Type("?"));
}
