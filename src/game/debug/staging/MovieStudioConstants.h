#pragma once

#include <string_view>
#include <utility>
#include <vector>

// The staging tool's fixed names: the scene files, the game data it loads for a staged scene, and which pose shows
// which kind of building.
namespace MovieStudio::MovieStudioConstants {

inline constexpr int INITIAL_ID = 9000000;
inline constexpr std::string_view MENU = "MovieStudio/";
inline constexpr std::string_view MENU_ACTORS = "Actors";
inline constexpr std::string_view MENU_NEW_SCENE = "New Scene";
inline constexpr std::string_view MENU_LOAD_SCENE = "Load Scene";
inline constexpr std::string_view ACTOR_PREFAB = "Actors/customer";
inline constexpr std::string_view BASE_PATH = "Assets/data/generated/xml/";
inline constexpr std::string_view SOURCE_BASE_PATH = "Assets/data/source/xml/";
inline constexpr std::string_view FILENAME_PREFIX = "moviestudio_";
inline constexpr std::string_view SCENE_PATH = "Assets/MovieStudio/Scenes/";

inline constexpr std::string_view FILE_NAME_ACCESSORY = "avataraccessoryitems.xml";
inline constexpr std::string_view FILE_NAME_DRESS = "avatardressitems.xml";
inline constexpr std::string_view FILE_NAME_EYE = "avatareyeitems.xml";
inline constexpr std::string_view FILE_NAME_GLASS = "avatarglassesitems.xml";
inline constexpr std::string_view FILE_NAME_HAIR = "avatarhairitems.xml";
inline constexpr std::string_view FILE_NAME_HAT = "avatarhatitems.xml";
inline constexpr std::string_view FILE_NAME_HEAD = "avatarheaditems.xml";
inline constexpr std::string_view FILE_NAME_LOWER = "avatarloweritems.xml";
inline constexpr std::string_view FILE_NAME_MAKEUP = "avatarmakeupitems.xml";
inline constexpr std::string_view FILE_NAME_MOUSTACHE = "avatarmoustacheitems.xml";
inline constexpr std::string_view FILE_NAME_SHOE = "avatarshoeitems.xml";
inline constexpr std::string_view FILE_NAME_SKIN = "avatarskinitems.xml";
inline constexpr std::string_view FILE_NAME_SOCK = "avatarsockitems.xml";
inline constexpr std::string_view FILE_NAME_UPPER = "avatarupperitems.xml";

/// The avatar files, in the order the actors' items are loaded; each lies in BASE_PATH.
const std::vector<std::string_view>& AvatarFiles();

/// A description class and the files that hold it, in the order they are loaded.
struct SourceFiles {
    std::string_view descriptionClass;
    std::vector<std::string> files;
};
const std::vector<SourceFiles>& SOURCE_MAP();

/// A description class and those that a staged scene needs with it.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& DEPENDENCIES_MAP();

/// A kind of building, by its component description's class, and the pose that shows it.
const std::vector<std::pair<std::string_view, std::string_view>>& BUILDING_CUSTIMIZERS();

}  // namespace MovieStudio::MovieStudioConstants
