/*
 * Copies a tree of objects in two passes. CopyObjects builds the new objects and components and
 * records in `copies` which new one stands for which source; CopyFields then copies the field
 * values. The order matters because a field may refer to an object anywhere in the tree, even a
 * later one, and can be pointed at its copy only once that exists. References that lead out of the
 * tree keep their target.
 */
#include "engine/templates/Cloning.h"

#include <unordered_map>

#include "engine/scene/Lifecycle.h"
#include "engine/templates/Fields.h"
#include "engine/templates/OperationCall.h"
#include "engine/templates/Template.h"

namespace {

class Cloner {
public:
    explicit Cloner(bool keepsSamples) : keepsSamples(keepsSamples) {}

    // Works from parent to child, so an inherited layer is already settled when the children need
    // it. With `inheritedLayer` 3, a root on kInheritedLayer gets 3, its child on 5 keeps 5, and
    // an inheriting grandchild below that gets 5.
    Ptr<SceneObject> CopyObjects(const SceneObject& source, int inheritedLayer) {
        const Ptr<SceneObject> copy = Make<SceneObject>(source.Name());
        copy->SetTag(source.Tag());
        copy->SetLayer(source.Layer() == kInheritedLayer ? inheritedLayer : source.Layer());
        copy->SetLocalPosition(source.LocalPosition());
        copy->SetLocalRotation(source.LocalRotation());
        copy->SetLocalScale(source.LocalScale());
        Lifecycle::SetActiveSilently(*copy, source.IsActiveSelf());
        // Keyed by lifeline because that is what a handle can give when CopyReference looks up its
        // target.
        copies[&source.GetLifeline()] = copy;

        for (Component* component : source.ComponentList()) {
            Component* added = copy->Add(component->Class());
            added->SetEnabled(component->IsEnabled());
            copies[&component->GetLifeline()] = added;
            components.emplace_back(added, component);
        }
        // A sample is skipped with everything below it, so a reference to it from a copied
        // component still leads to the source's sample.
        for (const SceneObject* child : source.ChildList()) {
            if (keepsSamples || child->Tag() != kGallerySampleTag) {
                Lifecycle::Adopt(*copy, *CopyObjects(*child, copy->Layer()));
            }
        }
        return copy;
    }

    void CopyFields() {
        for (const auto& [to, from] : components) {
            CopyDeclared(to, from, [](void* component, Fields& fields) {
                static_cast<Component*>(component)->DeclareFields(fields);
            });
        }
    }

private:
    /// `declared` serves as a stack, so that copying allocates nothing for each component.
    void CopyDeclared(void* to, void* from, void (*declare)(void*, Fields&)) {
        // Nested records and lists come back here while an outer call is still looping, so each
        // call uses only the entries from `begin` on. With `begin` 4 and three fields, entries 4
        // to 6 belong to `to` and 7 to 9 to `from`. Both sides must therefore declare the same
        // fields in the same order.
        const std::size_t begin = declared.size();
        Fields fields(declared);
        declare(to, fields);
        const std::size_t count = declared.size() - begin;
        declare(from, fields);
        // Goes by index, since a nested call may grow `declared` and move its entries.
        for (std::size_t i = begin; i < begin + count; ++i) {
            Copy(*declared[i].type, declared[i].address, declared.at(i + count).address);
        }
        declared.resize(begin);
    }

    void Copy(const FieldType& type, void* to, void* from) {
        switch (type.shape) {
            case FieldType::Shape::Value:
                return type.copy(to, from);
            case FieldType::Shape::Reference:
                return CopyReference(type, to, *static_cast<WatchingHandle*>(from));
            case FieldType::Shape::Template:
                return CopyTemplate(*static_cast<Template*>(to), *static_cast<Template*>(from));
            case FieldType::Shape::Call:
                return CopyCall(*static_cast<OperationCall*>(to), *static_cast<OperationCall*>(from));
            case FieldType::Shape::Record:
                return CopyDeclared(to, from, type.declare);
            case FieldType::Shape::List:
            case FieldType::Shape::Optional:
                // The target gets its final size before any element's address is taken. Elements
                // are copied one by one, not as a whole list, so that references inside them are
                // redirected too. An optional counts as a list of 0 or 1.
                type.resize(to, type.count(from));
                for (std::size_t i = 0; i < type.count(from); ++i) {
                    Copy(*type.element, type.at(to, i), type.at(from, i));
                }
        }
    }

    void CopyReference(const FieldType& type, void* to, const WatchingHandle& from) {
        if (const auto inner = copies.find(from.GetLifeline()); inner != copies.end()) {
            // `point` casts to the class that the reference holds, which a bare Managed pointer
            // doesn't give.
            type.point(to, inner->second);
        } else {
            *static_cast<WatchingHandle*>(to) = from;
        }
    }

    void CopyTemplate(Template& to, const Template& from) {
        // A template without a path is known only by its source object, which may lie inside the
        // copied tree.
        to = from.Path().empty() ? Template(Remapped(from.Source())) : from;
    }

    void CopyCall(OperationCall& to, const OperationCall& from) {
        to = OperationCall(Remapped(from.Target()), from.Operation(), from.Argument());
    }

    template <class T>
    T* Remapped(T* source) const {
        const auto inner = copies.find(LifelineOf(source));
        // The cast holds because a component's copy is added with the same class as its source.
        return inner == copies.end() ? source : static_cast<T*>(inner->second);
    }

    bool keepsSamples;
    std::unordered_map<const Lifeline*, Managed*> copies;
    std::vector<std::pair<Component*, Component*>> components;
    std::vector<Fields::Field> declared;
};

}  // namespace

Ptr<SceneObject> CloneTree(const SceneObject& source, int inheritedLayer, bool keepsSamples) {
    Cloner cloner(keepsSamples);
    Ptr<SceneObject> copy = cloner.CopyObjects(source, inheritedLayer);
    cloner.CopyFields();
    return copy;
}
