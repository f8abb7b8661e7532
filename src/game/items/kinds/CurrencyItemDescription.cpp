/*
 * Reads the name of the icon's template from the "prefab" attribute and instantiates that template
 * under the parent for each icon.
 */
#include "game/items/kinds/CurrencyItemDescription.h"

#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"

void CurrencyItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefabName);
}

SceneObject* CurrencyItemDescription::CreateIcon(SceneObject* parent) {
    return Utils::SceneObjectUtils::InstantiateSceneObject(prefabName, parent);
}
