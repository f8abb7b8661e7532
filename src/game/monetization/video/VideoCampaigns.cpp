/*
 * Runs a billboard building that shows partner video campaigns: descriptions read from XML say
 * what can run and when, and the building in town follows the clock. VideoCampaignManager puts the
 * building on the map, and its item component attaches VideoBillboardBuilding, which picks the
 * look, draws a preview video and hands its image to VideoBillboardScreen. Refresh sets the look
 * first and then starts a wait for the next campaign end or start, and that wait repeats both
 * steps when it is over. The flag hasActiveCampaign keeps other refreshes out while a campaign
 * with a known end runs. Taps lead to the menus.
 */
#include "game/monetization/video/VideoCampaigns.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/monetization/video/VideoBillboardMenus.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/social/news/NewsDescription.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/layouts/LayoutManager.h"

std::string LocalizedText(const MultiLanguageText* text) {
    // A null text is accepted, so callers can pass a child that the XML left out without checking
    // it first.
    const LocalizedTextDescription* data = text ? text->LocalizedData() : nullptr;
    return data ? data->text : "";
}

void VideoLinkDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("text", text);
    fields.Attribute("link", link);
    fields.Attribute("prefab", prefab);
}

void VideoDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("requirements", requirements);
    fields.Children("videoLink", links);
    fields.Child("title", title);
    fields.Child("description", description);
    fields.Child("button", button);
    // The element is only a wrapper: the image's concrete type is chosen by the tag found inside
    // it, through the news image mappings.
    fields.Within("previewImage",
                  [this](XmlFields& inner) { inner.LeadingKind<NewsImageXmlToTypeMappings>(previewImage); });
    fields.Within("postViewImage",
                  [this](XmlFields& inner) { inner.LeadingKind<NewsImageXmlToTypeMappings>(postViewImage); });
    fields.Attribute("videoPrefab", videoPrefab);
    fields.Attribute("youtubeId", youtubeId);
}

bool VideoDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements.Get());
}

void VideoCampaignDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Child("requirements", requirements);
    fields.Child("times", times);
    // Unlike the links of a video, which are read straight from its own element, the videos are
    // read from a list element around them.
    fields.Children("videos", "video", videos);
    fields.Child("title", title);
    fields.Child("description", description);
    fields.Attribute("actorId", actorId, 0);
    fields.Attribute("actorAnimation", actorAnimation);
    fields.Attribute("menuPrefab", menuPrefab);
}

bool VideoCampaignDescription::AreRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(requirements.Get());
}

std::string VideoCampaignDescription::AnalyticsName() const {
    const std::string campaignName = Name();
    return campaignName.empty() ? "None" : campaignName;
}

void VideoBillboardBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("activePrefab", activePrefab);
    fields.Attribute("lockedPrefab", lockedPrefab);
    fields.Child("requirements", requirements);
}

Ptr<Item::ItemComponent> VideoBillboardBuildingDescription::CreateComponent() {
    return Make<Item::VideoBillboardBuildingComponent>(this);
}

// Casts the stored description back to the type that CreateComponent passed in.
VideoBillboardBuildingDescription* Item::VideoBillboardBuildingComponent::BillboardDescription() const {
    return As<VideoBillboardBuildingDescription>(description);
}

bool Item::VideoBillboardBuildingComponent::IsUnlocked() const {
    const VideoBillboardBuildingDescription* billboard = BillboardDescription();
    // A component without a billboard description counts as locked.
    return billboard && Requirements::IsSatisfiedNullChecked(billboard->requirements.Get());
}

// Takes the list as a parameter because its callers differ: ChooseLook queries the database at
// each call, while VideoBillboardBuilding passes the list it has cached.
VideoCampaignDescription* Item::VideoBillboardBuildingComponent::FindActiveCampaign(
    const std::vector<Ptr<VideoCampaignDescription>>& campaigns) {
    const DateTime now = NowUtc();
    for (VideoCampaignDescription* campaign : campaigns) {
        // List order settles overlaps: if A and B are both open, A wins, and B is returned only
        // when A's requirements fail. A campaign without times is never active, so whatever is
        // returned here has times, and TryWaitForActiveOrUpcomingCampaign relies on that.
        if (campaign->AreRequirementsSatisfied() && campaign->times && campaign->times->GetActiveTimeFrame(now)) {
            return campaign;
        }
    }
    return nullptr;
}

std::string Item::VideoBillboardBuildingComponent::ChooseLook() const {
    const VideoBillboardBuildingDescription* billboard = BillboardDescription();
    if (!billboard) {
        return "";
    }
    // The lock is tested before the campaigns, so a locked billboard keeps its locked look even
    // while a campaign runs.
    if (!IsUnlocked()) {
        return billboard->lockedPrefab;
    }
    return FindActiveCampaign(DescriptionDatabase::FindDescriptions<VideoCampaignDescription>())
               ? billboard->activePrefab
               : "";
}

Component* Item::VideoBillboardBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    auto* billboard = object->Add<VideoBillboardBuilding>();
    // Without this link IsActive stays false and RefreshBuilding returns early, so it must be set
    // before the behaviour starts.
    billboard->videoBillboardBuildingComponent = this;
    return billboard;
}

void VideoBillboardBuilding::OnStarted() {
    if (!LoadOnStart()) {
        return;
    }
    // The first look is set from the campaigns known so far, without waiting for the dynamic data.
    Refresh();
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        // A level-up sets the experience before the level, so the level's own change is what opens a locked billboard.
        player->ExpUpdated.Subscribe(this, &VideoBillboardBuilding::Refresh);
        player->LevelUpdated.Subscribe(this, &VideoBillboardBuilding::Refresh);
    }
    DynamicDataLoader* loader = DynamicDataLoader::Instance();
    // If the data is already there, the handler is called directly, as the event for that load has
    // passed.
    if (loader && loader->IsDataLoaded()) {
        OnDynamicDataLoaded();
    } else if (loader) {
        loader->DataLoadedEvent.Subscribe(this, &VideoBillboardBuilding::OnDynamicDataLoaded);
    }
}

void VideoBillboardBuilding::OnDynamicDataLoaded() {
    // The news document may have brought campaigns of its own.
    videoCampaignDescriptions.reset();
    // One load is enough, so the subscription is dropped here. Unsubscribing also covers the
    // direct call from OnStarted, where none was made.
    if (DynamicDataLoader* loader = DynamicDataLoader::Instance()) {
        loader->DataLoadedEvent.UnsubscribeAll(this);
    }
    // Does nothing while a campaign with a known end runs: the look and the wait then stay as they
    // are, and WaitUntil takes up the new list when that campaign ends.
    Refresh();
}

void VideoBillboardBuilding::OnDestroyed() {
    // The controller can be gone by the time the scene is torn down, so it is checked before the
    // player is asked for.
    if (MainController::Instance()) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->ExpUpdated.UnsubscribeAll(this);
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    if (DynamicDataLoader* loader = DynamicDataLoader::Instance()) {
        loader->DataLoadedEvent.UnsubscribeAll(this);
    }
}

const std::vector<Ptr<VideoCampaignDescription>>& VideoBillboardBuilding::Campaigns() {
    // The optional tells "not looked up yet" from "looked up and found none", so an empty result
    // is cached too. The returned reference holds only until OnDynamicDataLoaded resets the cache.
    if (!videoCampaignDescriptions) {
        videoCampaignDescriptions = DescriptionDatabase::FindDescriptions<VideoCampaignDescription>();
    }
    return *videoCampaignDescriptions;
}

void VideoBillboardBuilding::Refresh() {
    // Experience changes often. During a campaign with a known end there is nothing to update, and
    // going on would stop and restart the wait each time.
    if (hasActiveCampaign) {
        return;
    }
    RefreshBuilding();
    TryWaitForActiveOrUpcomingCampaign();
}

VideoCampaignDescription* VideoBillboardBuilding::GetActiveCampaign() {
    return Item::VideoBillboardBuildingComponent::FindActiveCampaign(Campaigns());
}

bool VideoBillboardBuilding::IsActive() {
    return videoBillboardBuildingComponent && videoBillboardBuildingComponent->IsUnlocked() && GetActiveCampaign();
}

std::optional<DateTime> VideoBillboardBuilding::GetUpcomingCampaignStartTime() {
    const DateTime now = NowUtc();
    std::optional<DateTime> earliest;
    for (VideoCampaignDescription* campaign : Campaigns()) {
        const std::optional<DateTime> start =
            campaign->times ? campaign->times->GetUpcomingStartDateTime(now) : std::nullopt;
        // With starts at 12:00 and 10:00, the first sets 12:00 and the second replaces it with
        // 10:00. Campaigns without times or without a further start are passed over.
        if (start && (!earliest || *start < *earliest)) {
            earliest = start;
        }
    }
    return earliest;
}

void VideoBillboardBuilding::RefreshBuilding() {
    Building* building = GetBuilding();
    if (!building || !videoBillboardBuildingComponent) {
        return;
    }
    const VideoBillboardBuildingDescription& billboard = *videoBillboardBuildingComponent->BillboardDescription();
    if (!videoBillboardBuildingComponent->IsUnlocked()) {
        building->SetBuildingPrefab(billboard.lockedPrefab);
        // Forgetting the preview here means that a new one is drawn when a campaign next shows.
        previewVideoDescription = nullptr;
        return;
    }
    VideoCampaignDescription* campaign = GetActiveCampaign();
    if (!campaign) {
        building->RefreshBuildingPrefab();
        previewVideoDescription = nullptr;
        return;
    }
    building->SetBuildingPrefab(billboard.activePrefab);
    // A preview from a campaign that has ended is no preview of this one.
    if (previewVideoDescription && std::ranges::count(campaign->videos, previewVideoDescription) == 0) {
        previewVideoDescription = nullptr;
    }
    // Draws only when no preview is left, so repeated refreshes during one campaign keep the same
    // video. An empty campaign has nothing to draw from and leaves the screen as it is.
    if (!previewVideoDescription && !campaign->videos.empty()) {
        // A stream of its own, so that the billboard takes no chance from the rest of the town.
        RandomStream chance(static_cast<std::uint64_t>(campaign->id) ^ static_cast<std::uint64_t>(NowUtc().Ticks()));
        previewVideoDescription = campaign->videos[chance.Range(0, static_cast<int>(campaign->videos.size()))];
    }
    // Looked up after the prefab is set, so that a screen belonging to the active look can be
    // found among the building's children.
    VideoBillboardScreen* screen = building->Object()->GetInChildren<VideoBillboardScreen>();
    if (screen && previewVideoDescription) {
        screen->SetImageDescription(previewVideoDescription->previewImage.Get());
    }
}

void VideoBillboardBuilding::TryWaitForActiveOrUpcomingCampaign() {
    hasActiveCampaign = false;
    // Ends any earlier wait, so that repeated refreshes don't pile up timers that would each redo
    // the look.
    StopAllTasks();
    if (IsActive()) {
        const std::optional<DateTime> end = GetActiveCampaign()->times->GetActiveEndDateTime(NowUtc());
        // Without a known end the flag stays false, so later experience or level changes can still
        // refresh the billboard.
        if (!end) {
            return;
        }
        // For a campaign open from 10:00 to 12:00 and a call at 11:00, the flag blocks Refresh and
        // the task sleeps until 12:00.
        hasActiveCampaign = true;
        StartTask(WaitUntil(*end));
        return;
    }
    // With no start to come either, no task runs, and only a player or data event refreshes the
    // billboard again.
    if (const std::optional<DateTime> start = GetUpcomingCampaignStartTime()) {
        StartTask(WaitUntil(*start));
    }
}

Task VideoBillboardBuilding::WaitUntil(DateTime time) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    // Calls RefreshBuilding and not Refresh, because hasActiveCampaign is still true when a
    // campaign ends and Refresh would return at once. The call after it clears the flag and plans
    // the next wait, which also moves past a start whose campaign fails its requirements.
    RefreshBuilding();
    TryWaitForActiveOrUpcomingCampaign();
}

bool VideoBillboardBuilding::ProcessClick() {
    // Until the dynamic data is loaded the tap is reported as not handled, and no quest is
    // notified.
    const DynamicDataLoader* loader = DynamicDataLoader::Instance();
    if (!loader || !loader->IsDataLoaded()) {
        return false;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    LootRewards rewards;
    if (QuestItem* quests = player ? player->GetQuestItem() : nullptr) {
        // The quests add what the tap has earned to the rewards, whether or not a campaign is
        // running.
        quests->NotifyTaskAction(QuestTaskAction::TapBillboard, NowUtc(), rewards);
    }
    if (!rewards.empty()) {
        if (ValidationManager* journal = ValidationManager::Instance()) {
            journal->TapPartnerBillboard(Loots::WriteLootsNode(rewards).Get());
        }
        // The player can't be null here: rewards are filled only through the player's own quests.
        player->AddPendingLootRewards(rewards);
        Rewardlet::CreateFromRewards(rewards, Object());
    }
    // IsActive also asks for the unlock, so a locked billboard opens the inactive menu even if a
    // campaign is running.
    if (VideoCampaignDescription* campaign = IsActive() ? GetActiveCampaign() : nullptr) {
        VideoBillboardMenu::TryCreate(campaign);
    } else {
        VideoBillboardInactiveMenu::Create();
    }
    return true;
}

void VideoBillboardScreen::DeclareFields(Fields& fields) {
    fields.Add("screenRenderer", screenRenderer);
    fields.Add("loadingTextureContainer", loadingTextureContainer);
}

void VideoBillboardScreen::OnCreated() {
    // Kept for Load. Without a renderer it stays null, and Load then sets no texture.
    screenMaterial = screenRenderer ? screenRenderer->OwnMaterial() : nullptr;
}

void VideoBillboardScreen::SetImageDescription(NewsImageDescription* image) {
    // Without an image or a download the screen keeps what it shows, and the loading container is
    // never turned on.
    if (Ptr<HttpCall> download = image ? image->LoadImage() : nullptr) {
        StartTask(Load(download));
    }
}

Task VideoBillboardScreen::Load(Ptr<HttpCall> download) {
    if (loadingTextureContainer) {
        loadingTextureContainer->SetActive(true);
    }
    if (screenRenderer) {
        screenRenderer->SetEnabled(false);
    }
    // The lambda holds its own Ptr to the download, which keeps the call alive while the task
    // waits.
    co_await Until([download] { return download->IsDone(); });
    // A failed download and a body that can't be decoded both end as an empty image, so one branch
    // below handles the two.
    std::optional<Image> image = download->Succeeded() ? Image::Decode(download->Body()) : std::nullopt;
    if (image && screenMaterial) {
        screenMaterial->SetTexture(Material::kMainTexture, Make<Texture>(std::move(*image)));
    } else {
        Log::Info("The billboard keeps its picture: {} gave none", download->Request().url);
    }
    if (loadingTextureContainer) {
        loadingTextureContainer->SetActive(false);
    }
    // Reached on success and on failure alike, so a failed download brings the earlier picture
    // back instead of leaving the screen hidden.
    if (screenRenderer) {
        screenRenderer->SetEnabled(true);
    }
}

void VideoCampaignManager::OnStarted() {
    auto* description =
        DescriptionDatabase::FindDescription<BuildingItemDescription>(ZarvoConstants::VIDEO_BILLBOARD_BUILDING_ID);
    const LayoutManager* layouts = LayoutManager::Instance();
    if (!description || !layouts) {
        return;
    }
    // The billboard is the town's, not the player's: it is put up anew at every start, and never saved.
    const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
    // The owner is the player whose town is on view, which need not be the local player, and it is
    // set before the building goes on the map.
    item->SetOwner(MainController::GetCurrentlyViewedPlayer());
    item->CreateBuildingOnMap(/*updatePathFinding=*/true, layouts->ActiveLayoutId());
}

void ToolTipOpenVideoBillboard::Open() {
    const BuildingManager* buildings = BuildingManager::Instance();
    Building* found = buildings ? buildings->GetBuildingWithComponent<VideoBillboardBuilding>() : nullptr;
    // With no billboard to travel to, the open event is fired at once and the camera stays put.
    if (!found) {
        FireOpenEvent();
        return;
    }
    // The callback runs once the camera has arrived, and the building may be gone by then, hence
    // the Ref and its check. The video id is copied so that the callback doesn't depend on this
    // tooltip.
    const Ref<Building> building = found;
    FocusCamera(building->Object()->Position(), CAMERA_FOCUS, [building, id = videoId] {
        if (!building) {
            return;
        }
        // The click comes before the lookup, since the menu it opens is the one searched for
        // below. If the inactive menu opened instead, no campaign menu is found and no arrow
        // appears.
        building->Object()->Send("OnClick");
        UIController* ui = UIController::Instance();
        MenuBase* top = ui ? ui->GetActiveMenu() : nullptr;
        VideoBillboardMenu* menu = top ? top->Object()->GetInChildren<VideoBillboardMenu>() : nullptr;
        // An id of 0 or less names no video: the menu opens without an arrow.
        if (id > 0 && menu) {
            menu->StartArrow(id, ARROW_SECONDS);
        }
    });
}

void RegisterVideoCampaigns() {
    // The same tag is mapped for the game data and for the dynamic data. Campaigns can thus appear
    // after the start, which is why OnDynamicDataLoaded drops the cached list.
    XmlToTypeMappings::AddMapping<VideoCampaignDescription>("videoCampaign");
    DynamicDataXmlToTypeMappings::AddMapping<VideoCampaignDescription>("videoCampaign");
    ItemComponentXmlToTypeMappings::AddMapping<VideoBillboardBuildingDescription>("videoBillboardBuilding");
    // VideoBillboardBuilding needs no entry here, as CreateGameObjectComponent adds it in code.
    RegisterComponent<VideoBillboardScreen>("VideoBillboardScreen");
    RegisterComponent<VideoCampaignManager>("VideoCampaignManager");
}
