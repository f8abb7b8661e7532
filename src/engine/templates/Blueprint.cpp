#include "engine/templates/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/templates/Arithmetic.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

namespace {

constexpr int kDeepestNesting = 64;
constexpr int kMostObjects = 200'000;
constexpr std::array<std::string_view, 7> kOwnAttributes = {"name", "tag", "layer", "active", "at", "turn", "scale"};

using Parameters = std::map<std::string, std::optional<std::string>, std::less<>>;

bool IsOwnAttribute(std::string_view name) {
    return std::find(kOwnAttributes.begin(), kOwnAttributes.end(), name) != kOwnAttributes.end();
}

std::optional<Setting> Take(Block& block, std::string_view name) {
    const auto found = std::ranges::find(block.settings, name, &Setting::name);
    if (found == block.settings.end()) {
        return std::nullopt;
    }
    Setting taken = std::move(*found);
    block.settings.erase(found);
    std::erase_if(block.settings, [&](const Setting& setting) { return setting.name == name; });
    return taken;
}

template <class T>
T TakeValue(Block& block, std::string_view name, T value) {
    const std::optional<Setting> setting = Take(block, name);
    if (setting && !ParseField(setting->value, value)) {
        setting->Reject("cannot be read");
    }
    return value;
}

std::string WorkOut(std::string_view formula, const Parameters& parameters, const XmlElement& origin) {
    const auto lookUp = [&](std::string_view name) {
        const auto parameter = parameters.find(name);
        if (parameter == parameters.end()) {
            throw DataError(fmt::format("there is no parameter {}", name));
        }
        return parameter->second.value_or("");
    };
    try {
        // Adding 0 turns -0 into 0.
        return FormatFloat(static_cast<float>(Calculate(formula, lookUp) + 0.0));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", origin.Location(), error.what()));
    }
}

/// The text with its parameters and formulas filled in; none when it is just one parameter that has no value.
std::optional<std::string> Substitute(std::string_view text, const Parameters& parameters, const XmlElement& origin) {
    if (text.find('$') == text.npos) {
        return std::string(text);
    }
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '$') {
            const std::size_t next = std::min(text.find('$', at), text.size());
            result += text.substr(at, next - at);
            at = next;
            continue;
        }
        const bool braced = text.substr(at + 1).starts_with('{');
        const std::size_t begin = at + (braced ? 2 : 1);
        std::size_t end = begin;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (const std::size_t close = text.find('}', end); braced && close != end && close != text.npos) {
            result += WorkOut(text.substr(begin, close - begin), parameters, origin);
            at = close + 1;
            continue;
        }
        const auto parameter = parameters.find(text.substr(begin, end - begin));
        if (parameter == parameters.end()) {
            result += text[at++];
            continue;
        }
        end += braced ? 1 : 0;
        if (!parameter->second && at == 0 && end >= text.size()) {
            return std::nullopt;
        }
        result += parameter->second.value_or("");
        at = end;
    }
    return result;
}

Block ReadBlock(const XmlElement& element, const Parameters& parameters) {
    Block block{.name = std::string(element.Name()), .origin = element};
    std::vector<XmlAttribute> attributes = element.Attributes();
    block.settings.reserve(attributes.size());
    for (XmlAttribute& attribute : attributes) {
        if (auto value = Substitute(attribute.value, parameters, element)) {
            block.settings.push_back({std::move(attribute.name), std::move(*value), element});
        }
    }
    const std::vector<XmlElement> children = element.Children();
    block.blocks.reserve(children.size());
    for (const XmlElement& child : children) {
        block.blocks.push_back(ReadBlock(child, parameters));
    }
    return block;
}

/// The names of each component class's fields, learnt from a sample the first time they are asked for.
struct FieldNames {
    std::map<const ComponentClass*, std::vector<std::string>> ofClass;
};

bool HasField(const Block& component, std::string_view name) {
    const ComponentClass* componentClass = ComponentRegistry::Find(component.name);
    auto [names, isNew] = PerRun<FieldNames>().ofClass.try_emplace(componentClass);
    if (isNew) {
        const Ptr<Component> sample = componentClass->create();
        std::vector<Fields::Field> declared;
        Fields fields(declared);
        sample->DeclareFields(fields);
        for (const Fields::Field& field : declared) {
            names->second.emplace_back(field.name);
        }
    }
    return std::ranges::find(names->second, name) != names->second.end();
}

Blueprint* FindChild(Blueprint& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Blueprint& child : parent.children) {
        if (child.Name() == path.substr(0, slash)) {
            return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1));
        }
    }
    return nullptr;
}

void SetAttribute(Blueprint& object, const Setting& setting);

/// Sets "Child/Path/Class.field", or "Child/Path.attribute".
void SetByPath(Blueprint& root, const Setting& shortcut, std::string_view target, const Setting& given) {
    const std::size_t dot = target.rfind('.');
    if (dot == target.npos) {
        shortcut.Reject("leads to no field");
    }
    const Setting setting{std::string(target.substr(dot + 1)), given.value, given.origin};
    const std::string_view path = target.substr(0, dot);
    const std::size_t slash = path.rfind('/');
    if (Blueprint* child = FindChild(root, path)) {
        const auto sameName = std::find_if(child->components.begin(), child->components.end(),
                                           [&](const Block& component) { return component.name == child->Name(); });
        const bool isField = sameName != child->components.end() && HasField(*sameName, setting.name);
        return isField ? sameName->Set(setting) : SetAttribute(*child, setting);
    }
    if (Blueprint* holder = slash == path.npos ? &root : FindChild(root, path.substr(0, slash))) {
        for (Block& component : holder->components) {
            if (component.name == path.substr(slash + 1)) {
                return component.Set(setting);
            }
        }
    }
    shortcut.Reject("leads nowhere");
}

void SetAttribute(Blueprint& object, const Setting& setting) {
    for (const Setting& shortcut : object.shortcuts) {
        if (shortcut.name == setting.name) {
            for (const std::string& target : SplitWords(shortcut.value, ", ")) {
                SetByPath(object, shortcut, target, setting);
            }
            return;
        }
    }
    if (IsOwnAttribute(setting.name)) {
        return object.own.Set(setting);
    }
    for (Block& component : object.components) {
        if (HasField(component, setting.name)) {
            return component.Set(setting);
        }
    }
    setting.Reject("is neither a parameter nor a field of this object");
}

void MergeComponent(Blueprint& object, Block block, std::size_t& inherited) {
    if (!ComponentRegistry::Find(block.name)) {
        block.Reject("is not a component");
    }
    const bool another = TakeValue(block, "another", false);
    const bool remove = TakeValue(block, "remove", false);
    const auto end = object.components.begin() + static_cast<std::ptrdiff_t>(inherited);
    const auto same =
        std::find_if(object.components.begin(), end, [&](const Block& other) { return other.name == block.name; });
    if (another || same == end) {
        if (!remove) {
            object.components.push_back(std::move(block));
        }
    } else if (remove) {
        object.components.erase(same);
        --inherited;
    } else {
        for (Setting& setting : block.settings) {
            same->Set(std::move(setting));
        }
        for (Block& nested : block.blocks) {
            std::erase_if(same->blocks, [&](const Block& other) { return other.name == nested.name; });
            same->blocks.push_back(std::move(nested));
        }
    }
}

void Shift(Blueprint& object, std::string_view name, const Vec3& by) {
    const Vec3 value = TakeValue(object.own, name, Vec3(0)) + by;
    object.own.Set({std::string(name), fmt::format("{} {} {}", value.x, value.y, value.z), object.own.origin});
}

class Expander {
public:
    explicit Expander(const TemplateSource& source) : source(source) {}

    /// What the file does not declare as a parameter overrides its root's attribute, and so reaches its own base.
    Blueprint ExpandFile(const XmlElement& root, const std::vector<Setting>& arguments) {
        Block given{.settings = arguments};
        Parameters parameters;
        std::vector<Setting> shortcuts;
        std::vector<Setting> throughShortcuts;
        for (const XmlElement& parameter : root.Children("param")) {
            const std::string name = parameter.AttributeOr("name");
            const std::optional<Setting> argument = Take(given, name);
            const auto value =
                argument ? argument->value : Substitute(parameter.AttributeOr("default"), parameters, parameter);
            parameters[name] = argument || parameter.HasAttribute("default") ? value : std::nullopt;
            if (const auto targets = parameter.Attribute("to")) {
                shortcuts.push_back({name, *targets, parameter});
                if (parameters[name]) {
                    throughShortcuts.push_back({name, *value, argument ? argument->origin : parameter});
                }
            }
        }

        Block block = ReadBlock(root, parameters);
        std::erase_if(block.blocks, [](const Block& nested) { return nested.name == "param"; });
        for (Setting& setting : given.settings) {
            block.Set(std::move(setting));
        }
        Blueprint object = ExpandObject(std::move(block));
        object.shortcuts.insert(object.shortcuts.begin(), shortcuts.begin(), shortcuts.end());
        for (const Setting& setting : throughShortcuts) {
            SetAttribute(object, setting);
        }
        return object;
    }

private:
    Blueprint ExpandObject(Block block) {
        if (++depth > kDeepestNesting || ++objects > kMostObjects) {
            block.Reject("is built on itself, or is too large");
        }
        Blueprint object{.own = {.name = block.name, .origin = block.origin}};
        if (const std::optional<Setting> from = Take(block, "from")) {
            const XmlElement base = source(from->value);
            if (!base) {
                from->Reject("names no template");
            }
            object = ExpandFile(base, std::exchange(block.settings, {}));
            if (object.Name().empty()) {
                object.own.Set({"name", from->value.substr(from->value.rfind('/') + 1), block.origin});
            }
        }
        Change(object, std::move(block));
        --depth;
        return object;
    }

    void Change(Blueprint& object, Block block) {
        std::size_t inheritedComponents = object.components.size();
        std::vector<std::string> inheritedChildren;
        for (const Blueprint& child : object.children) {
            inheritedChildren.emplace_back(child.Name());
        }
        for (Block& nested : block.blocks) {
            if (nested.name == "object") {
                MergeChild(object, std::move(nested), inheritedChildren);
            } else {
                MergeComponent(object, std::move(nested), inheritedComponents);
            }
        }
        for (const Setting& setting : block.settings) {
            SetAttribute(object, setting);
        }
    }

    void MergeChild(Blueprint& parent, Block block, const std::vector<std::string>& inherited) {
        const Setting* nameSetting = block.Find("name");
        const std::string name = nameSetting ? nameSetting->value : "";
        const std::size_t slash = name.rfind('/');
        const bool isPath = slash != name.npos;
        Blueprint* holder = isPath ? FindChild(parent, name.substr(0, slash)) : &parent;
        if (!holder) {
            nameSetting->Reject("names no inherited object");
        }
        if (isPath) {
            block.Set({"name", name.substr(slash + 1), block.origin});
        }

        const bool mayExist = isPath || (!name.empty() && std::count(inherited.begin(), inherited.end(), name) > 0);
        Blueprint* existing = mayExist ? FindChild(parent, name) : nullptr;
        if (TakeValue(block, "remove", false)) {
            if (existing) {
                holder->children.erase(holder->children.begin() + (existing - holder->children.data()));
            }
        } else if (!existing) {
            AddRepeated(*holder, std::move(block));
        } else if (block.Find("from")) {
            *existing = ExpandObject(std::move(block));
        } else {
            Change(*existing, std::move(block));
        }
    }

    void AddRepeated(Blueprint& parent, Block block) {
        const std::optional<Setting> repeat = Take(block, "repeat");
        int count = 1;
        if (repeat && !ParseField(repeat->value, count)) {
            repeat->Reject("cannot be read");
        }
        // Each copy is one object at least, so a count past the limit is refused before any is made.
        if (repeat && count > kMostObjects - objects) {
            repeat->Reject("makes too many objects");
        }
        const Vec3 step = TakeValue(block, "step", Vec3(0));
        const Vec3 stepTurn = TakeValue(block, "stepTurn", Vec3(0));
        for (int i = 0; i < count; ++i) {
            Blueprint child = ExpandObject(count == 1 ? std::move(block) : block);
            if (i > 0) {
                Shift(child, "at", step * static_cast<float>(i));
                Shift(child, "turn", stepTurn * static_cast<float>(i));
                child.own.Set({"name", fmt::format("{}{}", child.Name(), i + 1), child.own.origin});
            }
            parent.children.push_back(std::move(child));
        }
    }

    const TemplateSource& source;
    int depth = 0;
    int objects = 0;
};

}  // namespace

void Setting::Reject(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}=\"{}\" {}", origin.Location(), name, value, reason));
}

const Setting* Block::Find(std::string_view setting) const {
    const auto found =
        std::find_if(settings.begin(), settings.end(), [&](const Setting& other) { return other.name == setting; });
    return found == settings.end() ? nullptr : &*found;
}

void Block::Set(Setting setting) {
    std::erase_if(blocks, [&](const Block& nested) { return nested.name == setting.name && name != "object"; });
    std::erase_if(settings, [&](const Setting& other) { return other.name == setting.name; });
    settings.push_back(std::move(setting));
}

void Block::Reject(std::string_view reason) const {
    throw DataError(fmt::format("{}: <{}> {}", origin.Location(), name, reason));
}

std::string_view Blueprint::Name() const {
    const Setting* name = own.Find("name");
    return name ? std::string_view(name->value) : std::string_view();
}

Blueprint ExpandTemplate(const XmlElement& root, const TemplateSource& source) {
    return Expander(source).ExpandFile(root, {});
}
