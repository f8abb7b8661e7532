/*
 * Shows a campaign's videos on a billboard, plays the one chosen and follows it with a menu of
 * links. VideoBillboardMenu fills its anchors with entries made from templates named in the data.
 * A click on an entry asks for confirmation, collects quest rewards and starts the player, whose
 * finished and stopped events both lead to PlayedVideoBillboardMenu. DynamicTexture fetches the
 * pictures in a task of its own, so the menus open without waiting for them. A template that lacks
 * the expected component is logged and passed over, and the rest still appear.
 */
#include "game/monetization/video/VideoBillboardMenus.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Picture.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/ScreenshotUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/monetization/video/VideoMenus.h"
#include "game/monetization/video/YoutubePlayerManager.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/social/news/NewsDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "sdk/device/Device.h"

namespace {

constexpr const char* kUIType = VideoCampaignDescription::ANALYTICS_UI_TYPE;

/// "uiInteraction" of the billboard, to be sent by the caller.
Ptr<ZarvoAnalyticsEvent> BillboardEvent(const std::string& uiName, const char* uiAction) {
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event->AddParam(AnalyticsEventParameter::UIName, uiName);
    event->AddParam(AnalyticsEventParameter::UIAction, uiAction);
    event->AddParam(AnalyticsEventParameter::UIType, kUIType);
    return event;
}

// Shared by the menus that destroy themselves in OnDisabled. It does nothing when the game is not
// playing or the controller is gone.
void DestroyThroughController(MenuElement& element) {
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        controller->DestroyMenu(element.GetMenuBase());
    }
}

}  // namespace

void DynamicTexture::DeclareFields(Fields& fields) {
    fields.Add("imageTexture", imageTexture);
    fields.Add("textureLoadingContainer", textureLoadingContainer);
}

void DynamicTexture::OnStarted() {
    // The description may be set before this runs, and Load may then already have switched the
    // widgets; resetting them here would hide the loading sign of a running download.
    if (imageDescription) {
        return;
    }
    MenuUtils::SetActive(textureLoadingContainer, false);
    MenuUtils::SetActive(imageTexture ? imageTexture->Object() : nullptr, true);
}

void DynamicTexture::SetImageDescription(NewsImageDescription* image) {
    imageDescription = image;
    if (Ptr<HttpCall> download = image ? image->LoadImage() : nullptr) {
        StartTask(Load(download));
    }
}

Task DynamicTexture::Load(Ptr<HttpCall> download) {
    MenuUtils::SetActive(textureLoadingContainer, true);
    MenuUtils::SetActive(imageTexture ? imageTexture->Object() : nullptr, false);
    // The lambda holds its own Ptr to the call, so the call stays alive for as long as it is
    // polled.
    co_await Until([download] { return download->IsDone(); });
    // A failed call and a body that can't be decoded both end as nullopt and are treated alike
    // below.
    std::optional<Image> image = download->Succeeded() ? Image::Decode(download->Body()) : std::nullopt;
    if (image && imageTexture) {
        // The size has to be read before UseNaturalSize replaces it, as it is the box the picture
        // must fit. A 200 by 100 widget given a 400 by 400 picture first takes the picture's size
        // and is then shrunk with 200 and 100 as its limits.
        const int width = static_cast<int>(imageTexture->Width());
        const int height = static_cast<int>(imageTexture->Height());
        imageTexture->SetTexture(Make<Texture>(std::move(*image)));
        imageTexture->UseNaturalSize();
        TextureUtils::ShrinkToFitTexture(imageTexture, width, height);
    } else if (!image) {
        Log::Info("A billboard picture did not come: {}", download->Request().url);
    }
    // Reached after a failure too, so the loading sign goes away and the widget comes back with
    // the texture it had.
    MenuUtils::SetActive(textureLoadingContainer, false);
    MenuUtils::SetActive(imageTexture ? imageTexture->Object() : nullptr, true);
}

bool VideoBillboardMenu::TryCreate(VideoCampaignDescription* campaign) {
    UIController* controller = UIController::Instance();
    // The template is checked before a menu is made, so a campaign that names an unknown one gives
    // false and a log line.
    if (!controller || !Template(campaign->menuPrefab).Source()) {
        Log::Warning("The campaign {} has no menu \"{}\"", campaign->id, campaign->menuPrefab);
        return false;
    }
    if (auto* menu = controller->CreateMenu<VideoBillboardMenu>(campaign->menuPrefab)) {
        menu->Show(campaign);
    }
    return true;
}

void VideoBillboardMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("videoAnchors", videoAnchors);
    fields.Add("avatarContainer", avatarContainer);
    fields.Add("avatarPrefab", avatarPrefab);
}

void VideoBillboardMenu::Show(VideoCampaignDescription* campaign) {
    if (titleLabel) {
        titleLabel->SetText(LocalizedText(campaign->title.Get()));
    }
    if (descriptionLabel) {
        descriptionLabel->SetText(LocalizedText(campaign->description.Get()));
    }
    // Emptied up front, because the loop below may leave an anchor without a video. Showing
    // another campaign in the same menu thus leaves no old entries behind.
    for (const Ref<SceneObject>& anchor : videoAnchors) {
        MenuUtils::Clear(anchor);
    }
    // The shorter list sets the limit. Five videos on three anchors show the first three; two
    // videos on three anchors leave the last one empty.
    const std::size_t count = std::min(campaign->videos.size(), videoAnchors.size());
    for (std::size_t i = 0; i < count; ++i) {
        VideoDescription* video = campaign->videos[i];
        // A video left out leaves its anchor empty: the next one does not move up, so video i
        // stays with anchor i.
        if (!video->AreRequirementsSatisfied() || !videoAnchors[i]) {
            continue;
        }
        SceneObject* made = MenuUtils::CreateFromTemplate(Template(video->videoPrefab), videoAnchors[i]);
        // Inactive objects are searched as well, so a template may keep its entry switched off.
        auto* entry = made ? made->GetInChildren<VideoBillboardEntry>(Inactive::Include) : nullptr;
        if (!entry) {
            Log::Warning("The video {} has no entry \"{}\"", video->id, video->videoPrefab);
            continue;
        }
        // The id is padded to two digits: 7 gives a name that starts with "07_", which sorts
        // before "12_".
        made->SetName(fmt::format("{:02}_{}", video->id, video->Name()));
        entry->SetVideoDescription(campaign, video);
    }
    // An actorId of 0 or below means a campaign without a portrait.
    if (campaign->actorId > 0) {
        Utils::AvatarUtils::SetAvatarPortrait(*this, avatarContainer, avatarPrefab, campaign->actorId,
                                              campaign->actorAnimation);
    }
    BillboardEvent(campaign->AnalyticsName(), "Entry Tap")->Send();
}

void VideoBillboardMenu::StartArrow(int videoId, float seconds) {
    StartTask(DisplayArrow(videoId, seconds));
}

// Looks for the entry by its video's id, not by its position, since anchors may be empty. If no
// entry matches, no arrow is made and one already up is left alone.
Task VideoBillboardMenu::DisplayArrow(int videoId, float seconds) {
    SceneObject* target = nullptr;
    for (const Ref<SceneObject>& anchor : videoAnchors) {
        const VideoBillboardEntry* entry = anchor ? anchor->GetInChildren<VideoBillboardEntry>() : nullptr;
        if (entry && entry->Video() && entry->Video()->id == videoId) {
            target = anchor;
        }
    }
    if (!target) {
        co_return;
    }
    // The arrow field can hold only one, so an earlier arrow is removed before it is overwritten
    // and lost.
    TryDestroyArrow();
    arrow = MenuUtils::CreateArrow(target);
    co_await Seconds(seconds);
    TryDestroyArrow();
}

// Clearing the field makes repeated calls harmless, which matters because a click, the end of the
// timer and the menu's destruction all come here.
void VideoBillboardMenu::TryDestroyArrow() {
    if (arrow) {
        Destroy(arrow);
    }
    arrow = nullptr;
}

void VideoBillboardMenu::OnDestroyed() {
    TryDestroyArrow();
}

void VideoBillboardEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("buttonLabel", buttonLabel);
    fields.Add("dynamicTexture", dynamicTexture);
    fields.Operation("OnClick", &VideoBillboardEntry::OnClick);
}

// Keeps the campaign and the video for the click and for the player's events, which arrive long
// after this call. Until it has run, OnClick does nothing.
void VideoBillboardEntry::SetVideoDescription(VideoCampaignDescription* campaign, VideoDescription* video) {
    videoCampaignDescription = campaign;
    videoDescription = video;
    if (nameLabel) {
        nameLabel->SetText(LocalizedText(video->title.Get()));
    }
    if (dynamicTexture) {
        dynamicTexture->SetImageDescription(video->previewImage.Get());
    }
    if (buttonLabel) {
        buttonLabel->SetText(LocalizedText(video->button.Get()));
    }
}

void VideoBillboardEntry::OnClick() {
    if (!videoDescription) {
        return;
    }
    if (auto* menu = Object()->GetInParents<VideoBillboardMenu>()) {
        menu->TryDestroyArrow();
    }
    // The answer comes later, when the entry may be gone, so the lambda captures a Ref and tests
    // it instead of relying on this.
    VideoBillboardWarningConfirmMenu::Create([self = Ref<VideoBillboardEntry>(this)](bool confirmed) {
        if (self) {
            self->OnConfirmMenuClosed(confirmed);
        }
    });
}

void VideoBillboardEntry::OnConfirmMenuClosed(bool confirmed) {
    YoutubePlayerManager* player = YoutubePlayerManager::instance();
    LocalPlayer* localPlayer = MainController::GetLocalPlayer();
    // Tested before the quest is told, so no reward is given when there is no player to start the
    // video with.
    if (!confirmed || !player || !localPlayer) {
        return;
    }
    LootRewards rewards;
    if (QuestItem* quests = localPlayer->GetQuestItem()) {
        // Passed in empty and filled by the quest, if at all; without a quest item it stays empty
        // and the reward steps are skipped.
        quests->NotifyTaskAction(QuestTaskAction::ViewBillboardVideo, NowUtc(), rewards,
                                 {videoCampaignDescription->id, videoDescription->id});
    }
    // Forgets the rewards of an earlier playback, which ClosePlayer would otherwise show again.
    questRewards.reset();
    if (!rewards.empty()) {
        // Earned by starting the video, whether or not it is watched to its end.
        if (ValidationManager* journal = ValidationManager::Instance()) {
            journal->ViewBillboardVideo(Loots::WriteLootsNode(rewards).Get());
        }
        // The player is credited here, at the start. The copy kept in questRewards serves
        // ClosePlayer, which shows it once the video is over.
        localPlayer->AddPendingLootRewards(rewards);
        questRewards = rewards;
    }
    // Subscribed before Create, so that an event fired while the player is being set up is not
    // missed. Both subscriptions last until ClosePlayer or the entry's destruction.
    player->YoutubeVideoFinishedEvent.Subscribe(this, &VideoBillboardEntry::OnVideoFinished);
    player->YoutubeVideoStoppedEvent.Subscribe(this, &VideoBillboardEntry::OnVideoStopped);
    player->Create(videoDescription->youtubeId, LocalizedText(videoDescription->title.Get()));
    const auto event = BillboardEvent(videoCampaignDescription->AnalyticsName(), "Watch START");
    event->AddParam(AnalyticsEventParameter::partnerVideoName, videoDescription->Name());
    event->Send();
}

void VideoBillboardEntry::OnVideoFinished() {
    const auto event = BillboardEvent(videoCampaignDescription->AnalyticsName(), "Watch FINISH");
    event->AddParam(AnalyticsEventParameter::partnerVideoName, videoDescription->Name());
    event->Send();
    ClosePlayer();
}

void VideoBillboardEntry::OnVideoStopped(float playedFraction) {
    const auto event = BillboardEvent(videoCampaignDescription->AnalyticsName(), "Exit Video Early");
    event->AddParam(AnalyticsEventParameter::partnerVideoName, videoDescription->Name());
    // The share not watched, in percent: a playedFraction of 0.25 gives (1 - 0.25) * 100 = 75.
    event->AddParam(AnalyticsEventParameter::progressRemainingPerc, (1 - playedFraction) * 100);
    // Only a fraction of exactly 0 counts as nothing played, and the video's page is then opened
    // in the browser instead. A stop at 0.01 just ends the playback.
    const bool inBrowser = playedFraction == 0;
    if (inBrowser) {
        Device::Current().OpenUrl(YoutubePlayerManager::WatchPageUrl(videoDescription->youtubeId));
    }
    event->AddParam(AnalyticsEventParameter::playVideoInBrowser, inBrowser ? "True" : "False");
    event->Send();
    ClosePlayer();
}

void VideoBillboardEntry::ClosePlayer() {
    // Comes first, so that a second event from the same playback can't open the menu again or
    // report it twice.
    Unsubscribe();
    PlayedVideoBillboardMenu::Create(videoCampaignDescription, videoDescription);
    // Created after the menu. The reset makes sure that the rewards of one playback are shown
    // once.
    if (questRewards) {
        Rewardlet::CreateFromRewards(*questRewards, Object());
        questRewards.reset();
    }
}

void VideoBillboardEntry::Unsubscribe() {
    if (YoutubePlayerManager* player = YoutubePlayerManager::instance()) {
        player->YoutubeVideoFinishedEvent.UnsubscribeAll(this);
        player->YoutubeVideoStoppedEvent.UnsubscribeAll(this);
    }
}

// The player can outlive the entry, so a callback left behind would reach a destroyed object.
void VideoBillboardEntry::OnDestroyed() {
    Unsubscribe();
}

PlayedVideoBillboardMenu* PlayedVideoBillboardMenu::Create(VideoCampaignDescription* campaign,
                                                           VideoDescription* video) {
    UIController* controller = UIController::Instance();
    auto* menu = controller ? controller->CreateMenu<PlayedVideoBillboardMenu>(MENU_PREFAB) : nullptr;
    if (menu) {
        menu->Show(campaign, video);
    }
    return menu;
}

void PlayedVideoBillboardMenu::DeclareFields(Fields& fields) {
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("postViewImage", postViewImage);
    fields.Add("linksGrid", linksGrid);
}

void PlayedVideoBillboardMenu::Show(VideoCampaignDescription* campaign, VideoDescription* video) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Has to be set before GetOrFill below, which puts the replacement into the description.
    Utils::LocalizationUtils::SetTempReplacementText("name", player ? player->GetFirstName().value_or("") : "");
    if (descriptionLabel) {
        descriptionLabel->SetText(Utils::LocalizationUtils::GetOrFill(LocalizedText(video->description.Get())));
    }
    if (postViewImage) {
        postViewImage->SetImageDescription(video->postViewImage.Get());
    }
    if (!linksGrid) {
        return;
    }
    MenuUtils::Clear(linksGrid->Object());
    // Unlike the billboard's anchors, the grid sets no limit, so each link whose template has a
    // button gets a place.
    for (std::size_t i = 0; i < video->links.size(); ++i) {
        VideoLinkDescription* link = video->links[i];
        SceneObject* made = MenuUtils::CreateFromTemplate(Template(link->prefab), linksGrid->Object());
        auto* entry = made ? made->GetInChildren<VideoLinkEntry>(Inactive::Include) : nullptr;
        if (!entry) {
            Log::Warning("The link {} of the video {} has no button \"{}\"", i, video->id, link->prefab);
            continue;
        }
        // Named after the position in the data, 0 becoming "00". A link passed over leaves a gap
        // in the numbers, so the others keep theirs.
        made->SetName(fmt::format("{:02}", i));
        entry->SetVideoLinkDescription(campaign, video, link);
    }
    // Done once after the loop, when all the links are in place, instead of after each one.
    linksGrid->Reposition();
}

// Disabling the menu ends it: it is destroyed and made anew by the next Create, not kept hidden
// for reuse.
void PlayedVideoBillboardMenu::OnDisabled() {
    DestroyThroughController(*this);
}

void VideoLinkEntry::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
    fields.Operation("OnClick", &VideoLinkEntry::OnClick);
}

void VideoLinkEntry::SetVideoLinkDescription(VideoCampaignDescription* campaign, VideoDescription* video,
                                             VideoLinkDescription* link) {
    videoCampaignDescription = campaign;
    videoDescription = video;
    videoLinkDescription = link;
    if (textLabel) {
        textLabel->SetText(LocalizedText(link->text.Get()));
    }
}

void VideoLinkEntry::OnClick() {
    // The campaign and the video are stored in the same call as the link, so this one test covers
    // an entry that was never set up.
    if (!videoLinkDescription) {
        return;
    }
    Device::Current().OpenUrl(videoLinkDescription->link);
    const auto event = BillboardEvent(videoCampaignDescription->Name(), "Tap Link");
    event->AddParam(AnalyticsEventParameter::partnerVideoName, videoDescription->Name());
    event->AddParam(AnalyticsEventParameter::partnerVideoLink, videoLinkDescription->link);
    event->Send();
}

// Null without a controller, so callers have to check the result before using it.
VideoBillboardInactiveMenu* VideoBillboardInactiveMenu::Create() {
    UIController* controller = UIController::Instance();
    return controller ? controller->CreateMenu<VideoBillboardInactiveMenu>(MENU_PREFAB) : nullptr;
}

void VideoBillboardInactiveMenu::OnDisabled() {
    DestroyThroughController(*this);
}

// Each component type defined above is registered under its own class name; a new one needs a line
// here as well.
void RegisterVideoBillboardMenus() {
    RegisterComponent<DynamicTexture>("DynamicTexture");
    RegisterComponent<VideoBillboardMenu>("VideoBillboardMenu");
    RegisterComponent<VideoBillboardEntry>("VideoBillboardEntry");
    RegisterComponent<PlayedVideoBillboardMenu>("PlayedVideoBillboardMenu");
    RegisterComponent<VideoLinkEntry>("VideoLinkEntry");
    RegisterComponent<VideoBillboardInactiveMenu>("VideoBillboardInactiveMenu");
}
