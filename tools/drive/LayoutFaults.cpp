// What the layout of the screen gets wrong, as a player would see it: things on top of each other, a list with nothing
// to show, a text or a picture cut off, a prize that cannot be seen.

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Overlap.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/tooltips/ToolTipBase.h"
#include "tools/drive/Unfinished.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

using Entry = DrawOrder::Entry;

/// Nearly opaque, as a card or a box is.
constexpr float kOpaque = 0.95f;
/// A tappable thing this much of the screen is a layer behind a menu, not a thing to tap.
constexpr float kLayerShareOfScreen = 0.6f;
constexpr float kHiddenShare = 0.5f;
constexpr const char* kScreen = "the screen";

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.width * rect.height;
}

float PixelsPerUnit() {
    return InterfaceRoot::PixelsPerUnit();
}

Rect ToPixels(const Entry& entry, const Rect& world) {
    return Rect::FromMinMax(entry.root->WorldToScreen(Vec3(world.Min(), 0)),
                            entry.root->WorldToScreen(Vec3(world.Max(), 0)));
}

bool AreApart(const SceneObject& one, const SceneObject& other) {
    return !one.IsInside(&other) && !other.IsInside(&one);
}

/// What the widget paints, in its interface's units: a label's letters, or the whole of anything else.
Rect PaintedRect(const Entry& entry) {
    if (const auto* label = dynamic_cast<const Label*>(entry.widget)) {
        return TransformRect(entry.object->WorldMatrix(), label->PrintedRect());
    }
    return entry.widget->WorldRect();
}

bool IsPicture(const Entry& entry) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(entry.widget)) {
        return !sprite->SpriteName().empty() && Atlas::Has(sprite->SpriteName());
    }
    return dynamic_cast<const Picture*>(entry.widget) != nullptr;
}

bool IsText(const Entry& entry) {
    const auto* label = dynamic_cast<const Label*>(entry.widget);
    return label && !label->Text().empty();
}

bool IsShown(const Entry& entry) {
    return entry.widget && entry.alpha > 0 && entry.panelAlpha > 0 && !entry.isScrollBar;
}

/// What of it the screen shows, in pixels: inside its clip and the screen.
Rect ShownPixels(const Entry& entry) {
    Rect world = PaintedRect(entry).Intersection(InterfaceRoot::ScreenRect());
    if (entry.clip) {
        world = world.Intersection(*entry.clip);
    }
    return ToPixels(entry, world);
}

/// A glow or rays of light, which let what is behind them show through.
bool IsSeeThrough(const Entry& entry) {
    const auto* sprite = dynamic_cast<const Sprite*>(entry.widget);
    const std::string_view name = sprite ? std::string_view(sprite->SpriteName()) : std::string_view();
    return name.find("glow") != name.npos || name.find("ray") != name.npos;
}

/// The nearest object, the given one or one above it, that holds a component of the class, inactive or not, as
/// `GetInParents` finds it. Each object is asked once: the checks ask it of every pair of things on the screen.
template <class T>
class HolderWith {
public:
    const SceneObject* Of(const SceneObject& object) {
        if (const auto known = holders.find(&object); known != holders.end()) {
            return known->second;
        }
        const SceneObject* holder = object.Get<T>() ? &object : object.Parent() ? Of(*object.Parent()) : nullptr;
        holders.emplace(&object, holder);
        return holder;
    }

private:
    std::unordered_map<const SceneObject*, const SceneObject*> holders;
};

/// The walk of the interface, with what the checks ask of each of its entries worked out once for the whole screen:
/// they compare each entry with many others.
class Screen {
public:
    Screen() : order(DrawOrder::Current()) {
        const std::vector<Entry>& entries = order->Entries();
        facts.resize(entries.size());
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const Entry& entry = entries[index];
            if (!entry.isScrollBar) {
                indices.try_emplace(entry.object, index);
            }
            Facts& fact = facts[index];
            fact.menu = menus.Of(*entry.object);
            fact.isShown = IsShown(entry);
            fact.isPicture = entry.widget && IsPicture(entry);
            fact.isText = entry.widget && IsText(entry);
            fact.isOpaquePicture = fact.isShown && fact.isPicture && !IsSeeThrough(entry) && entry.alpha >= kOpaque &&
                                   entry.panelAlpha >= kOpaque;
            if (fact.isOpaquePicture) {
                opaquePictures.push_back(index);
            }
        }
    }

    const std::vector<Entry>& Entries() const { return order->Entries(); }

    std::optional<std::size_t> IndexOf(const SceneObject* object) const {
        const auto found = indices.find(object);
        return found == indices.end() ? std::nullopt : std::optional(found->second);
    }

    bool IsShownAt(std::size_t index) const { return facts[index].isShown; }
    bool IsPictureAt(std::size_t index) const { return facts[index].isPicture; }
    bool IsTextAt(std::size_t index) const { return facts[index].isText; }
    bool IsOpaquePictureAt(std::size_t index) const { return facts[index].isOpaquePicture; }
    /// The opaque pictures' entries, back to front.
    const std::vector<std::size_t>& OpaquePictures() const { return opaquePictures; }
    /// The object of the menu that holds the entry's, if any.
    const SceneObject* MenuAt(std::size_t index) const { return facts[index].menu; }
    const SceneObject* MenuAround(const SceneObject& object) const { return menus.Of(object); }
    bool IsTooltip(const SceneObject& object) const { return tooltips.Of(object) != nullptr; }
    bool IsOnTheHud(const SceneObject& object) const { return huds.Of(object) != nullptr; }

    const Rect& ShownPixelsAt(std::size_t index) const {
        std::optional<Rect>& shown = facts[index].shownPixels;
        if (!shown) {
            shown = ShownPixels(Entries()[index]);
        }
        return *shown;
    }

    const Rect& CoveredPixelsAt(std::size_t index) const;

    /// Whether the entry's object, or what holds it inside its menu, is named for a reward or a prize, and is not one
    /// of the town's bubbles.
    bool IsRewardPictureAt(std::size_t index) const;

    /// The texts on the screen, as `Pointers::Texts` reports them.
    const std::vector<Pointers::Sighting>& Texts() const {
        if (!texts) {
            texts = Pointers::Texts();
        }
        return *texts;
    }

    /// Whether a number alone shows on the object's label.
    bool ShowsANumber(const SceneObject* object) const;

    /// Whether an opaque picture drawn between the two, not under the one behind, covers that part of the screen.
    bool IsHiddenBetween(std::size_t behind, std::size_t front, const Rect& pixels) const {
        const SceneObject& back = *Entries()[behind].object;
        for (auto at = std::ranges::upper_bound(opaquePictures, behind); at != opaquePictures.end() && *at < front;
             ++at) {
            if (ShownPixelsAt(*at).Intersection(pixels) == pixels && AreApart(back, *Entries()[*at].object)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Facts {
        const SceneObject* menu = nullptr;
        bool isShown = false;
        bool isPicture = false;
        bool isText = false;
        bool isOpaquePicture = false;
        std::optional<Rect> shownPixels;
        std::optional<Rect> coveredPixels;
        std::optional<bool> isReward;
    };

    std::shared_ptr<const DrawOrder> order;
    std::unordered_map<const SceneObject*, std::size_t> indices;
    mutable std::vector<Facts> facts;
    std::vector<std::size_t> opaquePictures;
    mutable HolderWith<MenuBase> menus;
    mutable HolderWith<ToolTipBase> tooltips;
    mutable HolderWith<HudGameObjectGroups> huds;
    mutable std::optional<std::vector<Pointers::Sighting>> texts;
    mutable std::unordered_map<const SceneObject*, bool> numbers;
};

/// The bubbles over the town's buildings and the rewards that fly from them, which follow the camera, and which
/// anything may pass in front of: what the town's own panels hold.
bool IsTownBubble(const SceneObject& object) {
    return Menus::IsOverTheTown(object);
}

/// A banner that slides down over everything for a moment, and away again by itself, as an achievement's does: it is
/// a message in front of the screen rather than a part of its layout.
bool IsPassingBanner(const SceneObject& object) {
    constexpr std::string_view kBanners = "SlidingNotificationContainer";
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->Tag() == kBanners) {
            return true;
        }
    }
    return false;
}

struct Thing {
    const SceneObject* object;
    std::size_t index;
    Rect pixels;
    bool isText = false;
    /// A tappable thing that draws nothing of its own, such as a cell's whole face: a text on it is its caption, and a
    /// button in front of it one of its parts.
    bool isBare = false;
};

bool IsBare(const Screen& screen, std::size_t index) {
    return !screen.IsPictureAt(index) && !screen.IsTextAt(index);
}

bool IsLayerOrList(const Pointers::Sighting& sighting) {
    const Rect whole = InterfaceRoot::ScreenRect();
    const float screenPixels = Area(whole) * PixelsPerUnit() * PixelsPerUnit();
    return sighting.object->Get<ScrollView>() || Area(sighting.pixels) >= kLayerShareOfScreen * screenPixels;
}

/// A button of the HUD that an open menu keeps from being pressed: it is still there to see, and what a menu puts on it
/// looks as if it were its own. A tap target that a label does not report has no text.
bool IsHudButtonUnderAMenu(const Screen& screen, const Pointers::Sighting& sighting, std::size_t index) {
    return sighting.text.empty() && !sighting.isTappable && !screen.MenuAround(*sighting.object) &&
           screen.IsShownAt(index);
}

/// The tappable things and the texts, each with where it is drawn, but for the town's bubbles.
std::vector<Thing> TappablesAndTexts(const Screen& screen) {
    std::vector<Thing> things;
    for (const Pointers::Sighting& sighting : Pointers::Survey()) {
        const std::optional<std::size_t> index = screen.IndexOf(sighting.object);
        const bool isButton = sighting.isTappable || (index && IsHudButtonUnderAMenu(screen, sighting, *index));
        const bool counts = !IsTownBubble(*sighting.object) && !IsPassingBanner(*sighting.object) &&
                            (!sighting.text.empty() || (isButton && !IsLayerOrList(sighting)));
        if (counts && index) {
            things.push_back({sighting.object, *index, sighting.pixels, !sighting.text.empty(),
                              sighting.text.empty() && IsBare(screen, *index)});
        }
    }
    return things;
}

void FindOverlaps(const Screen& screen, std::vector<Unfinished>& found) {
    const float least = kLeastOverlap * PixelsPerUnit();
    const std::vector<Thing> things = TappablesAndTexts(screen);
    for (std::size_t one = 0; one < things.size(); ++one) {
        for (std::size_t two = one + 1; two < things.size(); ++two) {
            const Thing* behind = &things[one];
            const Thing* front = &things[two];
            if (!OverlapsBy(behind->pixels, front->pixels, least)) {
                continue;
            }
            if (behind->index > front->index) {
                std::swap(behind, front);
            }
            // A face that draws nothing takes the taps that miss what lies on it, as a cell's does round its info
            // button; a text may be its caption either way round.
            const bool isOnFace = (behind->isBare && !front->isBare) || (behind->isText && front->isBare);
            // A menu opened over another covers it, as it should; over the HUD, it must keep clear.
            const SceneObject* backMenu = screen.MenuAt(behind->index);
            const SceneObject* frontMenu = screen.MenuAt(front->index);
            const bool isMenuOverMenu = backMenu && frontMenu && backMenu != frontMenu;
            if (behind->object == front->object || isOnFace || isMenuOverMenu ||
                !AreApart(*behind->object, *front->object)) {
                continue;
            }
            const Rect both = behind->pixels.Intersection(front->pixels);
            if (!screen.IsHiddenBetween(behind->index, front->index, both)) {
                found.push_back({Unfinished::Kind::Overlap, behind->object->Path(), "", front->object->Path()});
            }
        }
    }
}

bool HasContent(const Screen& screen, const SceneObject& view) {
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (screen.IsShownAt(index) && (screen.IsPictureAt(index) || screen.IsTextAt(index)) && entry.object != &view &&
            entry.object->IsInside(&view) && !screen.ShownPixelsAt(index).IsEmpty()) {
            return true;
        }
    }
    return false;
}

bool SaysWhy(const Screen& screen, const Rect& window) {
    return std::ranges::any_of(screen.Texts(),
                               [&](const Pointers::Sighting& text) { return window.Contains(text.pixels.Center()); });
}

void FindEmptyLists(const Screen& screen, std::vector<Unfinished>& found) {
    for (const Entry& entry : screen.Entries()) {
        if (!entry.scrollView || entry.isScrollBar || !entry.clip || entry.panelAlpha <= 0) {
            continue;
        }
        const Rect window = ToPixels(entry, entry.clip->Intersection(InterfaceRoot::ScreenRect()));
        if (Area(window) > 0 && !HasContent(screen, *entry.object) && !SaysWhy(screen, window)) {
            const SceneObject* holder = entry.object->Parent();
            found.push_back(
                {Unfinished::Kind::EmptyPanel, entry.object->Path(), "", holder ? holder->Path() : std::string()});
        }
    }
}

const ScrollView* ListAround(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetInParents<ScrollView>() : nullptr;
}

const SceneObject* ClippingPanel(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (const Panel* panel = above->Get<Panel>(); panel && panel->Clips()) {
            return above;
        }
    }
    return nullptr;
}

/// Where a list's window may cut what is in it: where the list goes on, the side it has been scrolled from, and both
/// sides of a carousel, which rests with a page in its middle and the next ones running under its edges however few
/// they are. `lowSide` is the bottom or the left.
bool MayCut(const ScrollView& view, bool lowSide, bool vertical) {
    if (view.Object()->GetInChildren<CenterOnChild>()) {
        return true;
    }
    const bool overflows = vertical ? view.OverflowsVertically() : view.OverflowsHorizontally();
    if (!overflows) {
        return false;
    }
    const float start = vertical ? view.ContentFraction().y : view.ContentFraction().x;
    // A list that starts in its middle goes on both ways.
    const bool isStartSide = lowSide ? start < 0.25f : start > 0.75f;
    return !isStartSide || !view.IsAtStart();
}

bool IsInCarousel(const SceneObject& object) {
    const ScrollView* list = ListAround(object);
    return list && list->Object()->GetInChildren<CenterOnChild>();
}

void FindCuts(const Screen& screen, std::vector<Unfinished>& found) {
    const float least = kLeastCut * PixelsPerUnit();
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (!screen.IsShownAt(index) || !(screen.IsPictureAt(index) || screen.IsTextAt(index)) ||
            IsTownBubble(*entry.object) || IsPassingBanner(*entry.object)) {
            continue;
        }
        const Rect whole = PaintedRect(entry);
        const Rect inClip = entry.clip ? whole.Intersection(*entry.clip) : whole;
        const Rect onScreen = whole.Intersection(InterfaceRoot::ScreenRect());
        if (inClip.IsEmpty() || onScreen.IsEmpty()) {
            continue;
        }
        // In interface units, where up is up.
        const float top = whole.Max().y - inClip.Max().y;
        const float bottom = inClip.Min().y - whole.Min().y;
        const float left = inClip.Min().x - whole.Min().x;
        const float right = whole.Max().x - inClip.Max().x;
        if (std::max({top, bottom, left, right}) * PixelsPerUnit() >= least) {
            const ScrollView* list = ListAround(*entry.object);
            const bool isListed = list && ClippingPanel(*entry.object) == list->Object();
            const auto isCutRightly = [&](float cut, bool lowSide, bool vertical) {
                return cut * PixelsPerUnit() < least || MayCut(*list, lowSide, vertical);
            };
            const bool allowed = isListed && isCutRightly(top, false, true) && isCutRightly(bottom, true, true) &&
                                 isCutRightly(left, true, false) && isCutRightly(right, false, false);
            if (!allowed) {
                const SceneObject* panel = ClippingPanel(*entry.object);
                found.push_back({Unfinished::Kind::CutByEdge, entry.object->Path(), "",
                                 panel ? panel->Path() : std::string(kScreen)});
            }
        } else if (screen.IsTextAt(index) && !IsInCarousel(*entry.object) &&
                   (Area(whole) - Area(onScreen)) * PixelsPerUnit() * PixelsPerUnit() >= least * least) {
            // Only a text counts at the screen's edge: a picture there may run off it on purpose, and so may the
            // pages of a carousel as wide as the screen, as they run under its own edges.
            found.push_back({Unfinished::Kind::CutByEdge, entry.object->Path(), "", kScreen});
        }
    }
}

/// A text or a picture of the HUD that a menu's window covers in part: a button half under a window, its caption cut
/// by the window's edge, looks broken. Wholly under a window, or under the shade round it, the HUD is merely out of
/// sight.
void FindHudCutByMenus(const Screen& screen, std::vector<Unfinished>& found) {
    const float least = kLeastCut * PixelsPerUnit();
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& hud = entries[index];
        if (!screen.IsShownAt(index) || !(screen.IsPictureAt(index) || screen.IsTextAt(index)) ||
            !screen.IsOnTheHud(*hud.object)) {
            continue;
        }
        const Rect shown = screen.ShownPixelsAt(index);
        const Entry* cut = nullptr;
        bool isHidden = Area(shown) <= 0;
        const std::vector<std::size_t>& covers = screen.OpaquePictures();
        for (auto over = std::ranges::upper_bound(covers, index); over != covers.end() && !isHidden; ++over) {
            const Entry& cover = entries[*over];
            if (!screen.MenuAt(*over) || screen.IsTooltip(*cover.object)) {
                continue;
            }
            const Rect both = screen.ShownPixelsAt(*over).Intersection(shown);
            isHidden = both == shown;
            if (!cut && OverlapsBy(both, shown, least)) {
                cut = &cover;
            }
        }
        if (cut && !isHidden) {
            found.push_back({Unfinished::Kind::CutByEdge, hud.object->Path(), "", cut->object->Path()});
        }
    }
}

/// Named for a reward or a prize, itself or what holds it inside its menu, and not one of the town's bubbles.
bool IsRewardPicture(const SceneObject& object) {
    if (IsTownBubble(object)) {
        return false;
    }
    for (const SceneObject* at = &object; at && !at->Get<MenuBase>(); at = at->Parent()) {
        const std::string_view name = at->Name();
        if (name.find("Reward") != name.npos || name.find("Prize") != name.npos) {
            return true;
        }
    }
    return false;
}

bool Screen::IsRewardPictureAt(std::size_t index) const {
    std::optional<bool>& isReward = facts[index].isReward;
    if (!isReward) {
        isReward = IsRewardPicture(*Entries()[index].object);
    }
    return *isReward;
}

/// Whether the reward stands behind its menu's plane and farther from the viewer than what covers it, as a prize on a
/// ring that turns round its box does while it passes behind: it comes round again. A flat menu keeps its pictures on
/// its plane, and only figures stand out of it, towards the viewer.
bool PassesBehind(const Screen& screen, const SceneObject& reward, const SceneObject& cover) {
    constexpr float kLeastDepth = 1;
    const SceneObject* menu = screen.MenuAround(reward);
    const float plane = menu ? menu->Position().z : 0;
    const float depth = reward.Position().z;
    return depth > plane + kLeastDepth && depth > cover.Position().z + kLeastDepth;
}

void FindHiddenRewards(const Screen& screen, std::vector<Unfinished>& found) {
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& reward = entries[index];
        if (!screen.IsShownAt(index) || !screen.IsPictureAt(index) || !screen.IsRewardPictureAt(index)) {
            continue;
        }
        const Rect shown = screen.ShownPixelsAt(index);
        const std::vector<std::size_t>& covers = screen.OpaquePictures();
        for (auto over = std::ranges::upper_bound(covers, index); over != covers.end() && Area(shown) > 0; ++over) {
            const Entry& cover = entries[*over];
            // Another menu in front hides the whole of this one, which is no fault of the reward's.
            if (screen.MenuAt(*over) == screen.MenuAt(index) &&
                Area(screen.ShownPixelsAt(*over).Intersection(shown)) >= kHiddenShare * Area(shown) &&
                AreApart(*reward.object, *cover.object) && !screen.IsRewardPictureAt(*over) &&
                !PassesBehind(screen, *reward.object, *cover.object)) {
                found.push_back({Unfinished::Kind::HiddenReward, reward.object->Path(), "", cover.object->Path()});
                break;
            }
        }
    }
}

/// A text covers this much of its letters' box with a picture before it reads as written on it: a count's box is as
/// high as its line, and a digit on a bow's edge covers a quarter of it.
constexpr float kWrittenOnShare = 0.2f;

/// A thing drawn as an emoji, as a box, a coin or a prize is, rather than a bar or a card of the kit.
bool IsEmojiPicture(const Entry& entry) {
    const auto* sprite = dynamic_cast<const Sprite*>(entry.widget);
    return sprite && IsEmoji(sprite->SpriteName());
}

/// Whether a picture of the text's own, drawn between the other picture and the text, lies over the whole of what the
/// text shares with the other: a shade that greys a locked good with its level on it, however see-through.
bool IsOnItsOwnOverlay(const Screen& screen, std::size_t other, std::size_t text, const SceneObject& holder,
                       const Rect& written) {
    for (std::size_t index = other + 1; index < text; ++index) {
        if (screen.IsShownAt(index) && screen.IsPictureAt(index) && screen.Entries()[index].object->IsInside(&holder) &&
            screen.ShownPixelsAt(index).Intersection(written) == written) {
            return true;
        }
    }
    return false;
}

/// A picture turned by more than about half a degree off a right angle is judged as it stands unturned.
constexpr float kTurnedShare = 0.01f;

/// What a picture covers, in pixels: a turned one, as the daily wheel is wherever it stopped, by its own rect unturned
/// about its centre, since the box round the turned rect reaches past anything drawn in it.
Rect CoveredPixels(const Entry& entry) {
    const Mat4& world = entry.object->WorldMatrix();
    const Vec2 across(world[0]);
    const Vec2 down(world[1]);
    const float length = glm::length(across);
    if (std::min(std::abs(across.x), std::abs(across.y)) <= kTurnedShare * length) {
        return ShownPixels(entry);
    }
    const Vec2 size = entry.widget->LocalRect().Size() * Vec2(length, glm::length(down));
    const Vec2 centre = entry.widget->WorldRect().Center();
    Rect unturned =
        Rect::FromMinMax(centre - size / 2.0f, centre + size / 2.0f).Intersection(InterfaceRoot::ScreenRect());
    if (entry.clip) {
        unturned = unturned.Intersection(*entry.clip);
    }
    return ToPixels(entry, unturned);
}

const Rect& Screen::CoveredPixelsAt(std::size_t index) const {
    std::optional<Rect>& covered = facts[index].coveredPixels;
    if (!covered) {
        covered = CoveredPixels(Entries()[index]);
    }
    return *covered;
}

/// A bar, a banner or a card this many times the size of a text's letters, and round the whole of them, is a ground
/// to write on.
constexpr float kGroundToLetters = 4;

/// Where what holds the text is drawn: the text and everything beside it in its holder, in pixels.
Rect HolderPixels(const Screen& screen, const SceneObject& holder) {
    Rect whole;
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (screen.IsShownAt(index) && entries[index].object->IsInside(&holder)) {
            const Rect& pixels = screen.ShownPixelsAt(index);
            whole = whole.IsEmpty()
                        ? pixels
                        : Rect::FromMinMax(glm::min(whole.Min(), pixels.Min()), glm::max(whole.Max(), pixels.Max()));
        }
    }
    return whole;
}

/// Whether a picture fills the first of what holds the text that holds the picture too, as an entry's card lies under
/// the whole of the entry and so under the name on it, though a badge on the entry's corner reaches past the card. A
/// thing drawn as an emoji is no ground, whatever it fills.
bool FillsWhatHoldsBoth(const Entry& picture, const SceneObject& text) {
    if (IsEmojiPicture(picture)) {
        return false;
    }
    const SceneObject* both = text.Parent();
    while (both && !picture.object->IsInside(both)) {
        both = both->Parent();
    }
    const Widget* whole = both ? both->Get<Widget>() : nullptr;
    if (!whole || whole == picture.widget) {
        return false;
    }
    // Within a hundredth of a unit, as a picture anchored to fill its holder is.
    constexpr float kSlack = 0.01f;
    const Rect room = whole->WorldRect();
    const Rect painted = picture.widget->WorldRect();
    return Area(room) > 0 && glm::all(glm::lessThanEqual(painted.Min(), room.Min() + kSlack)) &&
           glm::all(glm::greaterThanEqual(painted.Max(), room.Max() - kSlack));
}

/// A text of a menu, or of the HUD, written on a picture of the same that is not its own: the prize's count on the
/// bow of the box that it rose from. A picture in what holds the text is its own, as is one that holds it, and so is
/// a picture behind the whole of its holder, one that fills what holds both, or a bar or a card far larger than the
/// text and round it, which is the ground it stands on.
void FindTextsOnOtherPictures(const Screen& screen, std::vector<Unfinished>& found) {
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& text = entries[index];
        const SceneObject* holder = text.object->Parent();
        if (!screen.IsShownAt(index) || !screen.IsTextAt(index) || !holder || IsTownBubble(*text.object) ||
            IsPassingBanner(*text.object) || screen.IsTooltip(*text.object)) {
            continue;
        }
        const Rect letters = screen.ShownPixelsAt(index);
        if (Area(letters) <= 0) {
            continue;
        }
        const SceneObject* menu = screen.MenuAt(index);
        std::optional<Rect> holderPixels;
        for (const std::size_t under : screen.OpaquePictures()) {
            if (under >= index) {
                break;
            }
            const Entry& picture = entries[under];
            if (screen.MenuAt(under) != menu ||
                Area(screen.CoveredPixelsAt(under).Intersection(letters)) < kWrittenOnShare * Area(letters) ||
                picture.object->IsInside(holder) || text.object->IsInside(picture.object)) {
                continue;
            }
            if (!holderPixels) {
                holderPixels = HolderPixels(screen, *holder);
            }
            // A text wholly on a bar or a card far larger than its letters is written on it, as a page's name on its
            // menu's title bar is, where on a thing drawn as an emoji, a box or a coin, it is not; and its own picture
            // in front of the other may hide the other where the text is, as a star on a bar does.
            const Rect pixels = screen.CoveredPixelsAt(under);
            const Rect written = pixels.Intersection(letters);
            const bool isGround =
                pixels.Intersection(*holderPixels) == *holderPixels || FillsWhatHoldsBoth(picture, *text.object) ||
                (written == letters && !IsEmojiPicture(picture) && Area(pixels) >= kGroundToLetters * Area(letters));
            if (!isGround && !screen.IsHiddenBetween(under, index, written) &&
                !IsOnItsOwnOverlay(screen, under, index, *holder, written)) {
                found.push_back({Unfinished::Kind::OnOtherPicture, text.object->Path(),
                                 dynamic_cast<const Label*>(text.widget)->VisibleText(), picture.object->Path()});
                break;
            }
        }
    }
}

bool Screen::ShowsANumber(const SceneObject* object) const {
    const Label* label = object ? object->Get<Label>() : nullptr;
    if (!label || !object->IsActiveInScene()) {
        return false;
    }
    const auto [known, isNew] = numbers.try_emplace(object, false);
    if (isNew) {
        known->second = IsLoneNumber(label->VisibleText());
    }
    return known->second;
}

/// A badge's number, which shows only while there is something to tell, as a button's news.
bool IsInABadge(const SceneObject& object, const SceneObject& entry) {
    for (const SceneObject* at = &object; at && at != &entry; at = at->Parent()) {
        if (std::string_view(at->Name()).find("Badge") != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

/// Where the label lies in the entry that holds it: the names between them.
std::string PathWithin(const SceneObject& entry, const SceneObject& label) {
    std::string path = label.Name();
    for (const SceneObject* at = label.Parent(); at && at != &entry; at = at->Parent()) {
        path = at->Name() + "/" + path;
    }
    return path;
}

/// The parts of what holds a count that the screen shows something of, by their names: the count's neighbours.
std::set<std::string> ShownBeside(const Screen& screen, const SceneObject& holder) {
    std::set<std::string> shown;
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& each = entries[index];
        if (!screen.IsShownAt(index) || !(screen.IsPictureAt(index) || screen.IsTextAt(index)) ||
            each.object == &holder || !each.object->IsInside(&holder)) {
            continue;
        }
        const SceneObject* part = each.object;
        while (part->Parent() != &holder) {
            part = part->Parent();
        }
        shown.insert(part->Name());
    }
    return shown;
}

/// An entry of a row, grid or wheel that hides its count where two or more of the entries beside it that have one
/// show it: a single gem with no number among slots that each show theirs. An entry that shows something beside its
/// count's place that the others do not, as a sticker that never runs out shows its sign, tells it in another way.
void FindMissingCounts(const Screen& screen, std::vector<Unfinished>& found) {
    constexpr int kLeastShowing = 2;
    // Each row and place of a count is judged once, for the first count there; a row of too few entries with a count
    // there sends every count at that place on up to the row above.
    std::map<std::pair<const SceneObject*, std::string>, bool> goesUp;
    const std::vector<Entry>& entries = screen.Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Entry& shown = entries[index];
        if (!screen.IsShownAt(index) || !screen.IsTextAt(index) || !screen.ShowsANumber(shown.object) ||
            IsTownBubble(*shown.object)) {
            continue;
        }
        // The entry is the first holder of the count whose siblings have a count of their own at the same place.
        for (const SceneObject* entry = shown.object->Parent(); entry && entry->Parent(); entry = entry->Parent()) {
            const SceneObject& row = *entry->Parent();
            const std::string within = PathWithin(*entry, *shown.object);
            if (IsInABadge(*shown.object, row)) {
                break;
            }
            const auto [judged, isNew] = goesUp.try_emplace({&row, within}, false);
            if (!isNew) {
                if (judged->second) {
                    continue;
                }
                break;
            }
            std::vector<const SceneObject*> showing;
            std::vector<const SceneObject*> hiding;
            for (const SceneObject* sibling : row.Children()) {
                const SceneObject* count = sibling->FindChild(within);
                const Label* label = count ? count->Get<Label>() : nullptr;
                if (!label || !sibling->IsActiveInScene()) {
                    continue;
                }
                // A count put away itself, not with a part of the entry that shows another state.
                const bool isPutAway =
                    count->Parent()->IsActiveInScene() && (!count->IsActiveSelf() || label->Text().empty());
                if (screen.ShowsANumber(count) && screen.IndexOf(count)) {
                    showing.push_back(sibling);
                } else if (isPutAway) {
                    hiding.push_back(sibling);
                }
            }
            if (showing.size() + hiding.size() <= kLeastShowing) {
                judged->second = true;
                continue;
            }
            if (showing.size() >= kLeastShowing) {
                std::set<std::string> shownByOthers;
                for (const SceneObject* sibling : showing) {
                    std::ranges::copy(ShownBeside(screen, *sibling->FindChild(within)->Parent()),
                                      std::inserter(shownByOthers, shownByOthers.end()));
                }
                for (const SceneObject* sibling : hiding) {
                    const SceneObject& count = *sibling->FindChild(within);
                    const std::set<std::string> beside = ShownBeside(screen, *count.Parent());
                    const bool showsAnotherWay = std::ranges::any_of(
                        beside, [&](const std::string& part) { return !shownByOthers.contains(part); });
                    if (!showsAnotherWay) {
                        found.push_back({Unfinished::Kind::MissingCount, count.Path(), "",
                                         showing.front()->FindChild(within)->Path()});
                    }
                }
            }
            break;
        }
    }
}

}  // namespace

std::vector<Unfinished> FindLayoutFaults() {
    const Screen screen;
    std::vector<Unfinished> found;
    FindOverlaps(screen, found);
    FindEmptyLists(screen, found);
    FindCuts(screen, found);
    FindHudCutByMenus(screen, found);
    FindHiddenRewards(screen, found);
    FindTextsOnOtherPictures(screen, found);
    FindMissingCounts(screen, found);
    return found;
}
