/*
 * Types, pastes and tabs through a two-field form and checks both the stored text and the glyphs
 * that are drawn. Each field is an image with a child label that shows its text, and the second
 * one is a password field. Selecting a field does not start editing: Return or a click does, and
 * text typed before that is dropped. Drawn text is read from the canvas's draw list, which covers
 * both fields, so some checks depend on the other field being empty.
 */
#include "UiFixture.h"
#include "engine/host/Clipboard.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/TextField.h"

using namespace Engine;

/// A sign-in form: a user name field above a password field.
struct TextFieldTest : UiTest {
    Canvas* canvas = nullptr;
    TextField* user = nullptr;
    TextField* password = nullptr;

    TextField& MakeField(const char* name, glm::vec2 at) {
        auto& object = MakeRect(canvas->GetObject(), name, {0.5f, 0.5f}, at, {600, 80});
        object.AddComponent<Image>();
        auto& field = object.AddComponent<TextField>();
        auto& textObject = MakeRect(object, "Text", {0, 0}, {0, 0}, {0, 0});
        // The label fills the field less 10 units on each side, which leaves a border around the
        // text.
        textObject.GetComponent<RectTransform>()->Stretch({10, 10}, {-10, -10});
        field.SetTextLabel(&textObject.AddComponent<Label>());
        return field;
    }
    void SetUp() override {
        UiTest::SetUp();
        SetScreen({1920, 1080});
        canvas = &MakeCanvas();
        user = &MakeField("User", {0, 100});
        password = &MakeField("Password", {0, -100});
        password->SetContentType(TextField::ContentType::Password);
        Frames(1);
    }
    // Builds a fresh draw list and keeps the nonzero glyphs in drawing order, which drops plain
    // quads such as the field backgrounds. A space has no entry in the result.
    std::u32string ShownGlyphs() {
        std::u32string out;
        for (const UiQuad& q : canvas->BuildDrawList())
            if (q.glyph) out.push_back(q.glyph);
        return out;
    }
};

TEST_F(TextFieldTest, TypingGoesToTheFieldBeingEditedAndEnterEndsIt) {
    std::vector<std::string> submitted;
    user->OnTextSubmitted().Add([&](const std::string& t) { submitted.push_back(t); });
    int changes = 0;
    user->OnValueChanged().Add([&](const std::string&) { ++changes; });

    Type("ignored");  // Nothing is being edited yet.
    user->Select();
    PressKey(SDLK_RETURN);
    ASSERT_TRUE(user->IsEditing());
    Type("ab");
    Type("\xC3\xA9<b>");  // Markup typed by a player stays text.
    PressKey(SDLK_LEFT);
    PressKey(SDLK_BACKSPACE);  // Removes 'b' before the caret, leaving '>'.
    // Home and End move the caret within the text, so the bracket goes in front and the caret is
    // back at the end before Down.
    PressKey(SDLK_HOME);
    Type("[");
    PressKey(SDLK_END);
    PressKey(SDLK_DOWN);  // Leaves the field and moves on.
    EXPECT_FALSE(user->IsEditing());
    EXPECT_EQ(user->Text(), "[ab\xC3\xA9<>");
    EXPECT_EQ(EventSystem::Selected(), password);
    EXPECT_TRUE(submitted.empty()) << "leaving is not submitting";
    // The four are the two pieces typed first, the backspace and the bracket. Moving the caret is
    // not a change.
    EXPECT_EQ(changes, 4) << "one change per typed piece and per key";
    // Six characters are expected from a cut of up to seven, so one extra glyph after them would
    // fail the comparison too.
    EXPECT_EQ(ShownGlyphs().substr(0, 7), DecodeUtf8("[ab\xC3\xA9<>"));

    user->Select();
    PressKey(SDLK_RETURN);
    // Editing again keeps the old text and puts the caret at its end, so the mark is appended and
    // then submitted with the rest.
    Type("!");
    PressKey(SDLK_RETURN);
    EXPECT_FALSE(user->IsEditing());
    EXPECT_EQ(submitted, (std::vector<std::string>{"[ab\xC3\xA9<>!"}));
}

TEST_F(TextFieldTest, TabFromAFieldBeingEditedGoesOnTypingInTheNext) {
    user->Select();
    PressKey(SDLK_RETURN);
    Type("wren");
    PressKey(SDLK_TAB);
    EXPECT_FALSE(user->IsEditing());
    EXPECT_TRUE(password->IsEditing());
    Type("Lantern42");
    PressKey(SDLK_TAB, KMOD_SHIFT);
    EXPECT_TRUE(user->IsEditing()) << "Shift+Tab goes back to the field above";
    Type("!");
    EXPECT_EQ(user->Text(), "wren!");
    EXPECT_EQ(password->Text(), "Lantern42");

    // Moving through a form that nobody types in only moves the selection.
    PressKey(SDLK_RETURN);
    ASSERT_EQ(EventSystem::Editing(), nullptr);
    PressKey(SDLK_TAB);
    EXPECT_EQ(EventSystem::Selected(), password);
    EXPECT_EQ(EventSystem::Editing(), nullptr);
    Type("ignored");
    EXPECT_EQ(password->Text(), "Lantern42");
}

TEST_F(TextFieldTest, PasswordNeverReachesTheDrawnGlyphs) {
    const char* secret = "hunter2 <b>X</b>";
    glm::ivec2 at = WindowPoint(*password);
    Click(at.x, at.y);  // A click or tap starts editing too.
    ASSERT_TRUE(password->IsEditing());
    Type(secret);
    EXPECT_EQ(password->Text(), secret);
    std::u32string shown = ShownGlyphs();
    // Counted in decoded characters, the space included, so the text of 16 characters needs 16
    // masks.
    std::u32string masks(DecodeUtf8(secret).size(), TextField::MaskCharacter);
    EXPECT_EQ(shown, masks) << "one mask per character, nothing else";
    // The label's own text is checked as well as the drawing, so the typed text must not be kept
    // there either.
    EXPECT_EQ(password->TextLabel()->Text().find_first_not_of('*'), std::string::npos);
    for (char c : std::string_view("hunter2X<>"))
        EXPECT_EQ(shown.find(char32_t(c)), std::u32string::npos) << c;
    password->SetContentType(TextField::ContentType::Standard);
    // The space is missing from the expected text because it draws no glyph, although it did get a
    // mask above.
    EXPECT_EQ(ShownGlyphs(), DecodeUtf8("hunter2<b>X</b>")) << "shown literally once unmasked";
}

TEST_F(TextFieldTest, PasteTakesTheClipboardsFirstLineWithinTheFieldsRules) {
    // A limit of 0 means no limit. With limit 6, "abc" leaves room for three, so "def" is taken
    // and the rest dropped. The Pin case keeps digits alone, the integer case keeps the leading
    // minus but loses the point, and the email case loses its spaces.
    struct Case {
        TextField::ContentType type;
        int limit;
        const char* before;
        const char* clipboard;
        const char* after;
    } cases[] = {
        {TextField::ContentType::Standard, 0, "to ", "paste\nsecond line", "to paste"},
        {TextField::ContentType::Standard, 6, "abc", "defghi", "abcdef"},
        {TextField::ContentType::Pin, 0, "", "12a3-4", "1234"},
        {TextField::ContentType::IntegerNumber, 0, "", "-42.5", "-425"},
        {TextField::ContentType::Email, 0, "", " me@example.org ", "me@example.org"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        user->SetContentType(c.type);
        user->SetCharacterLimit(c.limit);
        // The rules are set before the text, and the starting text is set silently, so each case
        // begins from its own state whatever the last one left.
        user->SetTextWithoutNotify(c.before);
        Clipboard::SetText(c.clipboard);
        user->Select();
        PressKey(SDLK_RETURN);
        PressKey(SDLK_v, KMOD_LCTRL);
        EXPECT_EQ(user->Text(), c.after);
        // Ends the editing, so that Return opens the field again in the next case.
        PressKey(SDLK_RETURN);
    }
}

TEST_F(TextFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    auto& object = MakeRect(user->GetObject(), "Hint", {0, 0}, {0, 0}, {100, 40});
    auto& hint = object.AddComponent<Label>();
    hint.SetText("User name");
    user->SetPlaceholder(&hint);
    // The hint shows as soon as it is attached to an empty field, before any editing.
    EXPECT_TRUE(hint.Enabled());
    user->Select();
    PressKey(SDLK_RETURN);
    Type("x");
    EXPECT_FALSE(hint.Enabled());
    PressKey(SDLK_BACKSPACE);
    // The field is still being edited here, so the hint depends on the text being empty and not on
    // the editing state.
    EXPECT_TRUE(hint.Enabled());
}

TEST_F(TextFieldTest, LongTextStaysInsideTheFieldWithTheCaretInView) {
    user->Select();
    PressKey(SDLK_RETURN);
    // A text event holds a few bytes only, so a long text arrives in pieces.
    for (const char* piece :
         {"The quick brown fox ", "jumps over the lazy dog ", "and keeps on running to Z"})
        Type(piece);
    // The pieces are 20, 24 and 25 characters long. This stops the test if one of them was cut
    // short.
    ASSERT_EQ(user->Text().size(), 69u);
    canvas->BuildDrawList();  // The field slides its text by the caret of the latest drawing.
    const UiDrawList& drawn = canvas->BuildDrawList();
    Rect field = user->Rect()->CanvasRect();
    bool lastShown = false;
    for (const UiQuad& q : drawn) {
        if (!q.glyph) continue;
        EXPECT_GE(q.quad.corners[0].x, field.min.x - 0.01f);
        EXPECT_LE(q.quad.corners[2].x, field.Max().x + 0.01f);
        // The capital Z occurs once, as the last character, so finding it means the end of the
        // text is drawn.
        lastShown |= q.glyph == U'Z';
    }
    EXPECT_TRUE(lastShown) << "the end being typed is in view";
    PressKey(SDLK_RETURN);
    // The first build after editing lets the text slide back, and the next one is searched for the
    // capital T, which occurs only at the start.
    canvas->BuildDrawList();
    bool firstShown = false;
    for (const UiQuad& q : canvas->BuildDrawList()) firstShown |= q.glyph == U'T';
    EXPECT_TRUE(firstShown) << "after editing the field shows its start again";
}
