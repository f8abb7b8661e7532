/*
 * Lists the models that the game data names and photographs them into one captioned PNG.
 * ListSheetCells turns descriptions into cells, which filters narrow down, and DrawModelSheet then
 * fills in each cell's measurements and missing mark as it draws. Each model gets a stage of its
 * own, built inside the running game and destroyed before the next one. The cells carry everything
 * between the two steps, so a caller can look through the list before or after drawing.
 */
#include "tools/drive/ModelSheet.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/text/TextImage.h"
#include "game/actors/ActorDescription.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/promotions/calendar/AdventCalendarItem.h"
#include "game/server/records/ActorNodes.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "tools/drive/Driver.h"
#include "tools/drive/DriverError.h"
#include "tools/drive/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The figure of another player, whom his record dresses.
constexpr int kPlayerFigureId = 1501;
constexpr int kCellSide = 256;
constexpr int kCaptionHeight = 84;
constexpr int kMostColumns = 8;
constexpr int kSettlingFrames = 5;
/// Far above the town, out of the reach of its cameras, and the town out of the reach of the sheet's.
constexpr float kStageHeight = 5000;
const Color kPaper = Color::FromBytes(250, 246, 236, 255);
const Color kInk = Color::FromBytes(40, 36, 32, 255);
const Color kAlarm = Color::FromBytes(200, 30, 30, 255);

/// What the game data names as another look of the same thing: its state's model, not an icon or a menu.
bool IsModelPath(std::string_view value) {
    // The tests on the text come first and the template lookup last. The lookup drops values that
    // merely contain a slash, so a model found this way always exists.
    return value.find('/') != std::string_view::npos && !value.starts_with("UI/") && !value.starts_with("Portraits/") &&
           !value.ends_with("_icon") && Templates::Exists(value);
}

/// The main model first, then every other model that the record names, each once.
std::vector<std::string> ModelsOf(const Description& description, const std::string& mainModel) {
    // The main model goes in unchecked, so that a missing one still gets a cell and can be
    // reported.
    std::vector<std::string> models = {mainModel};
    // Writing the description out as XML lets one search cover every kind of description, without
    // knowing which of its fields hold models.
    XmlElement element = XmlElement::Create("record");
    description.AddToXmlElement(element);
    const auto add = [&models](std::string_view value) {
        if (IsModelPath(value) && std::ranges::find(models, value) == models.end()) {
            models.emplace_back(value);
        }
    };
    std::vector<XmlElement> all = element.Descendants();
    // The root is added by hand so that its own attributes are searched too. Coming last, they
    // yield their models after those of the nested elements.
    all.push_back(element);
    for (const XmlElement& node : all) {
        for (const XmlAttribute& attribute : node.Attributes()) {
            add(attribute.value);
        }
        // Only an element that does not open with a child has its text read as a value; otherwise
        // the inner text would run the children's values together.
        if (!node.StartsWithElement()) {
            add(Trim(node.InnerText()));
        }
    }
    return models;
}

void AddCells(std::vector<SheetCell>& cells, const Description& description, const std::string& mainModel,
              const std::vector<SheetFilter>& filters, Vec2Int plot = {}) {
    const std::vector<std::string> models = ModelsOf(description, mainModel);
    // A filter judges the description as a whole: if one of its models lies in the wanted folder,
    // all of its models get cells, including those from other folders.
    const auto taken = [&](const SheetFilter& filter) { return filter.Matches(description.id, models); };
    if (!filters.empty() && std::ranges::none_of(filters, taken)) {
        return;
    }
    for (const std::string& model : models) {
        cells.push_back({.id = description.id,
                         .name = description.Name(),
                         .model = model,
                         .plotX = plot.x,
                         .plotY = plot.y,
                         .isMissing = !Templates::Exists(model)});
    }
}

/// The server's neighbours, each in the figure that other players take, with the look of his record.
void AddNeighbourCells(std::vector<SheetCell>& cells) {
    const auto* figure = DescriptionDatabase::FindDescription<ActorDescription>(kPlayerFigureId);
    // Without the file the list is empty and no cells are added.
    const JsonValue people = JsonValue::Parse(Files::ReadAsset("backend/neighbours/people.json").value_or("[]"));
    for (const JsonValue& person : people.Items()) {
        // All neighbours share the figure's id and model, so only the name and the look tell them
        // apart. The look stays JSON text until ShowCharacter reads it into an item.
        cells.push_back({.id = kPlayerFigureId,
                         .name = person["userId"].AsString(),
                         .model = figure ? figure->prefabName : "",
                         .look = person["gameActor"].ToString(),
                         .isMissing = !figure || !Templates::Exists(figure->prefabName)});
    }
}

/// A character in his record's look, or else in the first of the looks that he may wear today.
SceneObject* ShowCharacter(ActorDescription& description, const std::string& look, SceneObject& stage) {
    const Ptr<Item::GameActorItem> item = description.CreateGameActorItem();
    // A recorded look wins over the looks of an NPC. A character with neither is shown as the new
    // item comes.
    if (!look.empty()) {
        item->ReadSaveData(*Utils::JsonNode::Create<GameActorItemNode>(look));
    } else if (const auto* npc = description.GetItemComponentDescription<NpcComponentDescription>()) {
        if (const auto looks = npc->CurrentLooks(); !looks.empty()) {
            looks.front()->Apply(*item, OutfitType::Casual);
        }
    }
    SceneObject* model = item->CreateIcon(&stage);
    if (model) {
        // The whole tree must move to the stage's layer, to be drawn along with the stage.
        model->SetLayerOfTree(stage.Layer());
    }
    return model;
}

// Builds a stage, shows the cell's model on it, and returns the picture, which is empty if there
// was no model to show. It also writes the measured size into the cell, which Caption reads
// afterwards.
Image Photograph(Driver& game, SheetCell& cell) {
    SceneObject& stage = BuildModelStage();
    stage.SetPosition({0, kStageHeight, 0});
    // Switched off before the game steps, so that the stage's cameras take no part in the frames
    // that follow.
    for (Camera* camera : stage.GetAllInChildren<Camera>()) {
        camera->SetEnabled(false);
    }
    auto* actor = DescriptionDatabase::FindDescription<ActorDescription>(cell.id);
    // Only an actor's main model is dressed as a character. Buildings, calendars and an actor's
    // further models are shown as bare templates. Comparing the model as well as the id keeps
    // these apart.
    SceneObject* model = actor && actor->prefabName == cell.model ? ShowCharacter(*actor, cell.look, stage)
                                                                  : &ShowTemplate(cell.model, stage);
    Image picture;
    if (model) {
        // The frames must pass before the picture is taken and the bounds are measured, so that
        // both show the settled model.
        game.Step(kSettlingFrames);
        picture = PhotographModel(stage, *model);
        const Vec3 size = BoundsOf(*model).Size();
        cell.width = size.x;
        cell.depth = size.z;
        cell.height = size.y;
    }
    DestroyNow(&stage);
    return picture;
}

/// The id and name, then the template's own name and the size it is drawn at.
Image Caption(const SheetCell& cell) {
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding one wraps
    // to 0, so the whole name is kept.
    const std::string name = cell.model.substr(cell.model.rfind('/') + 1);
    std::string text = fmt::format("{} {}\n{}", cell.id, cell.name, name);
    // A missing model was never measured, so its caption leaves out the size and stands in the
    // alarm colour.
    if (cell.isMissing) {
        return DrawText(text + ": no model", kCellSide, kCaptionHeight, kAlarm);
    }
    text += fmt::format("\n{:.1f} x {:.1f}, {:.1f} tall", cell.width, cell.depth, cell.height);
    if (cell.plotX > 0) {
        text += fmt::format(" on {}x{}", cell.plotX, cell.plotY);
    }
    return DrawText(text, kCellSide, kCaptionHeight, kInk);
}

}  // namespace

// Reads "1520-1522" as from 1520 to 1522, and "204021" as a range of one id. Whatever is not one
// or two whole numbers becomes a folder, and "neighbours" is kept as a folder name that
// TakesNeighbours recognises.
SheetFilter SheetFilter::Parse(std::string_view word) {
    SheetFilter filter;
    const std::vector<std::string> ends = Split(std::string(word), '-');
    const std::optional<int> first = ParseInt(ends.front());
    const std::optional<int> last = ends.size() == 2 ? ParseInt(ends.back()) : first;
    if (!first || !last || ends.size() > 2) {
        filter.folder = word;
        return filter;
    }
    if (*last < *first) {
        throw DriverError(fmt::format("The range {} ends before it begins", word));
    }
    filter.from = *first;
    filter.to = *last;
    return filter;
}

// A filter for neighbours takes nothing from the game data, so when it is the only filter the
// sheet holds neighbours alone.
bool SheetFilter::Matches(int id, const std::vector<std::string>& models) const {
    if (TakesNeighbours()) {
        return false;
    }
    // An empty folder marks a filter by id; both ends of the range count.
    if (folder.empty()) {
        return id >= from && id <= to;
    }
    // The closing slash keeps "Buildings/Events" from also taking a folder such as
    // "Buildings/EventsOld".
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    return std::ranges::any_of(models, [&](const std::string& model) { return model.starts_with(prefix); });
}

std::string SheetCell::Describe() const {
    return fmt::format("{} {}: {}{}", id, name, model, isMissing ? " is missing" : "");
}

std::vector<SheetCell> ListSheetCells(const std::vector<SheetFilter>& filters) {
    std::vector<SheetCell> cells;
    for (BuildingItemDescription* building : DescriptionDatabase::FindDescriptions<BuildingItemDescription>()) {
        AddCells(cells, *building, building->prefab, filters, building->Size());
    }
    // The calendar stands in the town as a building does, though it is bought as none.
    for (AdventCalendarDescription* calendar : DescriptionDatabase::FindDescriptions<AdventCalendarDescription>()) {
        AddCells(cells, *calendar, calendar->prefab, filters);
    }
    for (ActorDescription* actor : DescriptionDatabase::FindDescriptions<ActorDescription>()) {
        AddCells(cells, *actor, actor->prefabName, filters);
    }
    // Stable, so that cells with the same id keep their order, the main model first.
    std::ranges::stable_sort(cells, {}, &SheetCell::id);
    // Added after the sort, which would otherwise move them in among the game data by the id they
    // share.
    if (std::ranges::any_of(filters, &SheetFilter::TakesNeighbours)) {
        AddNeighbourCells(cells);
    }
    return cells;
}

void DrawModelSheet(Driver& game, const std::filesystem::path& file, std::vector<SheetCell>& cells) {
    const int columns = std::min(static_cast<int>(cells.size()), kMostColumns);
    // Rounds up: 10 cells make 8 columns and (10 + 7) / 8 = 2 rows, a sheet of 2048 by 680 pixels.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Image sheet(columns * kCellSide, rows * (kCellSide + kCaptionHeight), Pixel::From(kPaper));
    for (std::size_t index = 0; index < cells.size(); ++index) {
        SheetCell& cell = cells[index];
        // Cell 9 falls in column 1 and row 1, so its corner is at x 256 and y 340.
        const int x = static_cast<int>(index) % columns * kCellSide;
        const int y = static_cast<int>(index) / columns * (kCellSide + kCaptionHeight);
        if (!cell.isMissing) {
            const Image picture = Photograph(game, cell);
            // A template may exist and still give no picture. Such a cell is marked here, before
            // its caption is drawn, and the caller sees the mark too.
            cell.isMissing = picture.IsEmpty();
            if (!cell.isMissing) {
                BlendOnto(sheet, picture.Resized(kCellSide, kCellSide), x, y);
            }
        }
        BlendOnto(sheet, Caption(cell), x, y + kCellSide);
    }
    if (!Files::Write(file, sheet.EncodePng())) {
        throw DriverError("Cannot write " + file.string());
    }
}
