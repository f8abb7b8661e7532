/*
 * Turns a blueprint into a detached object tree in two passes: one makes the objects and queues
 * their components, the other fills the components' fields. Each queued component keeps a pointer
 * to its block, so the blueprint must outlive Build, and since nothing empties the queue, each
 * blueprint needs a builder of its own. Fields are matched by name and then read according to
 * their shape, with records, lists and optionals recursing into their elements. References and
 * operation calls are looked up from `reading`, the component being filled. Bad input ends the
 * build with an exception.
 */
#include "engine/templates/TemplateBuilder.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/Cloning.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/OperationCall.h"
#include "engine/templates/Template.h"

namespace {

// The `value` passed in is the default: a missing setting leaves it alone, so no "scale" gives
// Vec3(1), while one that does not parse is rejected.
template <class T>
T ValueOf(const Block& block, std::string_view name, T value) {
    const Setting* setting = block.Find(name);
    if (setting && !ParseField(setting->value, value)) {
        setting->Reject("cannot be read");
    }
    return value;
}

/// Breadth first, so that the nearest of several namesakes wins.
SceneObject* FindNearestBelow(SceneObject& top, std::string_view path) {
    // The list grows while it is walked, hence the index: an insertion may move the elements and
    // would invalidate an iterator.
    std::vector<SceneObject*> queue = {&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* found = queue[i]->FindChild(path)) {
            return found;
        }
        queue.insert(queue.end(), queue[i]->ChildList().begin(), queue[i]->ChildList().end());
    }
    return nullptr;
}

// Stops at the first match, which matters to ReadReference, whose test also writes the field.
template <class Test>
Component* FirstOf(const std::vector<Component*>& components, const Test& test) {
    const auto found = std::find_if(components.begin(), components.end(), test);
    return found == components.end() ? nullptr : *found;
}

}  // namespace

Ptr<SceneObject> TemplateBuilder::Build(const Blueprint& blueprint) {
    // All objects first, since a field may refer to any of them.
    Ptr<SceneObject> root = BuildObjects(blueprint);
    // One list for all, so that its room is made once.
    Declared declared;
    for (const auto& [component, block] : components) {
        reading = component;
        // Read into a local as if it were a field, and applied through SetEnabled once the other
        // fields are filled. `declared` then holds this local's address, so it must be cleared
        // before the next component.
        bool enabled = component->IsEnabled();
        declared.clear();
        Fields fields(declared);
        fields.Add("enabled", enabled);
        component->DeclareFields(fields);
        ReadFields(declared, *block);
        component->SetEnabled(enabled);
    }
    return root;
}

Ptr<SceneObject> TemplateBuilder::BuildObjects(const Blueprint& blueprint) {
    const Block& own = blueprint.own;
    Ptr<SceneObject> object = Make<SceneObject>(blueprint.Name());
    object->SetTag(ValueOf<std::string>(own, "tag", ""));
    // Without a layer the object is marked as inheriting, not put on layer 0, so that a copy can
    // take the layer of its new parent.
    object->SetLayer(own.Find("layer") ? Layers::Named(own.Find("layer")->value) : kInheritedLayer);
    object->SetLocalPosition(ValueOf(own, "at", Vec3(0)));
    object->SetLocalEuler(ValueOf(own, "turn", Vec3(0)));
    object->SetLocalScale(ValueOf(own, "scale", Vec3(1)));
    Lifecycle::SetActiveSilently(*object, ValueOf(own, "active", true));

    // Queued before the children are built, so fields are later filled parent first, in document
    // order.
    for (const Block& block : blueprint.components) {
        components.emplace_back(object->Add(*ComponentRegistry::Find(block.name)), &block);
    }
    for (const Blueprint& child : blueprint.children) {
        Lifecycle::Adopt(*object, *BuildObjects(child));
    }
    return object;
}

void TemplateBuilder::ReadFields(const Declared& declared, const Block& block) {
    const auto read = [&](const auto& given) {
        // Searched from the back: of two fields with one name, the one declared last gets the
        // value. "enabled", which Build adds first, thus yields to a component's own field of that
        // name.
        const auto field = std::find_if(declared.rbegin(), declared.rend(),
                                        [&](const Fields::Field& other) { return other.name == given.name; });
        if (field == declared.rend()) {
            given.Reject("is not a field of " + block.name);
        }
        Read(*field->type, field->address, given);
    };
    std::for_each(block.settings.begin(), block.settings.end(), read);
    // Child elements come after attributes, so a field given both ways ends up with what the
    // element says.
    std::for_each(block.blocks.begin(), block.blocks.end(), read);
}

void TemplateBuilder::Read(const FieldType& type, void* field, const Setting& setting) {
    switch (type.shape) {
        case FieldType::Shape::Value:
            if (!type.parse(setting.value, field)) {
                setting.Reject("cannot be read");
            }
            return;
        case FieldType::Shape::Reference:
            return ReadReference(type, field, setting);
        case FieldType::Shape::Template:
            if (setting.value.starts_with('@')) {
                *static_cast<Template*>(field) = &Resolve(setting.value, setting);
                return;
            }
            *static_cast<Template*>(field) = setting.value;
            // The path is not looked up here, as its file is read only when needed. It is noted
            // for Templates::DanglingPaths to check later.
            templatePaths.push_back(setting);
            return;
        case FieldType::Shape::Call:
            *static_cast<OperationCall*>(field) = ReadCall(setting);
            return;
        case FieldType::Shape::Record:
            // Throws, so control does not run on into the next case.
            setting.Reject("is a record: write it as a child element");
        case FieldType::Shape::Optional:
            // The element must exist before its address can be asked for, so naming an optional
            // makes it present, even with empty text.
            type.resize(field, 1);
            return Read(*type.element, type.at(field, 0), setting);
        case FieldType::Shape::List:
            // Blank text gives an empty list, and "a, b" gives two entries, "a" and "b". A comma
            // always separates, so an entry that contains one has to be a child element.
            const auto entries = IsBlank(setting.value) ? std::vector<std::string>() : Split(setting.value, ',');
            type.resize(field, entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                Read(*type.element, type.at(field, i), Setting{setting.name, Trim(entries[i]), setting.origin});
            }
    }
}

void TemplateBuilder::Read(const FieldType& type, void* field, const Block& block) {
    // Tested before "value" is looked for, so that a record may have a field of that name.
    if (type.shape == FieldType::Shape::Record) {
        Declared declared;
        Fields fields(declared);
        type.declare(field, fields);
        ReadFields(declared, block);
    } else if (const Setting* value = block.Find("value")) {
        Read(type, field, *value);
    } else if (type.shape == FieldType::Shape::Optional) {
        type.resize(field, 1);
        Read(*type.element, type.at(field, 0), block);
    } else if (type.shape == FieldType::Shape::List) {
        // Emptied first, so that entries start fresh: a record that sets only some fields would
        // otherwise keep the rest from a default entry.
        type.resize(field, 0);
        type.resize(field, block.blocks.size());
        for (std::size_t i = 0; i < block.blocks.size(); ++i) {
            Read(*type.element, type.at(field, i), block.blocks[i]);
        }
    } else {
        block.Reject("needs a value");
    }
}

void TemplateBuilder::ReadReference(const FieldType& type, void* field, const Setting& setting) const {
    if (setting.value.empty()) {
        type.point(field, nullptr);
        return;
    }
    SceneObject& object = Resolve(setting.value, setting);
    const auto fits = [&](Component* component) { return type.point(field, component); };
    // `point` both tests and writes: it sets the field and returns true only when the class fits.
    // The object itself is tried first, then the components, inactive ones included.
    if (!type.point(field, &object) && !FirstOf(object.GetAllInChildren<Component>(Inactive::Include), fits)) {
        setting.Reject("has no component of the class that the field wants");
    }
}

SceneObject& TemplateBuilder::Resolve(std::string_view reference, const Setting& setting) const {
    if (!reference.starts_with('@')) {
        setting.Reject("is not a reference: those start with @");
    }
    std::string_view path = reference.substr(1);
    SceneObject* scope = reading->Object();
    // Each leading ".." climbs one parent and drops up to three characters: "../../Title" climbs
    // twice and leaves "Title", and a bare ".." leaves nothing, which means the parent itself.
    // Climbing past the root leaves no scope, and the reference is rejected.
    for (; scope && path.starts_with(".."); path.remove_prefix(std::min(path.size(), std::size("../") - 1))) {
        scope = scope->Parent();
    }
    if (scope && (path.empty() || path == ".")) {
        return *scope;
    }
    // The search widens one ancestor at a time, so a namesake close to the component wins over one
    // elsewhere in the template.
    for (; scope; scope = scope->Parent()) {
        if (SceneObject* found = FindNearestBelow(*scope, path)) {
            return *found;
        }
        // The root is nobody's child, so only this test can find it by name.
        if (scope->Name() == path) {
            return *scope;
        }
    }
    setting.Reject("refers to nothing");
}

OperationCall TemplateBuilder::ReadCall(const Setting& setting) const {
    if (setting.value.empty()) {
        return {};
    }
    const std::string_view text = setting.value;
    const std::size_t open = text.find('(');
    // Searched backwards from the bracket, so a dot in the argument does not count.
    // "@List.Select(2)" splits into "@List", "Select" and "2".
    const std::size_t dot = text.rfind('.', open);
    if (dot == text.npos) {
        setting.Reject("is not of the form Class.Operation");
    }
    const std::string_view holder = text.substr(0, dot);
    const std::string operation(text.substr(dot + 1, open == text.npos ? open : open - dot - 1));
    const std::string argument(open == text.npos ? "" : text.substr(open + 1, text.size() - open - 2));

    const auto declares = [&](Component* component) { return Fields::Declares(*component, operation); };
    // The class must match exactly. A holder that is no registered class gives null here, which
    // matches no component.
    const auto isNamed = [&, named = ComponentRegistry::Find(holder)](Component* component) {
        return &component->Class() == named && declares(component);
    };
    Component* target = nullptr;
    if (holder.starts_with('@')) {
        // Only the components of the object itself are asked, not those below it.
        target = FirstOf(Resolve(holder, setting).GetAll<Component>(), declares);
    } else {
        // The name may be that of a base class, so what merely has the operation comes second.
        const std::vector<Component*> above = reading->Object()->GetAllInParents<Component>();
        target = FirstOf(above, isNamed);
        // With no match above, the subtree of each ancestor is searched in turn, from the
        // component's own object outwards.
        for (SceneObject* scope = reading->Object(); scope && !target; scope = scope->Parent()) {
            target = FirstOf(scope->GetAllInChildren<Component>(Inactive::Include), isNamed);
        }
        // The holder's name no longer counts here: the first component above that declares the
        // operation takes the call.
        target = target ? target : FirstOf(above, declares);
    }
    if (!target) {
        setting.Reject("is an operation that nothing there declares");
    }
    return {target, operation, argument};
}
