#include "game/ui/widgets/UIFollow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/components/Markers.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/widgets/WordsKeptClearByBadges.h"
#include "game/world/cameras/CameraUtils.h"

enum class PaintKind : std::uint8_t { None, Sprite, Label, Picture };

namespace {

/// How far outside the screen, as a share of it, a target still counts as in view.
constexpr float kMargin = 0.2f;

bool IsInView(Vec3 viewportPoint, const Camera& camera) {
    const auto isWithin = [](float share) { return share > -kMargin && share < 1 + kMargin; };
    // The interface's camera also sees what lies behind it, where the menus are.
    const bool isInFront = viewportPoint.z > -kMargin || camera.IsOrthographic();
    return isWithin(viewportPoint.x) && isWithin(viewportPoint.y) && isInFront;
}

/// What kind of widget it is of those that can put something on the screen, found once: a cast that fails compares
/// the names of the classes on its way, and every badge asks in every frame.
PaintKind KindOf(const Widget& widget) {
    if (dynamic_cast<const Sprite*>(&widget)) {
        return PaintKind::Sprite;
    }
    if (dynamic_cast<const Label*>(&widget)) {
        return PaintKind::Label;
    }
    return dynamic_cast<const Picture*>(&widget) ? PaintKind::Picture : PaintKind::None;
}

/// A widget that puts something on the screen: a picture, or a text.
bool Paints(const Widget& widget, PaintKind kind) {
    switch (kind) {
        case PaintKind::Sprite:
            return !static_cast<const Sprite&>(widget).SpriteName().empty();
        case PaintKind::Label:
            return !static_cast<const Label&>(widget).Text().empty();
        case PaintKind::Picture:
            return true;
        case PaintKind::None:
            break;
    }
    return false;
}

/// What a widget puts on the screen, in its interface's units: a text's letters, which may take less room than its
/// box, or the whole of anything else.
Rect DrawnRect(const Widget& widget, PaintKind kind) {
    if (kind == PaintKind::Label) {
        return TransformRect(widget.Object()->WorldMatrix(), static_cast<const Label&>(widget).PrintedRect());
    }
    return widget.WorldRect();
}

/// Whether it lies in something over the town that must be read whole.
bool IsInASpeech(const SceneObject& object) {
    return object.GetInParents<KeptClearByBadges>() != nullptr;
}

/// Where an object of the interface hangs, and what its widget is, for the badges: all of it follows from the tree and
/// the components alone.
struct Whereabouts {
    const Widget* widget = nullptr;
    PaintKind kind = PaintKind::None;
    bool isOverTheTown = false;
    /// Asked only over the town.
    bool isInASpeech = false;
};

/// The whereabouts of what the walks of the interface pass, kept while the tree and the components stay as they are,
/// as the walk passes the same objects in every frame.
struct KnownWhereabouts {
    std::uint64_t at = 0;
    std::unordered_map<const SceneObject*, Whereabouts> of;
};

const Whereabouts& WhereaboutsOf(const SceneObject& object, const Widget& widget) {
    KnownWhereabouts& known = PerRun<KnownWhereabouts>();
    if (known.at != SceneObject::SceneRevision()) {
        known.at = SceneObject::SceneRevision();
        known.of.clear();
    }
    auto [found, isNew] = known.of.try_emplace(&object);
    Whereabouts& whereabouts = found->second;
    if (isNew || whereabouts.widget != &widget) {
        whereabouts.widget = &widget;
        whereabouts.kind = KindOf(widget);
        whereabouts.isOverTheTown = Menus::IsOverTheTown(object);
        whereabouts.isInASpeech = whereabouts.isOverTheTown && IsInASpeech(object);
    }
    return whereabouts;
}

/// Something of an interface that a badge keeps clear of. Its place is asked for when it is needed, as a speech that
/// follows its actor moves after the walk.
struct Standing {
    const InterfaceRoot* root = nullptr;
    const Widget* widget = nullptr;
    PaintKind kind = PaintKind::None;
    std::optional<Rect> clip;
    /// A speech, which a badge steps aside from; the HUD and the menus hide it.
    bool isSpeech = false;
    /// Where it takes a tap, all its box counts, and elsewhere what it draws.
    bool takesTaps = false;

    Rect Where() const {
        const Rect rect = takesTaps ? widget->WorldRect() : DrawnRect(*widget, kind);
        return clip ? rect.Intersection(*clip) : rect;
    }
};

/// Where the HUD and the open menus of one interface stand, which every badge over its town asks for.
struct HudOfARoot {
    const InterfaceRoot* root = nullptr;
    std::vector<Rect> rects;
};

/// The last walk of the interface, and what of it a badge keeps clear of.
struct WalkedRects {
    std::shared_ptr<const DrawOrder> walked;
    std::vector<Standing> standings;
    /// Asked for once a walk, which each frame's layout ends: the HUD and the menus hold still through the late calls,
    /// where the badges are placed. A speech follows its actor, and its place is asked for each time.
    std::vector<HudOfARoot> huds;
};

/// Where the HUD, the open menus and the speeches stand on the screen: what they draw, and, but for the speeches,
/// what takes a tap. Kept for one walk of the interface, as every follower of the frame asks again.
const std::vector<Standing>& KeepClearRects() {
    WalkedRects& kept = PerRun<WalkedRects>();
    std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    if (order == kept.walked) {
        return kept.standings;
    }
    kept.walked = std::move(order);
    kept.standings.clear();
    kept.huds.clear();
    for (const DrawOrder::Entry& entry : kept.walked->Entries()) {
        if (!entry.widget || entry.isScrollBar || entry.alpha <= 0 || entry.panelAlpha <= 0) {
            continue;
        }
        // A speech's tap catcher lies over the whole town, and only what it draws is read.
        const Whereabouts& whereabouts = WhereaboutsOf(*entry.object, *entry.widget);
        const bool isSpeech = whereabouts.isInASpeech;
        // A text is looked up in the table only when it counts, as the lookup marks its layout stale.
        const bool counts =
            isSpeech ? Paints(*entry.widget, whereabouts.kind)
                     : !whereabouts.isOverTheTown && (entry.collider || Paints(*entry.widget, whereabouts.kind));
        if (counts) {
            kept.standings.push_back({entry.root, entry.widget, whereabouts.kind, entry.clip, isSpeech,
                                      !isSpeech && entry.collider != nullptr});
        }
    }
    return kept.standings;
}

/// Where the HUD's buttons and the open menus of that interface stand, but for the speeches.
const std::vector<Rect>& HudRects(const InterfaceRoot* root) {
    const std::vector<Standing>& standings = KeepClearRects();
    std::vector<HudOfARoot>& huds = PerRun<WalkedRects>().huds;
    const auto known = std::ranges::find(huds, root, &HudOfARoot::root);
    if (known != huds.end()) {
        return known->rects;
    }
    HudOfARoot& hud = huds.emplace_back(HudOfARoot{root, {}});
    for (const Standing& standing : standings) {
        if (!standing.isSpeech && standing.root == root) {
            hud.rects.push_back(standing.Where());
        }
    }
    return hud.rects;
}

/// A badge placed in this frame, and where it is drawn. Only compared, never followed, as it may go meanwhile.
struct PlacedBadge {
    const UIFollow* badge = nullptr;
    const InterfaceRoot* root = nullptr;
    Rect rect;
};

/// The badges placed so far in this frame.
struct PlacedBadges {
    std::int64_t frame = -1;
    std::vector<PlacedBadge> rects;
};

PlacedBadges& BadgesOfThisFrame() {
    PlacedBadges& badges = PerRun<PlacedBadges>();
    if (badges.frame != Frame::Number()) {
        badges.frame = Frame::Number();
        badges.rects.clear();
    }
    return badges;
}

void Forget(const UIFollow* badge) {
    std::erase_if(BadgesOfThisFrame().rects, [&](const PlacedBadge& placed) { return placed.badge == badge; });
}

/// The room left between a badge that steps aside and the one it makes way for.
constexpr float kGap = 4;

bool IsWithin(const Rect& rect, const Rect& outer) {
    return rect.x >= outer.x && rect.y >= outer.y && rect.Max().x <= outer.Max().x && rect.Max().y <= outer.Max().y;
}

bool IsClearOf(const Rect& spot, const std::vector<Rect>& others) {
    return std::ranges::none_of(others, [&](const Rect& other) { return other.Overlaps(spot); });
}

/// Where a badge may step to beside one of the others, a gap away.
enum class Sides { BesideOrAbove, AllRound };

/// The shortest move that takes the painted rect beside one of the others, to a spot that `isOpen` takes: left of it,
/// right of it, below it when all round, and above it; of equal moves the first. None when no spot is open.
template <class IsOpen>
std::optional<Vec2> NearestMoveBeside(const Rect& painted, const std::vector<Rect>& others, Sides sides,
                                      const IsOpen& isOpen) {
    std::optional<Vec2> nearest;
    for (const Rect& other : others) {
        std::vector<Vec2> moves = {{other.x - kGap - painted.Max().x, 0}, {other.Max().x + kGap - painted.x, 0}};
        if (sides == Sides::AllRound) {
            moves.emplace_back(0, other.y - kGap - painted.Max().y);
        }
        moves.emplace_back(0, other.Max().y + kGap - painted.y);
        for (const Vec2& move : moves) {
            Rect spot = painted;
            spot.x += move.x;
            spot.y += move.y;
            if ((!nearest || glm::length(move) < glm::length(*nearest)) && isOpen(spot)) {
                nearest = move;
            }
        }
    }
    return nearest;
}

}  // namespace

void UIFollow::DeclareFields(Fields& fields) {
    fields.Add("target", target);
    fields.Add("anchorPointName", anchorPointName);
    fields.Add("offset", offset);
    fields.Add("destroyWithTarget", destroyWithTarget);
    fields.Add("keepsClear", keepsClear);
    fields.Add("keepsInSight", keepsInSight);
}

void UIFollow::OnCreated() {
    localZ = Object()->LocalPosition().z;
    isSetUp = true;
}

void UIFollow::OnStarted() {
    if (targetInvalidated) {
        ForceRefresh();
    }
}

void UIFollow::OnLateFrame() {
    if (destroyWithTarget && !target) {
        Destroy(Object());
    } else {
        Place(/*force=*/false);
    }
}

void UIFollow::SetTarget(SceneObject* value) {
    if (value != target) {
        target = value;
        InvalidateTarget();
        ForceRefresh();
    }
}

void UIFollow::SetAnchorPointName(std::string_view name) {
    anchorPointName = name;
    InvalidateTarget();
}

void UIFollow::ForceRefresh() {
    if (isSetUp) {
        Place(/*force=*/true);
    }
}

void UIFollow::ResolveTarget() {
    gameCamera = Utils::CameraUtils::GetCameraForLayer(target->Layer());
    // The camera may not be there yet, or be switched off for a menu.
    targetInvalidated = !gameCamera;
    if (anchorPointName.empty()) {
        const AnchorPoint* marker = target->GetInChildren<AnchorPoint>();
        anchorPoint = marker ? marker->Object() : nullptr;
    } else {
        anchorPoint = Utils::SceneObjectUtils::FindChildWithName(target, anchorPointName);
    }
    hadAnchor = static_cast<bool>(anchorPoint);
}

void UIFollow::Place(bool force) {
    // An anchor goes with its model, and the next model brings its own.
    if (target && (targetInvalidated || (hadAnchor && !anchorPoint))) {
        ResolveTarget();
    }
    if (const SceneObject* followed = anchorPoint ? anchorPoint : target) {
        targetPosition = followed->Position();
    }
    if (!gameCamera) {
        return;
    }
    const Vec3 seen = gameCamera->WorldToViewport(targetPosition + offset);
    const bool isInView = IsInView(seen, *gameCamera);
    bool isClear = true;
    isBlank = false;
    if (force || isInView) {
        const Rect screen = InterfaceRoot::ScreenRect();
        aimedAt = screen.Min() + screen.Size() * Vec2(seen);
        MoveTo(aimedAt);
        // Over the town the HUD and the menus pass in front of it.
        if (keepsClear && OwnBuild().isOverTheTown) {
            isClear = KeepClear();
        }
    }
    if (!isInView || !keepsClear) {
        Forget(this);
    }
    const bool show = isInView && isClear;
    if (force || show != visible) {
        SetVisible(show);
    }
    if (show && (force || isInView)) {
        AimTail();
    }
    // A badge whose content is switched off takes no tap meant for what lies under it.
    if (BoxCollider* collider = OwnBuild().collider; collider && collider->IsEnabled() != (show && !isBlank)) {
        collider->SetEnabled(show && !isBlank);
    }
}

void UIFollow::MoveTo(Vec2 world) {
    const SceneObject* parent = Object()->Parent();
    const Vec3 local(Vec2(parent ? parent->ToLocal(Vec3(world, 0)) : Vec3(world, 0)), localZ);
    if (local != Object()->LocalPosition()) {
        Object()->SetLocalPosition(local);
    }
}

const UIFollow::Build& UIFollow::OwnBuild() {
    if (build.revision == SceneObject::SceneRevision()) {
        return build;
    }
    build.revision = SceneObject::SceneRevision();
    build.root = InterfaceRoot::Of(*Object());
    build.isOverTheTown = Menus::IsOverTheTown(*Object());
    build.collider = Object()->Get<BoxCollider>();
    build.widgets.clear();
    for (const Widget* widget : Object()->GetAllInChildren<Widget>()) {
        if (const PaintKind kind = KindOf(*widget); kind != PaintKind::None) {
            build.widgets.push_back({widget, kind});
        }
    }
    return build;
}

std::optional<Rect> UIFollow::PaintedRect() {
    std::optional<Rect> painted;
    for (const OwnWidget& own : OwnBuild().widgets) {
        if (Paints(*own.widget, own.kind)) {
            const Rect rect = DrawnRect(*own.widget, own.kind);
            painted = painted ? painted->Union(rect) : rect;
        }
    }
    return painted;
}

bool UIFollow::KeepClear() {
    Forget(this);
    std::optional<Rect> painted = PaintedRect();
    if (!painted || painted->IsEmpty()) {
        isBlank = true;
        return true;
    }
    // Slid back inside the screen, so that no edge cuts it while its target is at the edge.
    const Rect screen = InterfaceRoot::ScreenRect();
    Vec2 shift;
    if (painted->width <= screen.width) {
        shift.x = std::max(0.0f, screen.x - painted->x) - std::max(0.0f, painted->Max().x - screen.Max().x);
    }
    if (painted->height <= screen.height) {
        shift.y = std::max(0.0f, screen.y - painted->y) - std::max(0.0f, painted->Max().y - screen.Max().y);
    }
    if (shift.x != 0 || shift.y != 0) {
        MoveBy(shift, *painted);
    }
    const InterfaceRoot* root = OwnBuild().root;
    if (!StepAside(root, *painted)) {
        return false;
    }
    // Never on or under a button of the HUD, nor under an open menu.
    const std::vector<Rect>& hud = HudRects(root);
    const bool isClear = IsClearOf(*painted, hud) || (keepsInSight && SlideOutFromUnder(hud, *painted));
    if (isClear) {
        BadgesOfThisFrame().rects.push_back({this, root, *painted});
    }
    return isClear;
}

bool UIFollow::SlideOutFromUnder(const std::vector<Rect>& hud, Rect& painted) {
    const Rect screen = InterfaceRoot::ScreenRect();
    // Beside any of them, not only those it stands under: out from under one it may come under the next, as a row of
    // buttons below the counters.
    const std::optional<Vec2> nearest = NearestMoveBeside(painted, hud, Sides::AllRound, [&](const Rect& spot) {
        return IsWithin(spot, screen) && IsClearOf(spot, hud);
    });
    if (!nearest) {
        return false;
    }
    MoveBy(*nearest, painted);
    return true;
}

void UIFollow::MoveBy(Vec2 move, Rect& painted) {
    MoveTo(Vec2(Object()->Position()) + move);
    painted.x += move.x;
    painted.y += move.y;
}

bool UIFollow::StepAside(const InterfaceRoot* root, Rect& painted) {
    std::vector<Rect> speeches;
    for (const Standing& standing : KeepClearRects()) {
        if (standing.isSpeech && standing.root == root) {
            speeches.push_back(standing.Where());
        }
    }
    // Words painted in the town to be read whole, as a club's name on its board, are kept clear of as a speech is.
    if (gameCamera) {
        std::ranges::copy(WordsKeptClearByBadges::SeenBy(*gameCamera), std::back_inserter(speeches));
    }
    std::vector<Rect> taken = speeches;
    for (const PlacedBadge& placed : BadgesOfThisFrame().rects) {
        if (placed.root == root) {
            taken.push_back(placed.rect);
        }
    }
    if (IsClearOf(painted, taken)) {
        return true;
    }
    // Beside or above one of them: never below, where its own building or character stands.
    const Rect screen = InterfaceRoot::ScreenRect();
    const std::optional<Vec2> nearest = NearestMoveBeside(painted, taken, Sides::BesideOrAbove, [&](const Rect& spot) {
        return IsWithin(spot, screen) && IsClearOf(spot, taken);
    });
    if (!nearest) {
        // Crowded: a badge stays where it is, as it would never be seen again if it hid behind another that
        // moves with it; a speech goes in a few seconds.
        return IsClearOf(painted, speeches);
    }
    MoveBy(*nearest, painted);
    return true;
}

void UIFollow::AimTail() {
    if (!hasLookedForTail) {
        hasLookedForTail = true;
        tail = Utils::SceneObjectUtils::FindChildWithName(Object(), "Tail");
        if (tail) {
            tailHome = tail->LocalPosition();
        }
    }
    Widget* tailWidget = tail ? tail->Get<Widget>() : nullptr;
    const Widget* bubble = tail && tail->Parent() ? tail->Parent()->Get<Widget>() : nullptr;
    if (!tailWidget || !bubble) {
        return;
    }
    // Home first, so that what it is measured against does not move with it.
    tail->SetLocalPosition(tailHome);
    const Vec2 moved = Vec2(Object()->Position()) - aimedAt;
    const Rect foot = bubble->WorldRect();
    const Rect drawn = tailWidget->WorldRect();
    // Clear of the bubble's rounded corners.
    const float reach = std::max(0.0f, foot.width / 2 - drawn.width / 2 - drawn.height / 2);
    const float along = aimedAt.x - foot.Center().x;
    const bool points = std::abs(moved.y) < 0.5f && std::abs(along) <= reach;
    if (points && std::abs(moved.x) >= 0.5f) {
        const Vec3 at = tail->Position() + Vec3(aimedAt.x - drawn.Center().x, 0, 0);
        const SceneObject* parent = tail->Parent();
        tail->SetLocalPosition(Vec3(Vec2(parent->ToLocal(at)), tailHome.z));
    }
    if (tailWidget->IsEnabled() != (visible && points)) {
        tailWidget->SetEnabled(visible && points);
    }
}

void UIFollow::SetVisible(bool value) {
    visible = value;
    for (Widget* widget : Object()->GetAllInChildren<Widget>(Inactive::Include)) {
        widget->SetEnabled(visible);
    }
    // What it hides takes no tap: neither the badge, nor a button or a tap catcher that it holds.
    for (BoxCollider* collider : Object()->GetAllInChildren<BoxCollider>(Inactive::Include)) {
        collider->SetEnabled(visible);
    }
}
