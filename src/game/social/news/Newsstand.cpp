/*
 * Runs the newsstand: the building that opens it on a tap, the menu that lists the valid news, and
 * the entries that show one news each. Opening the menu enables it, which builds entries and dots
 * once the news are loaded; the next frame with a centring helper scrolls to the chosen entry.
 * Entries write reads and clicks straight into the shared news states and flag the menu, which
 * journals them in one go when it closes. Entries also follow the scroll view's movement to
 * shrink, grey out and light their dot.
 */
#include "game/social/news/Newsstand.h"

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/foundation/utils/ScreenshotUtils.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/social/news/NewsDescription.h"
#include "game/social/news/NewsManager.h"
#include "game/social/news/NewsStates.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/world/buildings/Building.h"

namespace {

// Entries are sorted by name, so numbers are padded: "02" sorts before "10", whereas "2" would
// sort after it. Two digits keep that order for up to 100 entries, 00 to 99.
constexpr int kEntryNameDigits = 2;
constexpr float kReadCornerOffset = 0.1F;
constexpr float kMaxAlpha = 255;
constexpr const char* kNoNews = "No news";
/// The HUD's buttons, which the news covers from edge to edge, make way for it: only the counters stay above it.
constexpr const char* kHudGroup = "NewsstandMenu";

void ShowHudButtons(bool shown) {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(kHudGroup, shown);
    }
}

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
Ref<NewsstandBuilding>& TheNewsstand() {
    static Ref<NewsstandBuilding> newsstand;
    return newsstand;
}

void SendNewsstandEvent(const std::string& name, AnalyticsUIAction action) {
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, name);
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(action));
    event.AddParam(AnalyticsEventParameter::UIType, DisplayText(AnalyticsUIType::Newsstand));
    event.Send();
}

// Left is also the fallback for a value that is neither Right nor Center.
TextAlignment AlignmentOf(NewsTextAlignment align) {
    switch (align) {
        case NewsTextAlignment::Right:
            return TextAlignment::Right;
        case NewsTextAlignment::Center:
            return TextAlignment::Center;
        default:
            return TextAlignment::Left;
    }
}

}  // namespace

Ptr<Item::ItemComponent> NewsstandBuildingDescription::CreateComponent() {
    return Make<Item::NewsstandBuildingComponent>(this);
}

// On someone else's world the building gets no newsstand behaviour, so it neither reacts to taps
// through ProcessClick nor becomes instance().
Component* Item::NewsstandBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* newsstand = object->Add<NewsstandBuilding>();
    newsstand->newsstandBuildingComponent = this;
    return newsstand;
}

NewsstandBuilding* NewsstandBuilding::instance() {
    return TheNewsstand();
}

void NewsstandBuilding::OnCreated() {
    TheNewsstand() = this;
}

void NewsstandBuilding::OnDestroyed() {
    // A newer newsstand may have registered itself before this one goes; clearing without the test
    // would wipe out the newer one.
    if (TheNewsstand().Get() == this) {
        TheNewsstand() = nullptr;
    }
}

bool NewsstandBuilding::ProcessClick() {
    if (!GetBuilding() || !GetBuilding()->IsOwnedByCurrentlyViewedPlayer()) {
        return false;
    }
    Menus::newsstandMenu->Show(AnalyticsUIAction::TapEntry);
    return true;
}

void NewsstandMenu::DeclareFields(Fields& fields) {
    fields.Add("entryPrefab", entryPrefab);
    fields.Add("dotPrefab", dotPrefab);
    fields.Add("grid", grid);
    fields.Add("dotsGrid", dotsGrid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("centerOnChild", centerOnChild);
}

void NewsstandMenu::OnCreated() {
    entryToCenter = nullptr;
}

// An enable that comes before the start returns early in OnEnabled, so it is repeated here once
// the flag is set. Without this the first opening would stay empty.
void NewsstandMenu::OnStarted() {
    isStarted = true;
    OnEnabled();
}

void NewsstandMenu::OnEnabled() {
    NewsManager* news = NewsManager::Instance();
    if (!isStarted || !news) {
        return;
    }
    ShowHudButtons(false);
    if (news->newsLoaded()) {
        RefreshEntries();
    } else {
        // Until the document arrives the menu is open without entries; the event then fills it.
        news->NewsLoadedEvent.Subscribe(this, &NewsstandMenu::OnNewsLoadedEvent);
    }
}

void NewsstandMenu::OnNewsLoadedEvent() {
    if (NewsManager* news = NewsManager::Instance()) {
        // One load is enough for one opening, and OnDisabled drops the subscription too in case
        // the menu closes before the load ends.
        news->NewsLoadedEvent.UnsubscribeAll(this);
    }
    RefreshEntries();
}

// RefreshEntries only notes the entry to centre, and the scrolling starts here. Clearing the note
// makes it happen once, so the player can drag away afterwards without being pulled back.
void NewsstandMenu::OnFrame() {
    if (entryToCenter && centerOnChild) {
        centerOnChild->CenterOn(*entryToCenter->Object());
        entryToCenter = nullptr;
    }
}

void NewsstandMenu::OnDisabled() {
    // Comes before the early return, so the buttons hidden by OnEnabled are given back whichever
    // way the menu goes away.
    ShowHudButtons(true);
    if (!MainController::IsPlaying()) {
        return;
    }
    NewsManager* news = NewsManager::Instance();
    if (news) {
        news->NewsLoadedEvent.UnsubscribeAll(this);
    }
    // All reads, clicks and auto-shows of this opening go out as one journal entry. The flag is
    // cleared only after journalling, so without a manager or item the changes stay marked for the
    // next close.
    if (newsStateChanged && news && news->newsStatesItem()) {
        news->newsStatesItem()->NotifyServer();
        newsStateChanged = false;
    }
    Utils::SceneObjectUtils::DestroyAllChildrenImmediate(grid->Object());
    Utils::SceneObjectUtils::DestroyAllChildrenImmediate(dotsGrid->Object());
}

void NewsstandMenu::Show(AnalyticsUIAction analyticsAction) {
    // Must be set before activation: enabling the menu can build the entries at once, and
    // SendAnalytics reads the action at the end of that.
    analyticsUIAction = analyticsAction;
    if (MenuBase* menu = GetMenuBase()) {
        menu->Activate();
    }
}

// The states count the auto-show before anything opens, so a refusal has no visible effect.
// Returns whether the show was granted.
bool NewsstandMenu::TryAutoShow(NewsDescription* news, AnalyticsUIAction analyticsAction) {
    NewsManager* manager = NewsManager::Instance();
    Item::NewsStatesItem* states = manager ? manager->newsStatesItem() : nullptr;
    if (!news || !states || !states->TryAutoShow(*news, NowUtc())) {
        return false;
    }
    // Set before Show because the entries may be built during activation, and RefreshEntries picks
    // the entry to centre from this.
    centerNewsDescription = news;
    Show(analyticsAction);
    newsStateChanged = true;
    return true;
}

// Rebuilds everything from scratch, so it can run again without doubling entries. Without a
// manager or states item the grids stay empty and the analytics report no news.
void NewsstandMenu::RefreshEntries() {
    Utils::SceneObjectUtils::DestroyAllChildrenImmediate(grid->Object());
    Utils::SceneObjectUtils::DestroyAllChildrenImmediate(dotsGrid->Object());
    NewsManager* manager = NewsManager::Instance();
    Item::NewsStatesItem* states = manager ? manager->newsStatesItem() : nullptr;
    std::vector<NewsstandEntry*> entries;
    if (manager && states) {
        int number = 0;
        for (NewsDescription* news : manager->GetValidNewsDescriptions()) {
            SceneObject* object = nullptr;
            // A news may name its own template; when that is empty, unknown or fails to
            // instantiate, the menu's common entry template is used instead.
            if (!news->entryPrefab.empty() && Utils::SceneObjectUtils::FindTemplate(Template(news->entryPrefab))) {
                object = Utils::SceneObjectUtils::InstantiateSceneObject(Template(news->entryPrefab), grid->Object());
            }
            if (!object) {
                object = MenuUtils::CreateFromTemplate(entryPrefab, grid->Object());
            }
            // The entry component may sit on a child and may still be inactive, hence the wide
            // search.
            auto* entry = object ? object->GetInChildren<NewsstandEntry>(Inactive::Include) : nullptr;
            if (!entry) {
                continue;
            }
            // Each listed news gets a state, even if never read, so that the entry can write its
            // read time and clicks into it directly.
            entry->SetNewsState(states->GetOrCreateState(news->id), news);
            // Needs the state set just above. The badge is decided once per build, so it stays
            // visible while the menu is open even though OnFrame soon marks the entry as read.
            MenuUtils::SetActive(entry->NewGroup(), !entry->IsRead());
            // Counted only for usable entries, so skipped ones leave no gap. The dot gets the same
            // name as its entry, which keeps the two matched.
            const std::string name = ZeroPadded(number++, kEntryNameDigits);
            object->SetName(name);
            if (SceneObject* dot = MenuUtils::CreateFromTemplate(dotPrefab, dotsGrid->Object())) {
                dot->SetName(name);
                entry->SetAssociatedEntryDot(dot->Get<NewsstandDot>());
            }
            entries.push_back(entry);
        }
    }
    dotsGrid->Reposition();
    grid->SetSortByName(true);
    grid->Reposition();
    draggablePanel->ResetPosition();
    // Even entries that fit the view are centred, or the first would sit at its left edge.
    if (!entries.empty()) {
        // An auto-shown news takes precedence, then the first unread entry, then the first of all.
        // With A read and B and C unread, an auto-show of C centres C, a tap on the building
        // centres B, and once all are read A is centred.
        if (centerNewsDescription) {
            const auto found = std::ranges::find(entries, centerNewsDescription.Get(), &NewsstandEntry::News);
            entryToCenter = found == entries.end() ? nullptr : *found;
            // Cleared so that the next opening by hand is not drawn to the same news. If that news
            // is not among the entries, the choice below takes over.
            centerNewsDescription = nullptr;
        }
        if (!entryToCenter) {
            const auto unread = std::ranges::find_if(entries, [](NewsstandEntry* entry) { return !entry->IsRead(); });
            entryToCenter = unread == entries.end() ? entries.front() : *unread;
        }
    }
    SendAnalytics(entries);
}

// Sends one event per build, carrying only the alphabetically first news name rather than the
// whole list. Nothing is sent until Show has recorded how the menu was opened.
void NewsstandMenu::SendAnalytics(const std::vector<NewsstandEntry*>& entries) {
    if (!analyticsUIAction) {
        return;
    }
    std::vector<std::string> names;
    for (const NewsstandEntry* entry : entries) {
        names.push_back(entry->News()->Name());
    }
    std::ranges::sort(names);
    SendNewsstandEvent(names.empty() ? kNoNews : names.front(), *analyticsUIAction);
}

void NewsstandEntry::DeclareFields(Fields& fields) {
    fields.Add("entryBackgroundWidget", entryBackgroundWidget);
    fields.Add("background", background);
    fields.Add("borderBackground", borderBackground);
    fields.Add("greyLayer", greyLayer);
    fields.Add("titleTextLabel", titleTextLabel);
    fields.Add("bodyTextLabel", bodyTextLabel);
    fields.Add("linkButtonLabel", linkButtonLabel);
    fields.Add("textureLoading", textureLoading);
    fields.Add("imageContainer", imageContainer);
    fields.Add("imageTexture", imageTexture);
    fields.Add("linkButton", linkButton);
    fields.Add("newGroup", newGroup);
    fields.Add("minShrinkScale", minShrinkScale);
    fields.Add("maxGreyLayerAlphaValue", maxGreyLayerAlphaValue);
    fields.Operation("OnClick", &NewsstandEntry::OnClick);
    fields.Operation("OnLinkButtonClick", &NewsstandEntry::OnLinkButtonClick);
}

// The picture's size is taken from the template here, before a download can replace the texture
// and resize the widget; WaitForLoadImage later uses it as the box to fit into.
void NewsstandEntry::OnCreated() {
    if (imageTexture) {
        imageTextureWidth = static_cast<int>(imageTexture->Width());
        imageTextureHeight = static_cast<int>(imageTexture->Height());
    }
    newsstandMenu = Object()->GetInParents<NewsstandMenu>();
}

void NewsstandEntry::OnEnabled() {
    if (greyLayer) {
        greyLayer->Object()->SetActive(true);
    }
    // Looked up again because the entry may not yet have been under the menu when it was created.
    if (!newsstandMenu) {
        newsstandMenu = Object()->GetInParents<NewsstandMenu>();
    }
    if (!newsstandMenu || !newsstandMenu->DraggablePanel()) {
        return;
    }
    ScrollView* view = newsstandMenu->DraggablePanel();
    // OnMoveStarted is overloaded, with and without an object, so the casts pick the version that
    // each event can call. Dragging and automatic centring both count as movement.
    view->DragStartedEvent.Subscribe(this, static_cast<void (NewsstandEntry::*)()>(&NewsstandEntry::OnMoveStarted));
    view->StoppedMovingEvent.Subscribe(this, &NewsstandEntry::OnMoveEnded);
    if (CenterOnChild* centering = newsstandMenu->Centering()) {
        centering->CenteringEvent.Subscribe(
            this, static_cast<void (NewsstandEntry::*)(SceneObject*)>(&NewsstandEntry::OnMoveStarted));
        centering->FinishedEvent.Subscribe(this, &NewsstandEntry::OnMoveEnded);
    }
}

// Mirrors the subscriptions in OnEnabled; the scroll view and centring helper belong to the menu
// and can outlive this entry.
void NewsstandEntry::OnDisabled() {
    if (ScrollView* view = newsstandMenu ? newsstandMenu->DraggablePanel() : nullptr) {
        view->DragStartedEvent.UnsubscribeAll(this);
        view->StoppedMovingEvent.UnsubscribeAll(this);
    }
    if (CenterOnChild* centering = newsstandMenu ? newsstandMenu->Centering() : nullptr) {
        centering->CenteringEvent.UnsubscribeAll(this);
        centering->FinishedEvent.UnsubscribeAll(this);
    }
    MenuUtils::Clear(imageContainer);
    // The template's own picture is shared: only a downloaded one is the entry's to drop.
    if (imageTexture && hasDownloadedTexture) {
        imageTexture->SetTexture(nullptr);
        hasDownloadedTexture = false;
    }
}

// Fills the entry for the current language. Content, labels and colours are each optional: where
// one is missing or a colour does not parse, the template's own look stays.
void NewsstandEntry::SetNewsState(Item::NewsState* state, NewsDescription* news) {
    newsState = state;
    newsDescription = news;
    const DateTime now = NowUtc();
    // Fixed at fill time, so IsRead compares against the same window for as long as the entry
    // shows this news.
    activeStartDateTime = news->times ? news->times->GetActiveStartDateTime(now) : std::nullopt;
    const NewsContentDescription* content = news->GetContent(Utils::LocalizationUtils::GetCurrentLanguage());
    const std::optional<Color> textColor = Color::FromHex(news->textColor);
    if (titleTextLabel && content && content->title) {
        if (textColor) {
            titleTextLabel->SetColor(*textColor);
        }
        titleTextLabel->SetText(content->title->text);
        // The upper bound is raised to at least the minimum, since std::clamp is undefined when
        // its bounds are reversed. A label of size 36 with limits 20 and 30 becomes 30; with
        // limits 20 and 0 it becomes 20.
        titleTextLabel->SetFontSize(std::clamp(titleTextLabel->FontSize(), content->title->minSize,
                                               std::max(content->title->minSize, content->title->maxSize)));
    }
    if (bodyTextLabel && content && content->body) {
        bodyTextLabel->SetText(content->body->text);
        bodyTextLabel->SetFontSize(std::clamp(bodyTextLabel->FontSize(), content->body->minSize,
                                              std::max(content->body->minSize, content->body->maxSize)));
        if (textColor) {
            bodyTextLabel->SetColor(*textColor);
        }
        bodyTextLabel->SetAlignment(AlignmentOf(content->body->align));
    }
    MenuUtils::SetActive(linkButton, news->link != nullptr);
    if (linkButtonLabel && content) {
        linkButtonLabel->SetText(content->linkText);
    }
    if (const std::optional<Color> border = Color::FromHex(news->borderColor); border && borderBackground) {
        borderBackground->SetColor(*border);
    }
    if (const std::optional<Color> fill = Color::FromHex(news->backgroundColor); fill && background) {
        background->SetColor(*fill);
    }
    // No content or no download hides both the picture and the loading sign; otherwise the text
    // shows at once and the picture follows when it is ready.
    const Ptr<HttpCall> download = content ? content->LoadImage() : nullptr;
    if (imageTexture) {
        imageTexture->Object()->SetActive(download != nullptr);
    }
    if (download) {
        StartTask(WaitForLoadImage(download));
    } else {
        MenuUtils::SetActive(textureLoading, false);
    }
    if (imageContainer && content) {
        // Emptied first so that filling the entry again does not stack a second set of icons on
        // the old one.
        MenuUtils::Clear(imageContainer);
        content->CreateIcons(imageContainer);
        MenuUtils::SetUILayer(imageContainer);
    }
}

// The handle is taken by value, so the coroutine keeps the download alive while it waits. A failed
// download or undecodable image just ends the loading sign and leaves the texture as it was.
Task NewsstandEntry::WaitForLoadImage(Ptr<HttpCall> download) {
    MenuUtils::SetActive(textureLoading, true);
    co_await Until([download] { return download->IsDone(); });
    std::optional<Image> image = download->Succeeded() ? Image::Decode(download->Body()) : std::nullopt;
    if (image && imageTexture) {
        imageTexture->SetTexture(Make<Texture>(std::move(*image)));
        // Tells OnDisabled that this texture is the entry's own to release.
        hasDownloadedTexture = true;
        // The widget first takes the new image's own size, and only then is it fitted to the
        // template's box; in the other order the natural size would undo the fit.
        imageTexture->UseNaturalSize();
        TextureUtils::ShrinkToFitTexture(imageTexture, imageTextureWidth, imageTextureHeight);
    }
    MenuUtils::SetActive(textureLoading, false);
}

bool NewsstandEntry::IsRead() const {
    return newsState && newsState->IsRead(activeStartDateTime);
}

// Gives 1 at the centre of the view, falling evenly to 0 at either edge and beyond. Without a menu
// or scroll view it is 0.
float NewsstandEntry::GetProximityFactor() const {
    if (!newsstandMenu || !newsstandMenu->DraggablePanel()) {
        return 0;
    }
    const Rect view = newsstandMenu->DraggablePanel()->GetPanel().WorldViewRect();
    const float centre = view.Center().x;
    const float left = view.x;
    float x = Object()->Position().x;
    if (x > centre) {
        // Positions right of the centre are mirrored to the left, so one formula serves both
        // sides. With the left edge at 0 and the centre at 200, x = 300 becomes 100 and gives 0.5,
        // while x = 450 becomes -50 and is clamped to 0.
        x = 2 * centre - x;
    }
    // A view without width would divide by zero, so it gives 0 instead.
    return centre > left ? (std::clamp(x, left, centre) - left) / (centre - left) : 0;
}

void NewsstandEntry::OnFrame() {
    // An entry counts as read once it is in view, with no tap needed. Writing the time makes
    // IsRead true, so this block and its event do not repeat on later frames.
    if (newsState && !IsRead() && entryBackgroundWidget) {
        const Panel* panel = entryBackgroundWidget->FindPanel();
        if (panel && Utils::WidgetUtilsInc::IsWidgetVisibleInPanel(entryBackgroundWidget, panel, /*fully=*/true,
                                                                   kReadCornerOffset)) {
            newsState->lastReadTime = NowUtc();
            if (newsstandMenu) {
                newsstandMenu->MarkStateChanged();
            }
            SendNewsstandEvent(newsDescription->Name(), AnalyticsUIAction::NewsletterReadFirstTime);
        }
    }
    // The scale and grey layer depend only on the position in the view, so they are redone only
    // while something moves; the dot below is updated each frame.
    if (isMoving) {
        ApplyShrink();
    }
    if (associatedEntryDot) {
        associatedEntryDot->Select(GetProximityFactor() > ON_FOCUS_PROXIMITY_THRESHOLD);
    }
}

// With a minimum scale of 0.8 and a maximum grey of 100, a factor of 0.5 gives scale 0.9 and alpha
// 50/255, about 0.2. At the centre the scale is 1 and the grey is gone.
void NewsstandEntry::ApplyShrink() {
    const float factor = GetProximityFactor();
    // The cap matters when the template's minimum is above 1: 1.2 at factor 0 would enlarge the
    // entry, and is held to 1.
    const float scale = std::min(1.0F, minShrinkScale + factor * (1 - minShrinkScale));
    Object()->SetLocalScale({scale, scale, 1});
    if (greyLayer) {
        // The template gives the grey on a scale of 0 to 255, while the widget is given a
        // fraction.
        greyLayer->SetAlpha((maxGreyLayerAlphaValue - factor * maxGreyLayerAlphaValue) / kMaxAlpha);
    }
}

// Tapping an entry at the side brings it to the centre; one already in focus ignores the tap.
void NewsstandEntry::OnClick() {
    if (newsstandMenu && newsstandMenu->Centering() && GetProximityFactor() < ON_FOCUS_PROXIMITY_THRESHOLD) {
        newsstandMenu->Centering()->CenterOn(*Object());
    }
}

// A link that cannot be opened now is neither counted nor reported.
void NewsstandEntry::OnLinkButtonClick() {
    if (!newsDescription || !newsDescription->link || !newsDescription->link->CanOpenLink()) {
        return;
    }
    SendNewsstandEvent(newsDescription->Name(), AnalyticsUIAction::TapButton);
    if (newsState) {
        // Counted and flagged before the link opens, because opening is handed the menu and may
        // close it, and closing is when the states are journalled.
        ++newsState->clickCount;
    }
    if (newsstandMenu) {
        newsstandMenu->MarkStateChanged();
    }
    newsDescription->link->OpenLink(newsstandMenu ? newsstandMenu->GetMenuBase() : nullptr);
}

void FacebookIncentiveNewsstandEntry::DeclareFields(Fields& fields) {
    NewsstandEntry::DeclareFields(fields);
    fields.Add("balloonTextLabel", balloonTextLabel);
}

// The common fill runs first, and this adds only the balloon text, which keeps the template's
// wording when there is no content for the language.
void FacebookIncentiveNewsstandEntry::SetNewsState(Item::NewsState* state, NewsDescription* news) {
    NewsstandEntry::SetNewsState(state, news);
    const NewsContentDescription* content = news->GetContent(Utils::LocalizationUtils::GetCurrentLanguage());
    if (balloonTextLabel && content) {
        balloonTextLabel->SetText(content->balloonText);
    }
}
