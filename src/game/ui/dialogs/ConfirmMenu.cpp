/*
 * Asks a yes-or-no question and passes the answer to a callback once. The longer Show overloads go
 * down to the shortest, which stores the callback, restores the template's texts and activates the
 * menu. The buttons find the menu among their parents and reach Finish through Confirm or Cancel,
 * which a subclass can override.
 */
#include "game/ui/dialogs/ConfirmMenu.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

/// Undoes what an earlier question wrote over the template's own text.
void RestoreText(Label* label, std::string& defaultId) {
    // The first call finds the template's own text id and keeps it. That holds only if it runs
    // before another text is written.
    if (label && defaultId.empty()) {
        defaultId = label->TextId();
    } else if (label) {
        label->SetTextId(defaultId);
    }
}

}  // namespace

void ConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("confirmLabel", confirmLabel);
    fields.Operation("Confirm", &ConfirmMenu::Confirm);
    fields.Operation("Cancel", &ConfirmMenu::Cancel);
}

void ConfirmMenu::Show(Answer answer) {
    onFinished = std::move(answer);
    RestoreText(titleLabel, defaultTitleId);
    RestoreText(confirmLabel, defaultConfirmId);
    GetMenuBase()->Activate();
}

void ConfirmMenu::Show(std::string_view text, Answer answer) {
    Show(std::move(answer));
    MenuUtils::SetText(descriptionLabel, text);
}

void ConfirmMenu::Show(std::string_view title, std::string_view text, std::string_view confirmText, Answer answer) {
    // Must come first, since the inner Show restores the title and confirm labels and would undo
    // texts set before it.
    Show(text, std::move(answer));
    MenuUtils::SetText(titleLabel, title);
    MenuUtils::SetText(confirmLabel, confirmText);
}

void ConfirmMenu::Finish(bool confirmed) {
    // Taken out before the call, so a second Finish finds nothing to call. As the menu is also
    // hidden by then, the answer may itself call Show, and its new question stays up.
    const Answer answer = std::exchange(onFinished, {});
    GetMenuBase()->Deactivate();
    if (answer) {
        answer(confirmed);
    }
}

void ConfirmButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ConfirmButton::OnClick);
}

void ConfirmButton::OnClick() {
    // Outside a ConfirmMenu the tap does nothing.
    if (ConfirmMenu* menu = Object()->GetInParents<ConfirmMenu>()) {
        menu->Confirm();
    }
}

void ConfirmCancelButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ConfirmCancelButton::OnClick);
}

void ConfirmCancelButton::OnClick() {
    if (ConfirmMenu* menu = Object()->GetInParents<ConfirmMenu>()) {
        menu->Cancel();
    }
}
