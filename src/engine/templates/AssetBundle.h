#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Handles.h"

class SceneObject;

/// Templates that are delivered apart from the application, in one file:
///
///     <bundle>
///       <template name="Gazebo"><object from="Kit/House" roof="Spire"/></template>
///     </bundle>
class AssetBundle : public Managed {
public:
    static constexpr std::string_view kExtension = ".bundle";
    static constexpr std::string_view kTemplateExtension = ".xml";

    /// Throws a DataError when the bytes are no bundle.
    explicit AssetBundle(std::string_view bytes);

    /// Makes its templates known as "<folder>/<name>", ahead of any built-in ones.
    void Mount(std::string_view folder);
    /// The source of a mounted template, given as "Gazebo.xml"; null when the bundle has none.
    SceneObject* LoadTemplate(std::string_view fileName) const;

private:
    std::string PathOf(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> templates;
    std::string mountFolder;
};
