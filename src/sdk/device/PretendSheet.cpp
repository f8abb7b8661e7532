/*
 * Shows a sheet of rows and gives its owner at most one answer through a callback. The owner calls
 * Show, then AddRow for each row, then RowsAreIn if an empty list should explain itself. A row's
 * button finds its sheet and calls Pick, which answers at once or, on a sheet that picks many,
 * ticks the row until the extra button sends the list. Whatever ends the sheet takes the callback
 * out first, which keeps a second answer from following.
 */
#include "sdk/device/PretendSheet.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"

namespace {

constexpr const char* kSheetTemplate = "Sdk/PickerSheet";
constexpr const char* kRowTemplate = "Sdk/PickerRow";
constexpr const char* kTick = "✅ ";

}  // namespace

PretendSheet* PretendSheet::Show(const Options& options, std::function<void(const PretendSheetAnswer&)> onAnswer) {
    const std::vector<InterfaceRoot*> roots = FindAllInScene<InterfaceRoot>();
    // The sheet goes under the last interface root found, and a scene without one gets a new root.
    SceneObject* parent = roots.empty() ? InterfaceRoot::Create().Object() : roots.back()->Object();
    auto* sheet = Instantiate<PretendSheet>(kSheetTemplate, parent);
    sheet->options = options;
    sheet->onAnswer = std::move(onAnswer);
    sheet->serviceLabel->SetTextId(options.serviceTextId);
    sheet->titleLabel->SetTextId(options.titleTextId);
    sheet->extraButton->SetActive(options.extraButtonTextId.has_value());
    if (options.extraButtonTextId) {
        sheet->extraLabel->SetTextId(*options.extraButtonTextId);
    }
    // Nothing is picked yet, so a sheet that picks many starts with its extra button disabled.
    sheet->RefreshExtraButton();
    return sheet;
}

void PretendSheet::DeclareFields(Fields& fields) {
    fields.Add("serviceLabel", serviceLabel);
    fields.Add("titleLabel", titleLabel);
    fields.Add("rows", rows);
    fields.Add("extraButton", extraButton);
    fields.Add("extraLabel", extraLabel);
    fields.Add("emptyLabel", emptyLabel);
    fields.Operation("OnCancel", &PretendSheet::OnCancel);
    fields.Operation("OnExtra", &PretendSheet::OnExtra);
}

void PretendSheet::AddRow(const std::string& text, std::optional<std::string> id) {
    auto* row = Instantiate<PretendSheetRow>(kRowTemplate, rows.Get());
    // The bare text is kept beside the label because Pick rebuilds the label from it, with or
    // without the tick.
    row->text = text;
    row->label->SetPlainText(text);
    row->pickButton->SetActive(id.has_value());
    if (id) {
        row->pickLabel->SetTextId(options.pickTextId);
    }
    row->id = std::move(id);
}

void PretendSheet::RowsAreIn() {
    // Rows without an id count too, so this must run after the last AddRow.
    const bool isEmpty = rows->GetAllInChildren<PretendSheetRow>().empty();
    emptyLabel->Object()->SetActive(isEmpty && !options.emptyTextId.empty());
    if (isEmpty) {
        emptyLabel->SetTextId(options.emptyTextId);
    }
}

void PretendSheet::Pick(const std::string& id) {
    if (!options.picksMany) {
        Answer({.kind = PretendSheetAnswer::Kind::Picked, .picked = {id}});
        return;
    }
    // A second pick of the same id takes it back: from {a}, picking b gives {a, b}, and picking a
    // again leaves {b}. The ids stay in the order of picking.
    if (std::ranges::count(picked, id)) {
        std::erase(picked, id);
    } else {
        picked.push_back(id);
    }
    for (PretendSheetRow* row : rows->GetAllInChildren<PretendSheetRow>()) {
        const bool isPicked = row->id && std::ranges::count(picked, *row->id) > 0;
        row->label->SetPlainText(isPicked ? kTick + row->text : row->text);
    }
    RefreshExtraButton();
}

void PretendSheet::RefreshExtraButton() {
    const bool canSend = !options.picksMany || !picked.empty();
    if (auto* button = extraButton->Get<Button>()) {
        button->SetInteractable(canSend);
    }
    DrawOrder::Invalidate();
}

void PretendSheet::OnFrame() {
    if (Input::KeyWentDown(Key::Escape)) {
        OnCancel();
    }
}

void PretendSheet::OnCancel() {
    Answer({.kind = PretendSheetAnswer::Kind::Cancelled});
}

void PretendSheet::OnExtra() {
    if (options.picksMany) {
        Answer({.kind = PretendSheetAnswer::Kind::Picked, .picked = picked});
    } else {
        Answer({.kind = PretendSheetAnswer::Kind::Extra});
    }
}

void PretendSheet::Answer(PretendSheetAnswer answer) {
    Destroy(Object());
    // The callback is emptied before it is called, so OnDestroyed finds none and does not add Gone
    // to this answer.
    if (const auto told = std::exchange(onAnswer, nullptr)) {
        told(answer);
    }
}

void PretendSheet::Close() {
    // The callback has to go before the sheet does, or OnDestroyed could report Gone to an owner
    // that closed the sheet itself.
    onAnswer = nullptr;
    Destroy(Object());
}

void PretendSheet::OnDestroyed() {
    if (const auto told = std::exchange(onAnswer, nullptr)) {
        told({.kind = PretendSheetAnswer::Kind::Gone});
    }
}

void PretendSheetRow::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("pickButton", pickButton);
    fields.Add("pickLabel", pickLabel);
    fields.Operation("OnPick", &PretendSheetRow::OnPick);
}

void PretendSheetRow::OnPick() {
    SceneObject* object = Object();
    // The row holds no pointer to its sheet, so it climbs through its parents until one carries
    // the sheet component.
    while (object && !object->Get<PretendSheet>()) {
        object = object->Parent();
    }
    if (object && id) {
        object->Get<PretendSheet>()->Pick(*id);
    }
}
