/*
 * Runs the chat's side menu, the panel inside its chat tab and the badge that counts unread
 * messages. ChatMenu picks the tab to open, hides a group of HUD objects while it is enabled, and
 * lowers its board when the counters overlap it. ChatPanel chooses between live chat, no-club
 * panel and loading panel, and while loading it waits for events from ChatManager and
 * GuildManager. ChatNotificationLabel adds up its counters again whenever one of them reports a
 * change.
 */
#include "game/social/chat/menus/ChatMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/KeepsWindowsClear.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/guilds/GuildManager.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/social/chat/ChatGuild.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/counters/UnreadCounters.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"

namespace {

/// Between the counters and the board's awning lowered below them.
constexpr float kGapBelowCounters = 6;

}  // namespace

void ChatMenu::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("sideSlideMenu", sideSlideMenu);
    fields.Add("chatTab", chatTab);
    fields.Add("giftsTab", giftsTab);
    fields.Add("inboxTab", inboxTab);
    fields.Add("board", board);
    fields.Operation("Close", &ChatMenu::Close);
}

void ChatMenu::OnCreated() {
    SideMenu();
}

// Use this rather than the field: it fills sideSlideMenu on first need, whether OnCreated or one
// of the Show methods comes first.
SideSlideMenu* ChatMenu::SideMenu() {
    // A resident menu is shown before its hooks have run.
    if (!sideSlideMenu) {
        sideSlideMenu = Object()->Get<SideSlideMenu>();
    }
    return sideSlideMenu;
}

void ChatMenu::Show() {
    if (!ChatGuild::PlayerChannel() && UnreadGuildMessageCounter::GetUnreadGuildMessageCount() != 0) {
        ShowInbox();
    } else {
        ShowChat();
    }
}

void ChatMenu::ShowChat() {
    SideMenu()->TabbedMenu()->ShowTab(chatTab);
}

void ChatMenu::ShowGifts() {
    SideMenu()->TabbedMenu()->ShowTab(giftsTab);
}

void ChatMenu::ShowInbox() {
    SideMenu()->TabbedMenu()->ShowTab(inboxTab);
}

void ChatMenu::Close() {
    GetMenuBase()->Deactivate();
}

void ChatMenu::OnEnabled() {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        // Saving has to come before hiding. The other way round, the hidden state would be saved
        // and OnDisabled would bring back nothing.
        hud->SaveActiveStates(HUD_GROUP_NAME);
        hud->SetGroupActive(HUD_GROUP_NAME, false);
    }
}

void ChatMenu::OnDisabled() {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->RestoreActiveStates(HUD_GROUP_NAME);
    }
}

// Checked every frame, as the band taken by the counters and the screen's size may change while
// the menu is open.
void ChatMenu::OnLateFrame() {
    KeepBoardBelowCounters();
}

void ChatMenu::KeepBoardBelowCounters() {
    if (!board) {
        return;
    }
    // Taken once, before the board is first altered. Every later result starts from these values,
    // so repeated lowering does not add up and the board can return to its full height.
    if (!boardRestingSize) {
        boardRestingSize = board->Size();
        boardRestingPosition = board->Object()->LocalPosition();
    }
    // Slid in, the board stands from the left edge of the screen, whatever its content's offset while it slides.
    const Rect screen = InterfaceRoot::ScreenRect();
    const float band = KeepsWindowsClear::BandOver(screen.x, screen.x + boardRestingSize->x);
    const float restingTop = boardRestingPosition->y + boardRestingSize->y / 2;
    // Heights are measured from the board's centre. With the board at 0 and 600 high, its top
    // rests at 300. If the screen's top is 320 and the band 60, the top becomes 320 - 60 - 6 =
    // 254; with a band of 10 it would be 304, so the board stays at 300.
    const float top = band > 0 ? std::min(restingTop, screen.Max().y - band - kGapBelowCounters) : restingTop;
    const float lowered = restingTop - top;
    const Vec2 size = {boardRestingSize->x, boardRestingSize->y - lowered};
    // The position depends on the same lowering as the height, so comparing sizes covers both and
    // an unchanged frame writes nothing.
    if (board->Size() != size) {
        board->SetSize(size);
        // Moving the centre down by half of what the height lost keeps the bottom edge in place:
        // lowered by 46, a board of 600 becomes 554 high with its centre at -23, and its bottom is
        // still at -300.
        board->Object()->SetLocalPosition(*boardRestingPosition - Vec3(0, lowered / 2, 0));
    }
}

void ChatPanel::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Add("chatActivePanel", chatActivePanel);
    fields.Add("chatNoGuildPanel", chatNoGuildPanel);
    fields.Add("loadingPanel", loadingPanel);
    fields.Add("panelOffset", panelOffset);
}

void ChatPanel::OnEnabled() {
    if (auto* side = Object()->GetInParents<SideSlideMenu>()) {
        side->SetPanelOffset(panelOffset);
    }
    Refresh();
}

void ChatPanel::OnDisabled() {
    StopListening();
    // Null matches none of the wired panels, so all of them are switched off until OnEnabled
    // chooses again.
    Show(nullptr);
}

void ChatPanel::Refresh() {
    ChatManager* chat = ChatManager::Instance();
    // A held subscription settles the matter, whatever is known of the club.
    if (chat && chat->IsSubscribed()) {
        Show(chatActivePanel);
        return;
    }
    // A missing channel means "no club" only once the club's info has arrived; before that it
    // means "not known yet" and leads to the wait below.
    if (ChatGuild::HasGotPlayerGuildInfo() && !ChatGuild::PlayerChannel()) {
        Show(chatNoGuildPanel);
        return;
    }
    // Refresh may be called again during the wait, so old subscriptions are dropped first to keep
    // each handler from being added twice. The handlers are in place before the info is requested.
    StopListening();
    if (chat) {
        chat->SubscribedEvent.Subscribe(this, &ChatPanel::OnSubscribed);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.Subscribe(this, &ChatPanel::OnGuildInfo);
    }
    ChatGuild::RequestPlayerGuildInfo();
    Show(loadingPanel);
}

void ChatPanel::Show(SceneObject* panel) {
    for (SceneObject* each : {chatActivePanel.Get(), chatNoGuildPanel.Get(), loadingPanel.Get()}) {
        MenuUtils::SetActive(each, each == panel);
    }
}

void ChatPanel::OnSubscribed() {
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->SubscribedEvent.UnsubscribeAll(this);
    }
    Show(chatActivePanel);
}

// Handles one answer and then unsubscribes. The outcome is read from the channel, not from the
// error. With a channel the loading panel stays until OnSubscribed. SubscribedEvent is kept in
// either case, so a later subscription still brings up the live chat.
void ChatPanel::OnGuildInfo(ServerErrorNode* /*error*/) {
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
    if (!ChatGuild::PlayerChannel()) {
        Show(chatNoGuildPanel);
    }
}

void ChatPanel::StopListening() {
    if (ChatManager* chat = ChatManager::Instance()) {
        chat->SubscribedEvent.UnsubscribeAll(this);
    }
    if (GuildManager* guilds = GuildManager::Instance()) {
        guilds->getPlayerGuildInfoEvent.UnsubscribeAll(this);
    }
}

void ChatJoinGuildButton::DeclareFields(Fields& fields) {
    MenuElement::DeclareFields(fields);
    fields.Operation("OnClick", &ChatJoinGuildButton::OnClick);
}

void ChatJoinGuildButton::OnClick() {
    ChatGuild::ShowGuildSearch();
}

void ChatNotificationLabel::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("notificationContainer", notificationContainer);
    fields.Add("notificationLabel", notificationLabel);
    fields.Add("messageCounters", messageCounters);
}

void ChatNotificationLabel::OnStarted() {
    for (const Ref<MessageCounter>& counter : messageCounters) {
        if (counter) {
            counter->CountUpdatedEvent.Subscribe(this, &ChatNotificationLabel::Refresh);
        }
    }
    // The events report only later changes, so the counts that already exist are summed here.
    Refresh();
}

// Mirrors OnStarted, so that a counter outliving the badge does not call into it.
void ChatNotificationLabel::OnDestroyed() {
    for (const Ref<MessageCounter>& counter : messageCounters) {
        if (counter) {
            counter->CountUpdatedEvent.UnsubscribeAll(this);
        }
    }
}

// Sums afresh instead of tracking differences: counts of 2, 0 and 3 show "5". At 0 the container
// is hidden and the label's text is left alone. Unwired counters add nothing.
void ChatNotificationLabel::Refresh() {
    int sum = 0;
    for (const Ref<MessageCounter>& counter : messageCounters) {
        sum += counter ? counter->Count() : 0;
    }
    MenuUtils::SetActive(notificationContainer, sum >= 1);
    if (sum >= 1 && notificationLabel) {
        notificationLabel->SetText(std::to_string(sum));
    }
}
