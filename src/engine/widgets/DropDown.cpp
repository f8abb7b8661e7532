/*
 * Opens a pop-up list with a row for each option and keeps the chosen text in a label. A tap on a
 * row runs Choose(), which closes the list before it sets the value; a tap on the button around
 * the list only closes it. The popup reference is the whole open state, so Close() empties it.
 */
#include "engine/widgets/DropDown.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"

#include <algorithm>

namespace {

constexpr float kMostRowsShown = 6.5f;
constexpr float kGap = 6;

/// Under the field if there is room, else above it.
void PlaceList(Widget& list, const Rect& field, float contentHeight) {
    const float frame = list.Height() - list.PaddedRect().height;
    list.SetSize({field.width, contentHeight + frame});
    const float reach = kGap + list.Height() / 2;
    const bool fitsBelow = field.y - kGap - list.Height() >= InterfaceRoot::SafeRect().y;
    // Positions are centres and y grows upwards: a list 200 high under a field whose lower edge is
    // at 50 is centred at 50 - 6 - 100 = -56.
    list.Object()->SetPosition({field.Center().x, fitsBelow ? field.y - reach : field.Max().y + reach, 0});
}

}  // namespace

void DropDown::DeclareFields(Fields& fields) {
    fields.Add("options", options);
    fields.Add("value", value);
    fields.Add("label", label);
    fields.Add("onChange", onChange);
    fields.Add("listTemplate", listTemplate);
    fields.Add("optionTemplate", optionTemplate);
    fields.Operation("OnClick", &DropDown::Open);
}

void DropDown::SetValue(std::string option) {
    if (option == value) {
        return;
    }
    // Value and label change before either notification, so a handler that reads Value() gets the
    // new text.
    value = std::move(option);
    if (label) {
        label->SetPlainText(value);
    }
    ChangedEvent.Fire();
    onChange.Invoke();
}

bool DropDown::IsOpen() const {
    return popup;
}

void DropDown::Open() {
    const InterfaceRoot* root = InterfaceRoot::Of(*Object());
    const Widget* field = Object()->Get<Widget>();
    if (IsOpen() || options.empty() || !root || !field || !listTemplate) {
        return;
    }
    popup = Instantiate(listTemplate, root->Object());
    popup->Get<Button>()->TappedEvent.Subscribe(this, &DropDown::Close);

    const LayoutGrid& grid = *popup->GetInChildren<LayoutGrid>();
    Widget& list = *popup->FindChild("List")->Get<Widget>();
    // Three options make the list 3 rows high, twenty make it 6.5.
    const float rows = std::min(static_cast<float>(options.size()), kMostRowsShown);
    PlaceList(list, field->WorldRect(), rows * grid.CellHeight());
    for (const std::string& option : options) {
        SceneObject& row = *Instantiate(optionTemplate, grid.Object());
        row.Get<Widget>()->SetWidth(list.PaddedRect().width);
        row.GetInChildren<Label>()->SetPlainText(option);
        // The lambda holds its own copy of the text, so SetOptions() on an open list does not
        // change what its rows choose.
        row.Get<Button>()->TappedEvent.Subscribe(this, [this, option] { Choose(option); });
    }
}

void DropDown::Close() {
    if (popup) {
        popup->SetActive(false);
        Destroy(std::exchange(popup, nullptr).Get());
    }
}

void DropDown::OnEnabled() {
    if (label) {
        label->SetPlainText(value);
    }
}

void DropDown::OnDisabled() {
    Close();
}

void DropDown::Choose(const std::string& option) {
    Close();
    SetValue(option);
}
