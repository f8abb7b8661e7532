#include "engine/widgets/DrawOrder.h"

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoles.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <numeric>

namespace {

/// The places that are left after a sheet for the meshes shown in it.
constexpr int kQueuesForMeshes = 3;
/// Earlier walks kept for the room in them, to walk into once nobody holds them any longer.
constexpr std::size_t kSpareWalks = 4;

/// The last walk, and what it saw. Fades, clips, squashes and anchors move in every frame without the tree changing, so
/// a walk is good only until the next frame's layout.
struct LastWalk {
    LastWalk() {
        FrameLoop::Add(FrameStage::Layout, [] { ++PerRun<LastWalk>().layouts; });
    }

    bool IsCurrent() const { return current && walkedAt == layouts && sceneRevision == SceneObject::SceneRevision(); }

    /// Puts the current walk by, to walk into again once nobody holds it.
    void Retire() {
        if (current && spares.size() < kSpareWalks) {
            spares.push_back(std::move(current));
        }
        current.reset();
    }

    std::shared_ptr<DrawOrder> TakeSpare() {
        const auto free = std::ranges::find_if(spares, [](const auto& spare) { return spare.use_count() == 1; });
        if (free == spares.end()) {
            return nullptr;
        }
        std::shared_ptr<DrawOrder> order = std::move(*free);
        spares.erase(free);
        return order;
    }

    std::shared_ptr<DrawOrder> current;
    std::vector<std::shared_ptr<DrawOrder>> spares;
    std::uint64_t layouts = 0;
    std::uint64_t walkedAt = 0;
    std::uint64_t sceneRevision = 0;
};

template <class T>
bool Take(Component* component, bool isOne, T*& slot) {
    if (slot || !isOne) {
        return false;
    }
    slot = As<T>(component);
    return true;
}

void EnterButton(const Button& button, DrawOrder::Entry& entry) {
    const float scale = button.DrawnScale();
    if (scale != 1) {
        const Vec2 middle = entry.widget ? entry.widget->WorldRect().Center() : Vec2(entry.object->Position());
        entry.squashShift += middle * (1 - scale) * entry.squash;
        entry.squash *= scale;
    }
    entry.waiting |= !button.IsInteractable();
}

/// What the walk has entered and not yet left, with what it hands down.
struct Open {
    std::size_t end = 0;
    const DrawOrder::Entry* entry = nullptr;
    /// Not an entry of the walk, but kept for those under it alone.
    bool isHeld = false;
};

}  // namespace

struct DrawOrder::Stop {
    SceneObject* object = nullptr;
    /// The enabled parts, the first of each kind.
    Widget* widget = nullptr;
    BoxCollider* collider = nullptr;
    Button* button = nullptr;
    Panel* panel = nullptr;
    /// Only beside a panel.
    ScrollView* scrollView = nullptr;
    Widget::Surroundings surroundings;
    /// Past the last stop under this one.
    std::size_t end = 0;
};

/// The objects of the interface in the order of the walk. While nothing is added, removed, moved in the tree, shown or
/// hidden, and no component added, removed, enabled or disabled, the walks of the frames that follow pass the same
/// ones, and only ask each what it is now.
struct DrawOrder::Outline {
    /// Whether it is still the interface as it stands.
    bool IsFresh(const std::vector<InterfaceRoot*>& now) const { return isWhole && !HasChangedSince() && roots == now; }

    bool HasChangedSince() const { return sceneRevision != SceneObject::SceneRevision(); }

    void Take(std::vector<InterfaceRoot*> now) {
        roots = std::move(now);
        stops.clear();
        deepest = 0;
        mostEntries = 0;
        sceneRevision = SceneObject::SceneRevision();
        for (InterfaceRoot* root : roots) {
            const SceneObject* above = root->Object()->Parent();
            Collect(*root->Object(), above ? above->GetInParents<Widget>() : nullptr, 1, *this);
        }
        isWhole = true;
    }

    bool isWhole = false;
    std::uint64_t sceneRevision = 0;
    std::vector<InterfaceRoot*> roots;
    /// Each root's stops follow those of the one before.
    std::vector<Stop> stops;
    std::size_t deepest = 0;
    /// The entries that a walk can make at most.
    std::size_t mostEntries = 0;
};

struct DrawOrder::Room {
    /// Whether a walk is using it. A walk within a walk has a room and an outline of its own.
    bool isInUse = false;
    std::vector<Entry> walked;
    /// What the objects without an entry hand down.
    std::vector<Entry> held;
    std::vector<Open> open;
    std::vector<std::size_t> sheetStarts;
    std::vector<std::size_t> sheetEnds;
    /// The walk's entries by their places in the order.
    std::vector<std::size_t> order;
    std::vector<int> queues;
};

DrawOrder::DrawOrder() {
    Walk();
}

std::shared_ptr<const DrawOrder> DrawOrder::Current() {
    LastWalk& last = PerRun<LastWalk>();
    if (last.IsCurrent()) {
        return last.current;
    }
    last.Retire();
    std::shared_ptr<DrawOrder> order = last.TakeSpare();
    if (order) {
        order->Walk();
    } else {
        order = std::make_shared<DrawOrder>();
    }
    // Taken after the walk, which may itself move what it lays out.
    last.walkedAt = last.layouts;
    last.sceneRevision = SceneObject::SceneRevision();
    last.current = order;
    return order;
}

void DrawOrder::Invalidate() {
    PerRun<LastWalk>().Retire();
}

void DrawOrder::Walk() {
    // A walk within a walk, which a hook on the way might start, leaves the shared room to the outer one.
    Room& shared = PerRun<Room>();
    if (shared.isInUse) {
        Outline outline;
        Room room;
        Walk(outline, room);
        return;
    }
    struct Using {
        explicit Using(Room& room) : room(room) { room.isInUse = true; }
        ~Using() { room.isInUse = false; }
        Room& room;
    } inUse(shared);
    Walk(PerRun<Outline>(), shared);
}

void DrawOrder::Walk(Outline& outline, Room& room) {
    entries.clear();
    sheetCount = 0;
    panels.clear();
    if (std::vector<InterfaceRoot*> roots = InterfaceRoot::All(); !outline.IsFresh(roots)) {
        outline.Take(std::move(roots));
    }

    std::vector<Entry>& walked = room.walked;
    std::vector<Entry>& held = room.held;
    std::vector<Open>& open = room.open;
    walked.clear();
    held.clear();
    open.clear();
    // An entry is handed down by its address: none of these may move during the walk.
    walked.reserve(outline.mostEntries);
    held.reserve(outline.deepest);
    open.reserve(outline.deepest);
    const auto leave = [&] {
        const Open& left = open.back();
        if (left.entry->scrollView && left.entry->scrollView->showsBar) {
            Entry& bar = walked.emplace_back(*left.entry);
            bar.isScrollBar = true;
            bar.widget = nullptr;
            bar.collider = nullptr;
        }
        if (left.isHeld) {
            held.pop_back();
        }
        open.pop_back();
    };
    std::size_t first = 0;
    for (InterfaceRoot* root : outline.roots) {
        Entry top;
        top.root = root;
        top.sheet = AddSheet(0);
        const std::size_t end = outline.stops[first].end;
        for (std::size_t i = first; i < end; ++i) {
            while (!open.empty() && open.back().end <= i) {
                leave();
            }
            const Stop& stop = outline.stops[i];
            const Entry& outer = open.empty() ? top : *open.back().entry;
            const bool isEntry = stop.widget || stop.collider || stop.scrollView;
            Entry& entry = isEntry ? walked.emplace_back(outer) : held.emplace_back(outer);
            Enter(stop, entry);
            if (stop.end > i + 1 || stop.scrollView) {
                open.push_back({stop.end, &entry, !isEntry});
            } else if (!isEntry) {
                held.pop_back();
            }
        }
        while (!open.empty()) {
            leave();
        }
        first = end;
    }
    // What the walk changed itself is walked anew next time.
    if (outline.HasChangedSince()) {
        outline.isWhole = false;
    }

    Sort(walked, room);
    CountDrawCalls();
    AssignRenderQueues(room);
}

void DrawOrder::Collect(SceneObject& object, const Widget* around, std::size_t depth, Outline& outline) {
    const std::size_t index = outline.stops.size();
    outline.deepest = std::max(outline.deepest, depth);
    Stop stop;
    stop.object = &object;
    // A search for a widget or a collider finds disabled ones too.
    Widget* anyWidget = nullptr;
    BoxCollider* anyCollider = nullptr;
    ScrollView* scrollView = nullptr;
    for (Component* component : object.ComponentList()) {
        const InterfaceRoles& roles = InterfaceRolesOf(*component);
        if (roles.isWidget && !anyWidget) {
            anyWidget = As<Widget>(component);
        }
        if (roles.isCollider && !anyCollider) {
            anyCollider = As<BoxCollider>(component);
        }
        if (!component->IsEnabled()) {
            continue;
        }
        if (!Take(component, roles.isWidget, stop.widget) && !Take(component, roles.isCollider, stop.collider) &&
            !Take(component, roles.isButton, stop.button) && !Take(component, roles.isPanel, stop.panel)) {
            Take(component, roles.isScrollView, scrollView);
        }
    }
    stop.scrollView = stop.panel ? scrollView : nullptr;
    stop.surroundings = {.around = around, .collider = anyCollider};
    outline.stops.push_back(stop);
    // Its own entry, and one for a scroll bar.
    outline.mostEntries += (stop.widget || stop.collider || stop.scrollView ? 1 : 0) + (stop.scrollView ? 1 : 0);

    const Widget* nearest = anyWidget ? anyWidget : around;
    for (SceneObject* child : object.ChildList()) {
        if (child->IsActiveSelf()) {
            Collect(*child, nearest, depth + 1, outline);
        }
    }
    outline.stops[index].end = outline.stops.size();
}

void DrawOrder::Enter(const Stop& stop, Entry& entry) {
    entry.object = stop.object;
    entry.widget = stop.widget;
    entry.collider = stop.collider;
    entry.scrollView = stop.scrollView;
    if (stop.widget) {
        stop.widget->Arrange(&stop.surroundings);
    }
    if (stop.panel) {
        EnterPanel(*stop.panel, entry);
    }
    if (stop.widget) {
        entry.depth += stop.widget->Depth();
        entry.alpha *= stop.widget->Alpha();
        entry.greyed |= stop.widget->IsGreyed();
    }
    if (stop.button) {
        EnterButton(*stop.button, entry);
    }
}

std::size_t DrawOrder::AddSheet(int depth) {
    if (sheetCount == sheets.size()) {
        sheets.emplace_back();
    }
    Sheet& sheet = sheets[sheetCount];
    sheet.depth = depth;
    sheet.panels.clear();
    return sheetCount++;
}

void DrawOrder::EnterPanel(Panel& panel, Entry& entry) {
    const int outerDepth = sheets[entry.sheet].depth;
    const int depth = entry.panel ? std::max(panel.depth, outerDepth + panel.lift) : panel.depth;
    const bool isOutermost = !entry.panel || entry.panel->Object() == entry.root->Object();
    if (depth != outerDepth || isOutermost || panel.fixedQueue) {
        entry.sheet = AddSheet(depth);
        entry.depth = 0;
    }
    sheets[entry.sheet].panels.push_back(&panel);

    if (panel.escapesClip) {
        entry.clip.reset();
    }
    if (panel.clips) {
        entry.clip = entry.clip ? entry.clip->Intersection(panel.WorldViewRect()) : panel.WorldViewRect();
    }
    entry.panel = &panel;
    entry.alpha *= panel.alpha;
    entry.panelAlpha *= panel.alpha;
    panel.drawCalls = 0;
}

void DrawOrder::Sort(std::vector<Entry>& walked, Room& room) {
    // By depth, and in the order of the walk where that is the same. There are only a few.
    sheetsBackToFront.resize(sheetCount);
    std::iota(sheetsBackToFront.begin(), sheetsBackToFront.end(), 0);
    for (std::size_t i = 1; i < sheetsBackToFront.size(); ++i) {
        const std::size_t sheet = sheetsBackToFront[i];
        std::size_t place = i;
        for (; place > 0 && sheets[sheetsBackToFront[place - 1]].depth > sheets[sheet].depth; --place) {
            sheetsBackToFront[place] = sheetsBackToFront[place - 1];
        }
        sheetsBackToFront[place] = sheet;
    }

    // By sheet, back to front, each in the order of the walk; then by depth within a sheet, which is mostly in order.
    std::vector<std::size_t>& firstOfSheet = room.sheetStarts;
    std::vector<std::size_t>& sheetEnds = room.sheetEnds;
    firstOfSheet.assign(sheetCount, 0);
    sheetEnds.clear();
    for (const Entry& entry : walked) {
        ++firstOfSheet[entry.sheet];
    }
    std::size_t next = 0;
    for (const std::size_t sheet : sheetsBackToFront) {
        next += std::exchange(firstOfSheet[sheet], next);
        sheetEnds.push_back(next);
    }
    std::vector<std::size_t>& order = room.order;
    order.resize(walked.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
        order[firstOfSheet[walked[i].sheet]++] = i;
    }
    entries.reserve(walked.size());
    for (const std::size_t i : order) {
        entries.push_back(walked[i]);
    }
    std::size_t start = 0;
    for (const std::size_t end : sheetEnds) {
        const auto sheet = std::ranges::subrange(entries.begin() + static_cast<std::ptrdiff_t>(start),
                                                 entries.begin() + static_cast<std::ptrdiff_t>(end));
        if (!std::ranges::is_sorted(sheet, {}, &Entry::depth)) {
            std::ranges::stable_sort(sheet, {}, &Entry::depth);
        }
        start = end;
    }
}

void DrawOrder::CountDrawCalls() {
    const Panel* lastPanel = nullptr;
    const Texture* lastTexture = nullptr;
    for (const Entry& entry : entries) {
        if (!entry.widget || !entry.panel) {
            continue;
        }
        const Picture* picture = InterfaceRolesOf(*entry.widget).isPicture ? As<Picture>(entry.widget) : nullptr;
        const Texture* texture = picture ? picture->GetTexture() : nullptr;
        if (entry.panel != lastPanel || texture != lastTexture) {
            ++entry.panel->drawCalls;
        }
        lastPanel = entry.panel;
        lastTexture = texture;
    }
}

void DrawOrder::AssignRenderQueues(Room& room) {
    std::vector<int>& queues = room.queues;
    queues.assign(sheetCount, Panel::kFirstRenderQueue);
    int next = Panel::kFirstRenderQueue;
    for (const std::size_t index : sheetsBackToFront) {
        const std::vector<Panel*>& members = sheets[index].panels;
        // A fixed queue can only move a sheet forward: depth decides what covers what.
        next = members.empty() ? next : std::max(next, members.front()->fixedQueue.value_or(next));
        queues[index] = next;
        int drawCalls = 0;
        for (Panel* panel : members) {
            panel->queue = next;
            drawCalls = std::max(drawCalls, panel->drawCalls);
            panels.push_back(panel);
        }
        next += drawCalls > 0 ? std::max(drawCalls, kQueuesForMeshes) : 0;
    }
    for (Entry& entry : entries) {
        entry.renderQueue = queues[entry.sheet];
    }
}
