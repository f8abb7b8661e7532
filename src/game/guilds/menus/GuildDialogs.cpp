/*
 * Runs two small club dialogs and several buttons. Each dialog subscribes to its menu's
 * disableEvent on creation, so closing it leads to OnClosed, which unsubscribes, destroys the
 * dialog and then passes on the outcome: an answer to a callback, or a move to the own-club panel.
 * The buttons decide little themselves: a click finds the menu or picker concerned and hands it
 * the value set on the button.
 */
#include "game/guilds/menus/GuildDialogs.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/menus/CreateGuildMenu.h"
#include "game/guilds/menus/GuildEmblemMenu.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/UIController.h"

namespace {

// Either background may be missing, but button may not. The collider is on only while the button
// is not selected, so the choice already made does not react again.
void SetLook(SceneObject* selectedBg, SceneObject* unselectedBg, SceneObject* button, bool selected) {
    if (selectedBg) {
        selectedBg->SetActive(selected);
    }
    if (unselectedBg) {
        unselectedBg->SetActive(!selected);
    }
    if (auto* collider = button->Get<BoxCollider>()) {
        collider->SetEnabled(!selected);
    }
}

}  // namespace

GuildConfirmMenu* GuildConfirmMenu::Create(const std::string& title, const std::string& description,
                                           std::function<void(bool)> callback) {
    auto* menu = UIController::Instance()->CreateMenu<GuildConfirmMenu>(TEMPLATE);
    menu->titleLabel->SetText(title);
    menu->descriptionLabel->SetText(description);
    // The callback is stored here and runs only from OnClosed. Until OnConfirm runs, confirmed
    // stays false, so closing in another way answers no.
    menu->callback = std::move(callback);
    return menu;
}

void GuildConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Operation("OnConfirm", &GuildConfirmMenu::OnConfirm);
}

void GuildConfirmMenu::OnCreated() {
    GetMenuBase()->disableEvent.Subscribe(this, &GuildConfirmMenu::OnClosed);
}

void GuildConfirmMenu::OnConfirm() {
    // Set before Deactivate, because closing leads to OnClosed, which reads it.
    confirmed = true;
    GetMenuBase()->Deactivate();
}

void GuildConfirmMenu::OnClosed() {
    GetMenuBase()->disableEvent.Unsubscribe(this, &GuildConfirmMenu::OnClosed);
    Destroy(Object());
    // Moving the callback into a local empties the member, so it can be answered once at most; an
    // empty callback is skipped. The members are still read after Destroy, so this counts on the
    // object lasting until the handler returns.
    if (const auto answer = std::exchange(callback, nullptr)) {
        answer(confirmed);
    }
}

void GuildCreatedMenu::OnCreated() {
    GetMenuBase()->disableEvent.Subscribe(this, &GuildCreatedMenu::OnClosed);
}

void GuildCreatedMenu::OnEnabled() {
    const GuildManager* guilds = GuildManager::Instance();
    GuildInfo* info = Object()->Get<GuildInfo>();
    // Without a known player guild the panel keeps what its template shows.
    if (info && guilds && guilds->PlayerGuild()) {
        info->SetGuild(*guilds->PlayerGuild());
    }
}

void GuildCreatedMenu::OnClosed() {
    GetMenuBase()->disableEvent.Unsubscribe(this, &GuildCreatedMenu::OnClosed);
    Destroy(Object());
    // Unless it closes with the scene, as when the game quits or reloads with it open.
    if (GuildMenu* guildMenu = Menus::guildMenu) {
        guildMenu->ShowMyGuildPanel();
    }
}

void GuildTypeButton::DeclareFields(Fields& fields) {
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Add("guildType", guildType);
    fields.Operation("OnClick", &GuildTypeButton::OnClick);
}

void GuildTypeButton::SetSelected(bool selected) {
    SetLook(selectedBg, unselectedBg, Object(), selected);
}

void GuildTypeButton::OnClick() {
    // Outside a CreateGuildMenu the click does nothing. The button's look does not change here,
    // only through SetSelected.
    if (CreateGuildMenu* menu = Object()->GetInParents<CreateGuildMenu>()) {
        menu->SetGuildType(guildType);
    }
}

void SetGuildLogoButton::DeclareFields(Fields& fields) {
    fields.Add("guildLogoSelector", guildLogoSelector);
    fields.Add("offset", offset);
    fields.Operation("OnClick", &SetGuildLogoButton::OnClick);
}

void SetGuildLogoButton::OnClick() {
    if (guildLogoSelector) {
        guildLogoSelector->SetLogoByOffset(offset);
    }
}

void ShowCreateGuildMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShowCreateGuildMenuButton::OnClick);
}

void ShowCreateGuildMenuButton::OnClick() {
    MenuBase* own = GetMenuBase();
    if (own) {
        own->Deactivate();
    }
    // The previous menu is set before ShowCreate, so the way back is known once the menu opens. It
    // is null when this button sits on no menu.
    CreateGuildMenu* menu = Menus::createGuildMenu;
    menu->GetMenuBase()->SetPrevMenu(own);
    menu->ShowCreate();
}

void OpenMenuTabButton::DeclareFields(Fields& fields) {
    fields.Add("tab", tab);
    fields.Operation("OnClick", &OpenMenuTabButton::OnClick);
}

void OpenMenuTabButton::OnClick() {
    if (TabbedPanelMenu* menu = Object()->GetInParents<TabbedPanelMenu>(); menu && tab) {
        menu->ShowTab(tab);
    }
}
