#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Label;
class Widget;

/// A field to type in. A tap gives it the keyboard; Return submits, and a tap elsewhere or Escape just leaves it.
class TextInput : public Component {
public:
    /// The one being typed in, or null.
    static TextInput* Focused();

    void DeclareFields(Fields& fields) override;

    const std::string& Value() const { return value; }
    /// What the player typed, as the game keeps and sends it: without the invisible characters at its ends, so empty
    /// when nothing visible was typed. Every field of the game reads it so.
    std::string Typed() const;
    /// Cuts it to the limit, never within a character as a reader sees it. Raises the change event when it differs.
    void SetValue(std::string_view text);
    /// In UTF-16 units; 0 for none. A character that would end past it is kept out whole.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    /// Shown while it is empty.
    void SetHint(std::string text);
    void SetCaretColor(Color color);
    Label* GetLabel() const { return label; }

    bool IsFocused() const { return Focused() == this; }
    void SetFocused(bool focused);
    void Submit();

    /// What the keyboard does to it. The caret and the keys step over whole characters: a letter with its accents,
    /// a flag or a family of emoji.
    void Type(std::string_view text);
    void PressKey(Key key);

    Event<> ChangedEvent;
    Event<> SubmittedEvent;
    Event<bool> FocusEvent;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void OnClick();
    void Change(std::string text, std::size_t newCaret);
    /// The one given in code, else the template's text id, which may be none.
    std::string Hint() const;
    void Show();
    void PlaceCaret();
    void KeepCaretInView();

    std::string value;
    int characterLimit = 0;
    std::string hintId;
    std::optional<std::string> hint;
    Color textColor = Color::Black();
    Color hintColor = Color::Gray();
    Ref<Label> label;
    /// A child of the label.
    Ref<Widget> caret;
    Ref<SceneObject> focusLook;
    OperationCall onChange;
    OperationCall onSubmit;

    std::size_t caretOffset = 0;
    std::size_t shownFrom = 0;
    double blinkStart = 0;
};
