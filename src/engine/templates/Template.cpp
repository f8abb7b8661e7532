#include "engine/templates/Template.h"

#include <map>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/Cloning.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

constexpr std::string_view kExtension = ".xml";

/// The files of one folder under assets/, read and built on demand.
class Shelf {
public:
    explicit Shelf(std::string_view folder) : folder(folder), root(Files::AssetsFolder() / folder) {}

    void Define(std::string_view path, std::string xml) {
        Forget(path);
        defined[std::string(path)] = std::move(xml);
    }

    void Forget(std::string_view path) {
        const std::string key(path);
        defined.erase(key);
        built.erase(key);
    }

    bool Has(std::string_view path) const {
        const std::optional<Files::Path> file = FileOf(path);
        return defined.contains(path) || (file && Files::Exists(*file));
    }

    /// Parsed afresh each time. The tree is several times the size of the text, and one built from it is kept instead.
    /// A start reads a few hundred, so the file is looked for only when it cannot be read.
    XmlElement Read(std::string_view path) const {
        const std::string source = fmt::format("{}/{}{}", folder, path, kExtension);
        if (const auto text = defined.find(path); text != defined.end()) {
            return XmlElement::Parse(text->second, source);
        }
        const std::optional<Files::Path> file = FileOf(path);
        const std::optional<std::string> xml = file ? Files::Read(*file) : std::nullopt;
        if (!xml && !(file && Files::Exists(*file))) {
            return {};
        }
        return XmlElement::Parse(xml.value_or(""), source);
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const Files::Path& file : Files::List(root, kExtension)) {
            paths.push_back(file.lexically_relative(root).replace_extension().string());
        }
        return paths;
    }

    /// A path that is unknown or broken is kept as null, so that it is tried and reported once.
    std::map<std::string, Ptr<SceneObject>, std::less<>> built;

private:
    std::optional<Files::Path> FileOf(std::string_view path) const {
        return Files::Inside(root, std::string(path).append(kExtension));
    }

    std::string folder;
    Files::Path root;
    std::map<std::string, std::string, std::less<>> defined;
};

/// A template's path that a built one names, and where. Only the place is kept of the file, which may be large.
struct NamedPath {
    std::string location;
    std::string name;
    std::string value;
};

struct Library {
    Shelf templates{"templates"};
    Shelf scenes{"scenes"};
    std::vector<NamedPath> namedPaths;
};

Ptr<SceneObject> Build(Shelf& shelf, std::string_view path) {
    const XmlElement root = shelf.Read(path);
    if (!root) {
        return nullptr;
    }
    Library& library = PerRun<Library>();
    // A base is often named many times over, as by every button of a menu.
    std::map<std::string, XmlElement, std::less<>> bases;
    const auto readBase = [&](std::string_view base) {
        auto found = bases.find(base);
        if (found == bases.end()) {
            found = bases.emplace(base, library.templates.Read(base)).first;
        }
        return found->second;
    };
    TemplateBuilder builder;
    const Ptr<SceneObject> object = builder.Build(ExpandTemplate(root, readBase));
    if (object->Name().empty()) {
        object->SetName(path.substr(path.rfind('/') + 1));
    }
    for (const Setting& named : builder.TemplatePaths()) {
        library.namedPaths.push_back({named.origin.Location(), named.name, named.value});
    }
    return object;
}

SceneObject* LoadFrom(Shelf& shelf, std::string_view path) {
    if (const auto cached = shelf.built.find(path); cached != shelf.built.end()) {
        return cached->second;
    }
    Ptr<SceneObject> object;
    try {
        object = Build(shelf, path);
    } catch (const DataError& error) {
        Log::Failure("{}", error.what());
    }
    return shelf.built[std::string(path)] = object;
}

/// A copy in its place in the tree, whose hooks have not run yet.
SceneObject* PlaceCopy(const Template& from, SceneObject* parent, bool keepsSamples = false) {
    const SceneObject* source = from.Source();
    if (!source) {
        return nullptr;
    }
    SceneObject* copy = CloneTree(*source, parent ? parent->Layer() : 0, keepsSamples);
    Lifecycle::Instance().Link(*copy, parent);
    return copy;
}

}  // namespace

SceneObject* Template::Source() const {
    return path.empty() ? source.Get() : Templates::Load(path);
}

SceneObject* Instantiate(const Template& from, SceneObject* parent) {
    SceneObject* copy = PlaceCopy(from, parent);
    if (copy) {
        Lifecycle::Instance().Refresh(copy);
    }
    return copy;
}

SceneObject* InstantiateInactive(const Template& from, SceneObject* parent) {
    SceneObject* copy = PlaceCopy(from, parent);
    if (copy) {
        Lifecycle::SetActiveSilently(*copy, false);
    }
    return copy;
}

SceneObject* InstantiateWithSamples(const Template& from, SceneObject* parent) {
    SceneObject* copy = PlaceCopy(from, parent, /*keepsSamples=*/true);
    if (copy) {
        Lifecycle::SetActiveSilently(*copy, false);
    }
    return copy;
}

SceneObject* Templates::Load(std::string_view path) {
    return LoadFrom(PerRun<Library>().templates, path);
}
SceneObject* Templates::LoadScene(std::string_view name) {
    return LoadFrom(PerRun<Library>().scenes, name);
}
bool Templates::Exists(std::string_view path) {
    return PerRun<Library>().templates.Has(path);
}
void Templates::Unload(std::string_view path) {
    PerRun<Library>().templates.built.erase(std::string(path));
}

void Templates::UnloadAll() {
    PerRun<Library>().templates.built.clear();
    PerRun<Library>().namedPaths.clear();
}

void Templates::Define(std::string_view path, std::string xml) {
    PerRun<Library>().templates.Define(path, std::move(xml));
}
void Templates::DefineScene(std::string_view name, std::string xml) {
    PerRun<Library>().scenes.Define(name, std::move(xml));
}
void Templates::Undefine(std::string_view path) {
    PerRun<Library>().templates.Forget(path);
}
std::vector<std::string> Templates::AllPaths() {
    return PerRun<Library>().templates.Paths();
}
std::vector<std::string> Templates::AllSceneNames() {
    return PerRun<Library>().scenes.Paths();
}

std::vector<std::string> Templates::DanglingPaths() {
    std::vector<std::string> dangling;
    for (const NamedPath& named : PerRun<Library>().namedPaths) {
        if (!named.value.empty() && !Exists(named.value)) {
            dangling.push_back(fmt::format("{}: {}=\"{}\"", named.location, named.name, named.value));
        }
    }
    return dangling;
}
