/*
 * Keeps an editable line of text and a caret, and shows both through a label. Typing, keys,
 * SetValue and focus changes all go through Change, which stores the text, snaps the caret to a
 * character edge, restarts the blink, redraws through Show and only then raises the change events.
 * The caret and the start of the shown part are byte offsets into the UTF-8 value, while the limit
 * counts UTF-16 units. Which field has the keyboard is held once per run, so focusing one field
 * first releases another.
 */
#include "engine/widgets/TextInput.h"

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/text/TextTable.h"
#include "engine/text/TypedText.h"
#include "engine/widgets/Label.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kBlinkSeconds = 1;

struct KeyboardFocus {
    Ref<TextInput> input;
};

// The last boundary strictly before the offset. With boundaries at 0, 1 and 5, offset 5 gives 1,
// and offset 0 stays 0.
std::size_t StepBack(std::string_view text, std::size_t offset) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    const auto next = std::ranges::lower_bound(boundaries, offset);
    return next == boundaries.begin() ? 0 : *(next - 1);
}

std::size_t StepForward(std::string_view text, std::size_t offset) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    const auto next = std::ranges::upper_bound(boundaries, offset);
    return next == boundaries.end() ? text.size() : *next;
}

/// The edge of a character at the offset, or the next one after it: what is typed may join the character that
/// follows it, as a joiner typed between two emoji or a letter of a flag before another flag do, and the caret then
/// stands after the whole of it.
std::size_t OnCharacterEdge(std::string_view text, std::size_t offset) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    const auto edge = std::ranges::lower_bound(boundaries, offset);
    return edge == boundaries.end() ? text.size() : *edge;
}

/// Pasted line breaks become spaces, and other control characters are dropped.
std::string Typeable(std::string_view text) {
    constexpr unsigned char kDelete = 0x7F;
    // Must come before the erasing below, which would drop the line breaks too and join the words
    // around them.
    std::string clean = ReplaceAll(ToValidUtf8(text), "\n", " ");
    // The byte is taken as unsigned because a signed one would make the bytes of non-ASCII
    // characters negative, hence below the space, and erase them.
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' || byte == kDelete; });
    return clean;
}

}  // namespace

TextInput* TextInput::Focused() {
    return PerRun<KeyboardFocus>().input;
}

void TextInput::DeclareFields(Fields& fields) {
    fields.Add("value", value);
    fields.Add("limit", characterLimit);
    fields.Add("hint", hintId);
    fields.Add("textColor", textColor);
    fields.Add("hintColor", hintColor);
    fields.Add("label", label);
    fields.Add("caret", caret);
    fields.Add("focusLook", focusLook);
    fields.Add("onChange", onChange);
    fields.Add("onSubmit", onSubmit);
    fields.Operation("OnClick", &TextInput::OnClick);
    fields.Operation("OnLocalize", &TextInput::Show);
    fields.Operation("Submit", &TextInput::Submit);
}

std::string TextInput::Typed() const {
    return TrimInvisible(value);
}

void TextInput::SetValue(std::string_view text) {
    std::string limited = characterLimit > 0 ? TruncateUtf16(text, characterLimit) : std::string(text);
    const std::size_t end = limited.size();
    Change(std::move(limited), end);
}

void TextInput::SetCharacterLimit(int limit) {
    characterLimit = limit;
    // Cuts a value that is now too long. The caret goes to the end even when nothing is cut.
    SetValue(value);
}

void TextInput::SetHint(std::string text) {
    hint = std::move(text);
    Show();
}

void TextInput::SetCaretColor(Color color) {
    if (caret) {
        caret->SetColor(color);
    }
}

void TextInput::SetFocused(bool focused) {
    if (focused == IsFocused() || (focused && !Object()->IsActiveInScene())) {
        return;
    }
    // The old field lets go first: its own call turns typing off, which would undo the
    // SetTyping(true) below if it came later.
    if (focused && Focused()) {
        Focused()->SetFocused(false);
    }
    PerRun<KeyboardFocus>().input = focused ? this : nullptr;
    Input::SetTyping(focused);
    // The text stays the same, so no change event is raised. This puts the caret at the end and
    // redraws, and has to follow the new focus, which Show reads.
    Change(value, value.size());
    FocusEvent.Fire(focused);
}

void TextInput::Submit() {
    SubmittedEvent.Fire();
    onSubmit.Invoke();
}

void TextInput::Type(std::string_view text) {
    std::string added = Typeable(text);
    if (characterLimit > 0) {
        // The value may already be over the limit, as one loaded from a template is not cut, so
        // the room left is kept from going negative.
        added = TruncateUtf16(added, std::max(0, characterLimit - Utf16Length(value)));
    }
    // Edits a copy, since Change compares the new text with the value still held.
    Change(std::string(value).insert(caretOffset, added), caretOffset + added.size());
}

void TextInput::PressKey(Key key) {
    // At the start of the text this equals the caret, so Backspace erases nothing and raises no
    // change event; Delete does likewise at the end.
    const std::size_t before = StepBack(value, caretOffset);
    const std::size_t after = StepForward(value, caretOffset);
    switch (key) {
        case Key::Backspace:
            return Change(std::string(value).erase(before, caretOffset - before), before);
        case Key::Delete:
            return Change(std::string(value).erase(caretOffset, after - caretOffset), caretOffset);
        case Key::Left:
            return Change(value, before);
        case Key::Right:
            return Change(value, after);
        case Key::Home:
            return Change(value, 0);
        case Key::End:
            return Change(value, value.size());
        case Key::Escape:
            return SetFocused(false);
        case Key::Return:
            // Focus is left before submitting, so a submit handler that focuses the field again is
            // not overruled.
            SetFocused(false);
            return Submit();
        default:
            return;
    }
}

void TextInput::OnEnabled() {
    Show();
}

void TextInput::OnDisabled() {
    // Quietly: the object may be on its way out.
    if (PerRun<KeyboardFocus>().input.Identity() == this) {
        PerRun<KeyboardFocus>().input = nullptr;
        Input::SetTyping(false);
    }
}

void TextInput::OnLateFrame() {
    if (caret && IsFocused()) {
        // Subtracted as doubles and narrowed afterwards, so the blink stays even late in a long
        // run. At 0.3 seconds the caret shows, at 0.7 it is hidden.
        const auto seconds = static_cast<float>(Frame::PreciseRealTime() - blinkStart);
        caret->SetActive(Repeat(seconds, kBlinkSeconds) < kBlinkSeconds / 2);
    }
}

void TextInput::OnClick() {
    SetFocused(IsEnabled());
}

void TextInput::Change(std::string text, std::size_t newCaret) {
    const bool differs = text != value;
    value = std::move(text);
    caretOffset = OnCharacterEdge(value, std::min(newCaret, value.size()));
    blinkStart = Frame::PreciseRealTime();
    Show();
    // Last, so that handlers find the new value, caret and label in place.
    if (differs) {
        ChangedEvent.Fire();
        onChange.Invoke();
    }
}

std::string TextInput::Hint() const {
    // A hint set in code wins even when it is empty.
    if (hint) {
        return *hint;
    }
    return hintId.empty() ? "" : TextTable::Get(hintId);
}

void TextInput::Show() {
    if (focusLook) {
        focusLook->SetActive(IsFocused());
    }
    if (caret) {
        caret->SetActive(IsFocused());
    }
    if (!label) {
        return;
    }
    label->Arrange();
    label->SetColor(value.empty() ? hintColor : textColor);
    shownFrom = 0;
    label->SetPlainText(value.empty() ? Hint() : value);
    if (IsFocused()) {
        KeepCaretInView();
        PlaceCaret();
    }
}

// Drops characters from the front of the shown text until the one before the caret fits. Glyph
// offsets count from the shown part, so shownFrom is added to compare them with the caret.
void TextInput::KeepCaretInView() {
    const auto isCaretCutOff = [&] {
        const TextLayout& layout = label->Layout();
        return layout.isCut && shownFrom + layout.glyphs.back().offset < caretOffset;
    };
    while (shownFrom < caretOffset && isCaretCutOff()) {
        // By halves, so that a long paste does not take a layout for each letter.
        const std::size_t hidden = caretOffset - shownFrom - label->Layout().glyphs.back().offset;
        // With the caret at 100 and the last visible glyph at 40, 60 bytes are hidden and the
        // start moves just past 30. StepForward advances by at least one character, so the loop
        // ends even when the half is 0.
        shownFrom = StepForward(value, shownFrom + hidden / 2);
        label->SetPlainText(value.substr(shownFrom));
    }
}

void TextInput::PlaceCaret() {
    if (!caret) {
        return;
    }
    const TextLayout& layout = label->Layout();
    // Used when no glyph precedes the caret, as at the start of the text or before a hint.
    Vec2 pen = layout.glyphs.empty() ? Vec2() : layout.glyphs.front().pen;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (shownFrom + glyph.offset < caretOffset) {
            pen = glyph.pen + Vec2(glyph.advance, 0);
        }
    }
    const float toMiddle = (TextLayout::kBaseline - TextLayout::kLineHeight / 2) * layout.fontSize;
    const Rect printed = label->PrintedRect();
    const float y = layout.glyphs.empty() ? printed.Center().y : printed.Max().y + pen.y + toMiddle;
    caret->Object()->SetLocalPosition({printed.x + pen.x, y, 0});
    caret->SetHeight(layout.fontSize * TextLayout::kLineHeight);
}
