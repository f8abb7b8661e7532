/*
 * Keeps an id and its looked-up description in step: setting either one updates or drops the
 * other, and reading the description fills the cache from the database. The field name under which
 * the id is declared is also the one that DescriptionAttributeOf answers for.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/DescriptionAttribute.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"

namespace MovieStudio::Shared {

/// A staged thing that names a description by its id, and looks it up the first time it is read.
template <class T>
class DescriptionAwareComponent : public Component, public IDescriptionFields {
public:
    static constexpr std::string_view ID_FIELD = "id";

    void DeclareFields(Fields& fields) override {
        Component::DeclareFields(fields);
        fields.Add(ID_FIELD, _id);
    }
    std::optional<DescriptionAttribute> DescriptionAttributeOf(std::string_view field) const override {
        return field == ID_FIELD ? std::optional(DescriptionAttribute::Of<T>()) : std::nullopt;
    }

    int id() const { return _id; }
    void setId(int value) {
        // Setting the same id again keeps the cached description, so no new lookup follows.
        if (value != _id) {
            _description = nullptr;
        }
        _id = value;
    }

    T* description() const {
        // A failed lookup leaves the cache null, so the next read asks the database again.
        if (!_description) {
            _description = DescriptionDatabase::FindDescription<T>(_id);
        }
        return _description;
    }
    void setDescription(T* value) {
        _description = value;
        _id = value ? value->id : 0;
    }

protected:
    int _id = 0;
    mutable Ptr<T> _description;
};

}  // namespace MovieStudio::Shared
