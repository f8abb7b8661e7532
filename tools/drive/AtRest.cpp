#include "tools/drive/AtRest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/base/Clock.h"
#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"
#include "game/promotions/tent/menus/PrizeTentMenu.h"
#include "game/social/friends/FriendVisitMenu.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"
#include "sdk/video/VideoSitePlayer.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// The friend bar makes its entries one a frame and keeps the first ones hidden until enough are there: until it is
/// complete, what it offers is not what it will offer.
bool IsFriendBarFilling() {
    const FriendVisitMenu* bar = Menus::friendVisitMenu;
    return bar && bar->Object()->IsActiveInScene() && !bar->IsBarComplete();
}

/// Whether a tween's target is something that the screen's interface shows, or the camera that its badges follow.
bool IsOnTheScreen(const Managed& target) {
    const auto* component = As<Component>(&target);
    const SceneObject* object = component ? component->Object() : As<SceneObject>(&target);
    if (!object || !object->IsActiveInScene()) {
        return false;
    }
    const Camera* camera = Camera::Main();
    return InterfaceRoot::Of(*object) || (camera && camera->Object() == object);
}

/// Where the scene stood when it was last searched: a search finds the same again until an object has come, gone,
/// moved, been shown, hidden or renamed, or a component has come, gone, been enabled or disabled.
struct SearchedAt {
    std::uint64_t revision = 0;

    /// Whether the scene has changed since, and if so notes that it is searched now.
    bool IsPassed() {
        const std::uint64_t now = SceneObject::SceneRevision();
        return std::exchange(revision, now) != now;
    }
};

/// The components of a class on the active objects of the interface, which the wait for stillness asks for in every
/// frame.
template <class T>
const std::vector<T*>& OnTheScreen() {
    struct Found {
        SearchedAt at;
        std::vector<T*> all;
    };
    Found& found = PerRun<Found>();
    if (found.at.IsPassed()) {
        found.all.clear();
        for (const InterfaceRoot* root : InterfaceRoot::All()) {
            std::ranges::copy(root->Object()->GetAllInChildren<T>(), std::back_inserter(found.all));
        }
    }
    return found.all;
}

const std::vector<ClipPlayer*>& ClipPlayersOnTheScreen() {
    return OnTheScreen<ClipPlayer>();
}

/// A portrait that the server is asked for comes up a moment after its badge's empty frame.
bool IsAnyPortraitComing() {
    return std::ranges::any_of(OnTheScreen<UserBadge>(), [](UserBadge* badge) { return badge->IsAwaitingPortrait(); });
}

bool IsStill() {
    if (IsAnyPortraitComing()) {
        return false;
    }
    const std::vector<ClipPlayer*>& players = ClipPlayersOnTheScreen();
    // A tooltip that is read for a few seconds before it fades is at rest meanwhile; a prize that follows another a
    // moment later is not.
    constexpr float kSoonSeconds = 1;
    return !Tweens::IsAnyEnding(IsOnTheScreen, kSoonSeconds) &&
           std::ranges::none_of(players, [](const ClipPlayer* player) { return player->IsPlayingToAnEnd(); });
}

/// The screen's own fades count too, and so does a list still filling: the arrival in the world fades in from black,
/// and a picture taken before it is over shows every menu greyed. A film holds the input back for as long as it plays.
bool IsAtRest() {
    const UIController* interface = UIController::Instance();
    const ScreenFade* fade = ScreenFade::Instance();
    return !interface || ((!interface->IsInputBlockActive() || IsAFilmShowing()) &&
                          !interface->GetTopMenu([](const MenuBase& menu) { return menu.IsFadingIn(); }) &&
                          !(fade && Tweens::IsTweening(fade->Object())) && !IsFriendBarFilling());
}

bool IsOpening(std::string_view clip) {
    return clip.find("Opening") != std::string_view::npos;
}

/// Whether the screen holds a box that has an opening to play.
bool HasABoxToOpen() {
    return std::ranges::any_of(ClipPlayersOnTheScreen(), [](const ClipPlayer* player) {
        return std::ranges::any_of(player->ClipNames(), IsOpening);
    });
}

ClipPlayer* BoxOpening() {
    const std::vector<ClipPlayer*>& players = ClipPlayersOnTheScreen();
    const auto opening = std::ranges::find_if(players, [](const ClipPlayer* player) {
        return player->IsPlayingToAnEnd() && IsOpening(player->CurrentClipName());
    });
    return opening == players.end() ? nullptr : *opening;
}

}  // namespace

bool IsAFilmShowing() {
    struct Found {
        SearchedAt at;
        bool isShowing = false;
    };
    Found& found = PerRun<Found>();
    if (found.at.IsPassed()) {
        found.isShowing = !FindAllInScene<PretendVideoCard>().empty();
    }
    return found.isShowing;
}

void WaitUntilAtRest(Driver& game) {
    // A tap may start a menu from a task or the queue of game actions, a few frames after its release.
    constexpr double kFirstSeconds = 0.1;
    game.Wait(kFirstSeconds);
    // A menu that has just come up starts its components in the next frame.
    constexpr int kFramesAtRest = 2;
    const DateTime deadline = Clock::UtcNow().AddSeconds(Driver::kPatienceSeconds);
    for (int framesAtRest = 0; framesAtRest < kFramesAtRest && Clock::UtcNow() < deadline;) {
        game.Step();
        framesAtRest = IsAtRest() ? framesAtRest + 1 : 0;
    }
}

void WaitUntilStill(Driver& game) {
    WaitUntilAtRest(game);
    // A pop or a slide is over in a second; what moves for longer, as a bar that fills, is looked at as it stands.
    constexpr double kLongestSeconds = 2;
    const DateTime deadline = Clock::UtcNow().AddSeconds(kLongestSeconds);
    // What ends starts what comes after it a frame or two later, as the box of a served order once its card has flown
    // off: the screen is still once it has stayed so for a few frames, with nothing new coming in.
    constexpr int kFramesStill = 3;
    for (int framesStill = 0; framesStill < kFramesStill && Clock::UtcNow() < deadline;) {
        framesStill = IsStill() && IsAtRest() ? framesStill + 1 : 0;
        if (framesStill < kFramesStill) {
            game.Step();
        }
    }
    Tweens::ShowLoopsAtStart(IsOnTheScreen);
    // The prize tent turns its wheel of prizes by itself, for as long as it is open.
    if (PrizeTentMenu* tent = Menus::prizeTentMenu; tent && tent->Object()->IsActiveInScene()) {
        tent->ShowWheelAtRest();
    }
    // What shows at rest may itself change the tree, so the players are taken as they stand first.
    const std::vector<ClipPlayer*> players = ClipPlayersOnTheScreen();
    for (ClipPlayer* player : players) {
        if (player->IsPlayingForEver()) {
            player->ShowAtRest();
        }
    }
    // The order of what is drawn keeps the alphas and clips of its last walk.
    DrawOrder::Invalidate();
}

bool HoldTheBoxOpening(Driver& game) {
    // A box may open a few frames after the tap, from a task or once its menu has its rewards.
    constexpr double kSecondsToStart = 0.5;
    // Past the squash before the burst, and short of the eases that bring the prize almost to its rest.
    constexpr float kMomentOfTheOpening = 0.35f;
    if (!HasABoxToOpen()) {
        return false;
    }
    const DateTime deadline = Clock::UtcNow().AddSeconds(kSecondsToStart);
    while (!BoxOpening()) {
        if (Clock::UtcNow() >= deadline) {
            return false;
        }
        game.Step();
    }
    while (const ClipPlayer* opening = BoxOpening()) {
        if (opening->NormalizedTime() >= kMomentOfTheOpening) {
            return true;
        }
        game.Step();
    }
    return false;
}

bool IsInTown() {
    return Scenes::CurrentName() == GameConstants::MAIN_SCENE_NAME && MainController::IsPlaying() &&
           !LoadingOptimizer::Instance()->IsLoadingMainScene();
}
