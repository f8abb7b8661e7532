#pragma once

#include "engine/base/Handles.h"

class BinaryReader;
class BinaryWriter;
namespace Utils {
class JsonNode;
}

/// An object that has a binary save form.
class Savable {
public:
    virtual void WriteSaveData(BinaryWriter& writer) = 0;
    virtual void ReadSaveData(BinaryReader& reader) = 0;

protected:
    ~Savable() = default;
};

/// An object that saves itself as a record.
class JsonSavable {
public:
    /// Null when there is nothing to save.
    virtual Ptr<Utils::JsonNode> WriteSaveData() = 0;
    virtual void ReadSaveData(const Utils::JsonNode& node) = 0;

protected:
    ~JsonSavable() = default;
};
