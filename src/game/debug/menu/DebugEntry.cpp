/*
 * Turns what a developer types or taps in a debug row into a call on the row's action. A row gets
 * its entry through SetDebugEntryDescription, and the typed accessors then give its action in the
 * kind that the row can use. A submitted value passes through Use, which catches a refusal, and
 * the field is then filled again from the action. ParseDebugNumber peels the typed text from the
 * outside in before the digits are read.
 */
#include "game/debug/menu/DebugEntry.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/debug/menu/DebugDescription.h"
#include "game/debug/tools/DebugUtils.h"

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kCurrencySigns[] = {"$", "\u20AC", "\u00A3", "\u00A5", "\u00A4"};

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Drops one sign at most, with the blanks next to it. ParseDebugNumber calls it before and after
// TakeSign, so that "$-5" and "-$5" both come down to "5".
void DropCurrencySign(std::string_view& text) {
    for (const std::string_view sign : kCurrencySigns) {
        if (text.starts_with(sign)) {
            text = TrimBlanks(text.substr(sign.size()));
            return;
        }
        if (text.ends_with(sign)) {
            text = TrimBlanks(text.substr(0, text.size() - sign.size()));
            return;
        }
    }
}

/// A sign in front or behind; false when there are two.
bool TakeSign(std::string_view& text, bool& negative) {
    const auto isSign = [](char letter) { return letter == '+' || letter == '-'; };
    const bool front = !text.empty() && isSign(text.front());
    // A lone "-" counts as a front sign only. It leaves an empty text, which ParseDebugNumber
    // refuses.
    const bool back = text.size() > 1 && isSign(text.back());
    if (front && back) {
        return false;
    }
    if (front) {
        negative = text.front() == '-';
        text = TrimBlanks(text.substr(1));
    } else if (back) {
        negative = text.back() == '-';
        text = TrimBlanks(text.substr(0, text.size() - 1));
    }
    return true;
}

}  // namespace

std::optional<float> ParseDebugNumber(std::string_view typed) {
    std::string_view text = TrimBlanks(typed);
    bool negative = false;
    if (text.size() > 1 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = TrimBlanks(text.substr(1, text.size() - 2));
    }
    DropCurrencySign(text);
    bool signNegative = false;
    // Parentheses already mean a negative, so "(-5)" is refused, while "(+5)" reads as -5.
    if (!TakeSign(text, signNegative) || (negative && signNegative)) {
        return std::nullopt;
    }
    DropCurrencySign(text);
    negative = negative || signNegative;
    // Thousands are only grouped: the commas of the whole part add nothing.
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "1,234.5" becomes "1234.5", and "1,5" reads as 15, since the size of the groups is not
        // checked. A comma in first place or after the point is kept, and from_chars then refuses
        // the text.
        if (text[at] == ',' && at < wholeEnd && at > 0) {
            continue;
        }
        plain += text[at];
    }
    // from_chars takes a leading minus itself: without this test "--5" would lose one sign in
    // TakeSign, be read as -5 and come out as 5.
    if (plain.empty() || plain.front() == '+' || plain.front() == '-') {
        return std::nullopt;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars stops quietly at the first character it can't use, so "12abc" is caught only by
    // comparing the end. A number too large for a float, such as "1e99", sets the error.
    if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

void DebugEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
}

void DebugEntry::SetDebugEntryDescription(DebugEntryDescription* entry) {
    description = entry;
    // The call is virtual: a text or number row fills its input field here as well as its label.
    RefreshEntry();
}

void DebugEntry::RefreshEntry() {
    nameLabel->SetPlainText(description ? description->Name() : "");
}

DebugDescription* DebugEntry::Debug() const {
    return description ? description->debug.Get() : nullptr;
}

// Null when the row has no entry, no action, or an action of another kind; callers test for it.
DebugActionDescription* DebugEntry::debugActionDescription() const {
    return As<DebugActionDescription>(Debug());
}

DebugTextDescription* DebugEntry::debugTextDescription() const {
    return As<DebugTextDescription>(Debug());
}

DebugValueDescription* DebugEntry::debugValueDescription() const {
    return As<DebugValueDescription>(Debug());
}

template <class Run>
void DebugEntry::Use(Run run) {
    // Only DebugInputError is caught; other exceptions pass on to the caller.
    try {
        run();
    } catch (const DebugInputError& refusal) {
        DebugUtils::Refuse(fmt::format("{}: {}", description ? description->Name() : "", refusal.what()));
    }
}

void DebugActionEntry::DeclareFields(Fields& fields) {
    DebugEntry::DeclareFields(fields);
    fields.Operation("OnClick", &DebugActionEntry::OnClick);
}

void DebugActionEntry::OnClick() {
    DebugActionDescription* action = debugActionDescription();
    if (!action || !action->IsAvailable()) {
        return;
    }
    Use([action] { action->Start(); });
    // An action's name may tell its state, which Start may just have changed, so the label is
    // written again.
    RefreshEntry();
}

void DebugTextEntry::DeclareFields(Fields& fields) {
    DebugEntry::DeclareFields(fields);
    fields.Add("textInput", textInput);
}

void DebugTextEntry::OnEnabled() {
    // Paired with the unsubscribing in OnDisabled, so that a row shown again does not submit
    // twice.
    textInput->SubmittedEvent.Subscribe(this, &DebugTextEntry::OnSubmit);
}

void DebugTextEntry::OnDisabled() {
    textInput->SubmittedEvent.UnsubscribeAll(this);
}

void DebugTextEntry::RefreshEntry() {
    DebugEntry::RefreshEntry();
    if (DebugTextDescription* action = debugTextDescription()) {
        textInput->SetValue(action->GetText());
    }
}

void DebugTextEntry::OnSubmit() {
    DebugTextDescription* action = debugTextDescription();
    if (!action || !action->IsAvailable()) {
        return;
    }
    const std::string text = textInput->Value();
    Use([action, &text] { action->SetText(text); });
    // Shows what the action now holds: after a refusal the typed text gives way to the text still
    // in force.
    textInput->SetValue(action->GetText());
}

void DebugValueEntry::DeclareFields(Fields& fields) {
    DebugEntry::DeclareFields(fields);
    fields.Add("valueInput", valueInput);
}

void DebugValueEntry::OnEnabled() {
    valueInput->SubmittedEvent.Subscribe(this, &DebugValueEntry::OnSubmit);
}

void DebugValueEntry::OnDisabled() {
    valueInput->SubmittedEvent.UnsubscribeAll(this);
}

void DebugValueEntry::RefreshEntry() {
    DebugEntry::RefreshEntry();
    if (DebugValueDescription* action = debugValueDescription()) {
        // "{}" writes the shortest digits that read back as the same float, so 0.1 shows as "0.1"
        // and can be submitted again unchanged.
        valueInput->SetValue(fmt::format("{}", action->GetValue()));
    }
}

void DebugValueEntry::OnSubmit() {
    DebugValueDescription* action = debugValueDescription();
    if (!action || !action->IsAvailable()) {
        return;
    }
    if (const std::optional<float> value = ParseDebugNumber(valueInput->Value())) {
        Use([action, value] { action->SetValue(*value); });
    } else {
        // The description is set here, since the action was reached through it.
        DebugUtils::Refuse(fmt::format("{}: \"{}\" is no number", description->Name(), valueInput->Value()));
    }
    valueInput->SetValue(fmt::format("{}", action->GetValue()));
}
