#pragma once

#include <functional>
#include <string>

#include "engine/templates/Template.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/MenuElement.h"

/// Warns that a video is about to play on the video site, outside the game's own content.
class VideoBillboardWarningConfirmMenu : public ConfirmMenu {
public:
    static constexpr const char* MENU_PREFAB_NAME = "UI/VideoCampaigns/VideoBillboardWarningConfirmMenu";

    /// Calls back with the player's answer; null without an interface.
    static VideoBillboardWarningConfirmMenu* Create(std::function<void(bool confirmed)> answer);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Ref<SceneObject> youtubeWarningLabels;
};

/// Offers a video of the video site, for a tutorial script: play it, or go on without it.
class PlayYoutubeVideoMenu : public MenuElement {
public:
    /// Null when the template is missing.
    static PlayYoutubeVideoMenu* Create(const Template& menuTemplate, const std::string& videoId,
                                        const std::string& playTutorialStep, const std::string& skipTutorialStep);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

    void Show(const std::string& videoId, const std::string& playStep, const std::string& skipStep);
    void OnPlayClick();
    void OnNoClick();

private:
    void OnWarningAnswered(bool confirmed);
    void OnVideoFinished();
    void OnVideoStopped(float playedFraction);
    void Close();
    void Unsubscribe();

    std::string youtubeId;
    std::string playTutorialStep;
    std::string skipTutorialStep;
};

void RegisterVideoMenus();
