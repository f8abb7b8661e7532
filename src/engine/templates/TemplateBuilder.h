#pragma once

#include <utility>
#include <vector>

#include "engine/templates/Blueprint.h"
#include "engine/templates/Fields.h"

/// Turns a blueprint into the objects, outside the scene, that copies are made from.
class TemplateBuilder {
public:
    /// Throws a DataError that names the file, line and field.
    Ptr<SceneObject> Build(const Blueprint& blueprint);

    /// The fields that name other templates by path.
    const std::vector<Setting>& TemplatePaths() const { return templatePaths; }

private:
    using Declared = std::vector<Fields::Field>;

    Ptr<SceneObject> BuildObjects(const Blueprint& blueprint);
    void ReadFields(const Declared& declared, const Block& block);
    void Read(const FieldType& type, void* field, const Setting& setting);
    void Read(const FieldType& type, void* field, const Block& block);
    void ReadReference(const FieldType& type, void* field, const Setting& setting) const;
    SceneObject& Resolve(std::string_view reference, const Setting& setting) const;
    OperationCall ReadCall(const Setting& setting) const;

    std::vector<std::pair<Component*, const Block*>> components;
    Component* reading = nullptr;
    std::vector<Setting> templatePaths;
};
