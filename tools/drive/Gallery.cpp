#include "tools/drive/Gallery.h"

#include "engine/animation/StateAnimator.h"
#include "engine/base/Files.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"
#include "game/market/shop/SideSlideMenu.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/ui/pickers/Picker.h"
#include "game/ui/showcase/CarouselInfoMenu.h"
#include "tools/drive/DriverError.h"
#include "tools/drive/Unfinished.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kModelPictureSize = 512;
/// Long enough for particles to show, and for layouts to settle.
constexpr int kSettlingFrames = 5;
constexpr float kSettlingFrameSeconds = 0.06f;

constexpr const char* kMenuStage = R"(
<object name="MenuStage">
  <Camera background="#7FA86B" layers="*, -UILayer"/>
</object>)";

constexpr const char* kModelStage = R"(
<object name="ModelStage">
  <object name="Eye" turn="30 35 0"><Camera main="true" fieldOfView="20" layers="*, -UILayer"/></object>
  <object name="Lawn"><Shape size="1 0.01 1" at="0 -0.0102 0" color="#A5D07E" shadow="false"/></object>
</object>)";

template <class... Kinds>
bool IsAnyOf(const Component* component) {
    return (dynamic_cast<const Kinds*>(component) || ...);
}

void KeepOnlyWhatShows(SceneObject& object) {
    for (Component* component : object.GetAllInChildren<Component>(Inactive::Include)) {
        if (!IsAnyOf<Widget, Panel, ChildLayout, ScrollView, CenterOnChild, ProgressBar, Button, Checkbox, TextInput,
                     DropDown, Renderer, BoxCollider, StateAnimator, CarouselInfoEntry>(component)) {
            DestroyNow(component);
        }
    }
}

/// A panel that code shows in play, such as a running event's board beside the wait for the next one, is shown in the
/// picture when it has this tag.
constexpr std::string_view kGalleryShownTag = "GalleryShown";

void ShowTaggedPanels(SceneObject& object) {
    if (object.Tag() == kGalleryShownTag) {
        object.SetActive(true);
    }
    for (SceneObject* child : object.Children()) {
        ShowTaggedPanels(*child);
    }
}

/// The field that a component declares last under this name, when it is of this type.
template <class T>
T* DeclaredField(Component& component, std::string_view name) {
    std::vector<Fields::Field> declared;
    Fields fields(declared);
    component.DeclareFields(fields);
    for (auto field = declared.rbegin(); field != declared.rend(); ++field) {
        if (field->name == name && field->type == &kFieldType<T>) {
            return static_cast<T*>(field->address);
        }
    }
    return nullptr;
}

std::optional<float> PanelOffsetOf(const SceneObject& panel) {
    for (Component* component : panel.GetAll<Component>()) {
        if (const float* offset = DeclaredField<float>(*component, "panelOffset")) {
            return *offset;
        }
    }
    return std::nullopt;
}

/// As a tabbed menu shows itself: every other tab unselected, and this one selected with its panel shown.
void Select(TabbedPanelMenu& menu, TabbedPanelMenuTab& selected) {
    for (TabbedPanelMenuTab* tab : menu.Tabs()) {
        if (tab && tab != &selected) {
            tab->SetSelected(false);
        }
    }
    selected.SetSelected(true);
}

/// The tab that a tabbed menu has selected in its template, as it shows itself in play.
void SelectTabs(SceneObject& object) {
    for (TabbedPanelMenu* menu : object.GetAllInChildren<TabbedPanelMenu>(Inactive::Include)) {
        if (TabbedPanelMenuTab* tab = menu->SelectedTab()) {
            Select(*menu, *tab);
        }
    }
}

/// A menu whose content slides out from behind the screen's left edge stands as play leaves it once slid out: with its
/// selected tab, or else its first, open, and its content moved out by the offset that the tab's panel asks its menu
/// for as it opens. The menu stays at that edge: where its anchor puts it, or without one, where its code would.
void SlideOut(SceneObject& object) {
    for (Component* menu : object.GetAll<Component>()) {
        const bool isSide = dynamic_cast<SideSlideMenu*>(menu) != nullptr;
        if (!isSide && !dynamic_cast<PickerMenu*>(menu)) {
            continue;
        }
        auto* tabbedMenu = DeclaredField<Ref<TabbedPanelMenu>>(*menu, "tabbedMenu");
        auto* content = DeclaredField<Ref<SceneObject>>(*menu, "content");
        if (!tabbedMenu || !*tabbedMenu || !content || !*content) {
            continue;
        }
        const Widget* widget = object.Get<Widget>();
        if (!widget || widget->GetAnchor() == WidgetAnchor::None) {
            // An anchor would move the menu on from any place given it here, as it is shown.
            const float edge = isSide ? Utils::WidgetUtils::GetManualScreenSafeArea().width / 2
                                      : Utils::WidgetUtils::GetManualScreenWidth() / 2;
            object.SetLocalPosition({-edge, object.LocalPosition().y, object.LocalPosition().z});
        }
        const std::vector<Ref<TabbedPanelMenuTab>>& tabs = (*tabbedMenu)->Tabs();
        TabbedPanelMenuTab* tab = (*tabbedMenu)->SelectedTab();
        tab = tab || tabs.empty() ? tab : tabs.front().Get();
        SceneObject* panel = tab ? tab->TabPanel() : nullptr;
        if (!panel) {
            continue;
        }
        Select(**tabbedMenu, *tab);
        Vec3 position = (*content)->LocalPosition();
        position.x = PanelOffsetOf(*panel).value_or(0);
        (*content)->SetLocalPosition(position);
    }
}

/// What code would fill in play: the samples stand in for it, where nothing else has been written.
void FillInSamples(SceneObject& object) {
    for (Label* label : object.GetAllInChildren<Label>(Inactive::Include)) {
        if (!label->Sample().empty() && label->TextId().empty() && label->Text().empty()) {
            label->SetText(label->Sample());
        }
    }
    for (Sprite* sprite : object.GetAllInChildren<Sprite>(Inactive::Include)) {
        if (!sprite->Sample().empty() && sprite->SpriteName().empty()) {
            sprite->SetSpriteName(sprite->Sample());
        }
    }
    for (Picture* picture : object.GetAllInChildren<Picture>(Inactive::Include)) {
        if (!picture->Sample().empty() && !picture->GetTexture()) {
            picture->SetTexture(Texture::Load(picture->Sample()));
        }
    }
}

SceneObject& Show(const std::string& path, SceneObject* parent) {
    SceneObject& object = ShowTemplate(path, *parent);
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        FrameLoop::Step(kSettlingFrameSeconds);
        if (frame == 0) {
            // Fields and drop-downs write their labels as they start.
            FillInSamples(object);
        }
    }
    CenterCarousels(object);
    FrameLoop::Step(kSettlingFrameSeconds);
    return object;
}

SceneObject& BuildStage(const char* xml) {
    constexpr const char* kPath = "GalleryStage";
    Templates::Define(kPath, xml);
    SceneObject& stage = *Instantiate(kPath);
    Templates::Undefine(kPath);
    return stage;
}

/// Where the letters stand, rather than the label's whole rectangle.
Rect PrintedWorldRect(const Label& label) {
    const Rect world = label.WorldRect();
    const Rect local = label.LocalRect();
    const Rect printed = label.PrintedRect();
    const Vec2 scale = local.Size().x > 0 && local.Size().y > 0 ? world.Size() / local.Size() : Vec2(1);
    return Rect::FromMinMax(world.Min() + (printed.Min() - local.Min()) * scale,
                            world.Min() + (printed.Max() - local.Min()) * scale);
}

/// The texts that reach past an edge of the screen, which the window has to make room for at any size.
void FindTextsOffTheScreen(const std::string& path, std::vector<std::string>& unfinished) {
    const Rect screen = InterfaceRoot::ScreenRect();
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    for (const DrawOrder::Entry& entry : order->Entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.widget);
        if (!label || entry.alpha <= 0 || label->VisibleText().empty()) {
            continue;
        }
        const Rect rect = PrintedWorldRect(*label);
        // What a scroll view or a carousel holds beyond its edge is not in view.
        const bool isInView = !entry.clip || entry.clip->Intersection(rect) == rect;
        if (isInView && screen.Overlaps(rect) && rect.Intersection(screen) != rect) {
            unfinished.push_back(fmt::format("{}: {:<14}{}  \"{}\"", path, "OffTheScreen", label->Object()->Path(),
                                             label->VisibleText()));
        }
    }
}

Image DrawMenu(const std::string& path, std::vector<std::string>& unfinished) {
    StageMenu(path);
    for (const Unfinished& found : FindUnfinished()) {
        if (found.kind != Unfinished::Kind::DeadButton && found.kind != Unfinished::Kind::SampleEntry) {
            unfinished.push_back(path + ": " + found.Describe());
        }
    }
    for (const Unfinished& found : FindLayoutFaults()) {
        unfinished.push_back(path + ": " + found.Describe());
    }
    for (const Unfinished& found : FindShrunkTexts()) {
        unfinished.push_back(path + ": " + found.Describe());
    }
    FindTextsOffTheScreen(path, unfinished);
    return Pictures::OfScreen();
}

Image DrawModel(const std::string& path) {
    SceneObject& stage = BuildModelStage();
    return PhotographModel(stage, Show(path, &stage));
}

/// Empty when there is nothing to see.
Image Draw(const std::string& path, std::vector<std::string>& unfinished) {
    const SceneObject* source = Templates::Load(path);
    if (!source) {
        return {};
    }
    if (IsDrawnAsMenu(path)) {
        return DrawMenu(path, unfinished);
    }
    return source->GetInChildren<Renderer>(Inactive::Include) ? DrawModel(path) : Image();
}

}  // namespace

bool IsDrawnAsMenu(const std::string& path) {
    const SceneObject* source = Templates::Load(path);
    if (!source) {
        return false;
    }
    const bool hasWidgets = source->GetInChildren<Widget>(Inactive::Include) != nullptr;
    const bool hasMeshes = source->GetInChildren<Renderer>(Inactive::Include) != nullptr;
    return hasWidgets && (!hasMeshes || path.starts_with("UI/") || path.ends_with("_icon"));
}

SceneObject& StageMenu(const std::string& path) {
    BuildStage(kMenuStage);
    SceneObject* root = InterfaceRoot::Create().Object();
    root->GetOrAdd<Panel>();
    return Show(path, root);
}

void ClearStage() {
    for (SceneObject* root : RootObjects()) {
        DestroyNow(root);
    }
}

SceneObject& ShowTemplate(const std::string& path, SceneObject& parent) {
    SceneObject& object = *InstantiateWithSamples(path, &parent);
    SelectTabs(object);
    SlideOut(object);
    KeepOnlyWhatShows(object);
    ShowTaggedPanels(object);
    FillInSamples(object);
    object.SetLayerOfTree(parent.Layer());
    object.SetActive(true);
    return object;
}

void CenterCarousels(const SceneObject& object) {
    for (CenterOnChild* carousel : object.GetAllInChildren<CenterOnChild>()) {
        ScrollView* view = carousel->Object()->GetInParents<ScrollView>();
        const std::vector<SceneObject*> pages = carousel->Object()->Children();
        const auto first = std::ranges::find_if(pages, [](const SceneObject* page) { return page->IsActiveSelf(); });
        if (view && first != pages.end()) {
            view->SetScrollPosition(view->PositionCentering(**first));
        }
        // The pages of an info carousel shrink away from its middle.
        for (SceneObject* page : pages) {
            if (CarouselInfoEntry* entry = view ? page->Get<CarouselInfoEntry>() : nullptr) {
                entry->ScaleWithin(view->GetPanel().WorldViewRect());
            }
        }
    }
}

SceneObject& BuildModelStage() {
    return BuildStage(kModelStage);
}

Bounds BoundsOf(const SceneObject& model) {
    Bounds bounds;
    for (const Renderer* renderer : model.GetAllInChildren<Renderer>()) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

Image PhotographModel(SceneObject& stage, SceneObject& model) {
    constexpr float kSmallestRadius = 0.1f;
    constexpr float kLawnRadii = 12;
    if (model.Get<StateAnimator>()) {
        // Figures face +z, away from the viewer.
        model.SetLocalEuler({0, 195, 0});
    }
    const Bounds bounds = BoundsOf(model);
    if (bounds.IsEmpty()) {
        return {};
    }
    const float radius = std::max(glm::length(bounds.Extents()), kSmallestRadius);
    SceneObject& lawn = *stage.FindChild("Lawn");
    lawn.SetLocalScale(Vec3(radius * kLawnRadii));
    lawn.SetPosition({bounds.Center().x, std::min(bounds.min.y, stage.Position().y), bounds.Center().z});

    Camera& camera = *stage.GetInChildren<Camera>();
    const float distance = radius / std::sin(camera.FieldOfView() / 2 * kDegreesToRadians);
    camera.Object()->SetPosition(bounds.Center() - camera.Object()->Forward() * distance);
    camera.SetNearClip(distance / 2);
    camera.SetFarClip(distance * 2);
    return Pictures::Of({&camera}, kModelPictureSize, kModelPictureSize);
}

Gallery DrawGallery(const std::filesystem::path& folder, std::string_view prefix) {
    Gallery gallery;
    for (const std::string& path : Templates::AllPaths()) {
        if (!path.starts_with(prefix)) {
            continue;
        }
        const Image picture = Draw(path, gallery.unfinished);
        ClearStage();
        if (picture.IsEmpty()) {
            continue;
        }
        if (const Files::Path file = folder / (path + ".png"); !Files::Write(file, picture.EncodePng())) {
            throw DriverError("Cannot write " + file.string());
        }
        ++gallery.drawn;
    }
    return gallery;
}
