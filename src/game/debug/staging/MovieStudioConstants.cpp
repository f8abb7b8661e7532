/*
 * Holds the staging tool's tables that tie description classes to their files, to the classes they
 * need and to the poses of buildings. Each table is built inside its function on the first call
 * and then returned by reference, so callers share one unchanging copy. Classes are named by
 * strings, and an entry in one table relates to another only if both spell the class alike. The
 * avatar files form a list of their own, which the file table reuses with the folder put in front.
 */
#include "game/debug/staging/MovieStudioConstants.h"

#include <string>

namespace MovieStudio::MovieStudioConstants {

namespace {

// No separator is added, because the base path ends in a slash: "wallpapers.xml" becomes
// "Assets/data/generated/xml/wallpapers.xml".
std::string Generated(std::string_view file) {
    return std::string(BASE_PATH) + std::string(file);
}

// The same joining for the source folder, so "areas.xml" becomes
// "Assets/data/source/xml/areas.xml". Which of the two helpers an entry uses decides the folder it
// is read from.
std::string Source(std::string_view file) {
    return std::string(SOURCE_BASE_PATH) + std::string(file);
}

// Turns the bare avatar file names into full paths in the same order, so that a file added to
// AvatarFiles() reaches SOURCE_MAP() without a second edit.
std::vector<std::string> AvatarPaths() {
    std::vector<std::string> paths;
    for (const std::string_view file : AvatarFiles()) {
        paths.push_back(Generated(file));
    }
    return paths;
}

}  // namespace

const std::vector<std::string_view>& AvatarFiles() {
    // Being local to the function, the list is built when first asked for, so AvatarPaths() can
    // use it whenever SOURCE_MAP() is first called, with no reliance on the order in which globals
    // are initialised. The views point at string literals, which last as long as the program.
    static const std::vector<std::string_view> files = {
        FILE_NAME_ACCESSORY, FILE_NAME_DRESS, FILE_NAME_EYE,   FILE_NAME_GLASS,  FILE_NAME_HAIR,
        FILE_NAME_HAT,       FILE_NAME_HEAD,  FILE_NAME_LOWER, FILE_NAME_MAKEUP, FILE_NAME_MOUSTACHE,
        FILE_NAME_SHOE,      FILE_NAME_SKIN,  FILE_NAME_SOCK,  FILE_NAME_UPPER,
    };
    return files;
}

const std::vector<SourceFiles>& SOURCE_MAP() {
    // The table is a vector and not a map, so it keeps the order written here, and nothing stops a
    // class from being listed twice; a new file for a listed class belongs in that class's entry.
    // The paths are owned strings, since they are joined at run time, while the class names are
    // views of literals. The actors' class carries its namespace, and a search for it without
    // "MovieStudio::" would not match.
    static const std::vector<SourceFiles> map = {
        {"AreaDescription", {Source("areas.xml")}},
        {"InitialItemsDescription", {Source("initialitems.xml")}},
        {"WallpaperItemDescription", {Generated("wallpapers.xml")}},
        {"FloorTileItemDescription", {Generated("tiles.xml")}},
        {"MovieStudio::MovieActorDescription", {Generated("moviestudio_actors.xml")}},
        {"AvatarItemDescription", AvatarPaths()},
        {"BuildingItemDescription",
         {Source("buildingitems.xml; G foodtruck.xml"), Source("decorconstructiondoors.xml"),
          Source("decorconstructionwindows.xml"), Source("decorindoorbathroom.xml"), Source("decorindoorbedroom.xml"),
          Source("decorindoordecorations.xml"), Source("decorindoorkitchen.xml"), Source("decorindoorliving.xml"),
          Source("decorindoorwalls.xml"), Source("decoroutdoordecorations.xml"), Source("decoroutdoorplants.xml"),
          Source("decortrophies.xml"), Source("eventworkstations.xml"), Source("functionalbuildings.xml"),
          Source("petbuildings.xml"), Source("workstations.xml"), Source("eventorderbuildings.xml"),
          Source("eventplanningbuildings.xml")}},
        {"ExpansionDescription", {Source("expansions.xml")}},
        {"ActorDescription", {Source("actors.xml")}},
        {"LeagueDescription", {Source("leagues.xml")}},
        {"IngredientStorageDescription", {Generated("storageproduct.xml"), Generated("storageguild.xml")}},
        {"GuildEventDescription", {Generated("guildevents.xml")}},
        {"SeasonDescription", {Source("seasons.xml")}},
        {"LocalizationDescription", {Source("localizations.xml")}},
        {"ThoughtDescription", {Generated("thoughts.xml")}},
        {"ProductItemDescription", {Generated("products.xml")}},
        {"CommunityEventDescription", {Generated("communityevents.xml")}},
        {"BingoEventItemDescription", {Generated("bingoevents.xml")}},
        {"IapPackDescription", {Generated("iappacks.xml")}},
        {"TimedIapDescription", {Generated("timediaps.xml")}},
        {"AchievementItemDescription", {Generated("achievements.xml")}},
        {"VoucherItemDescription", {Source("vouchers.xml")}},
        {"RoomItemDescription", {Source("room.xml")}},
        {"ScriptGroupDescription", {Source("scripts.xml")}},
        {"RelationshipItemDescription", {Generated("relationships.xml")}},
        {"NudgeScriptDescription", {Source("questnudgescripts.xml")}},
        {"NudgesDescription", {Source("nudges.xml")}},
        {"NotificationsDescription", {Generated("notifications.xml")}},
        {"GameGuideDescription", {Source("gameguide.xml")}},
        {"FreeOfferDescription", {Source("freeoffers.xml")}},
        {"ThoughtSlotsItemDescription", {Source("thoughtslots.xml"), Source("eventthoughtslots.xml")}},
        {"DelayGiftItemDescription", {Source("delaygifts.xml")}},
        {"CurrencyItemDescription", {Source("currencies.xml")}},
        {"BingoEventBoostItemDescription", {Source("bingoeventboosts.xml")}},
        {"StoryQuestDescription", {Generated("storyquests.xml"), Generated("seasonalquests.xml")}},
        {"IngredientItemDescription",
         {Generated("stickers.xml"), Generated("ingredients.xml"), Generated("collectibles.xml")}},
        {"CharacterInteractionDescription",
         {Generated("characterinteractions.xml"), Generated("questcharacterinteractions.xml")}},
        {"MysteryBoxItemDescription",
         {Generated("bingoeventmysteryboxes.xml"), Generated("bonusordermysteryboxes.xml"),
          Generated("prizetentmysteryboxes.xml"), Generated("guildeventmysteryboxes.xml"),
          Generated("chefchallengemysteryboxes.xml")}},
        {"PrizeTentItemDescription", {Generated("prizetent.xml")}},
        {"PetPartItemDescription", {Generated("petpartitems.xml")}},
        {"IAPDescription", {Generated("iaps.xml")}},
        {"HintDescription", {Generated("hints.xml")}},
        {"VideoAdDescription", {Generated("videoad.xml")}},
        {"DailyRewardItemDescription", {Generated("dailyreward.xml")}},
        {"InviteFriendsItemDescription", {Source("invitefriendscampaign.xml")}},
        {"SocialProductDescription", {Generated("socialproducts.xml")}},
    };
    return map;
}

const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& DEPENDENCIES_MAP() {
    // The table is one level deep: no class named on the right has an entry of its own on the
    // left, so following an entry once is enough. ShopItemDescription and QuestDescription stand
    // for groups of classes and have no files of their own in SOURCE_MAP(). A dependency added
    // here that itself needs others would break the one-step rule.
    static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> map = {
        {"MovieStudio::MovieActorDescription", {"AvatarItemDescription"}},
        {"ShopItemDescription",
         {"AvatarItemDescription", "BuildingItemDescription", "FloorTileItemDescription", "WallpaperItemDescription",
          "PetPartItemDescription"}},
        {"InitialItemsDescription", {"ExpansionDescription"}},
        {"QuestDescription", {"OpportunityQuestDescription", "StoryQuestDescription"}},
    };
    return map;
}

const std::vector<std::pair<std::string_view, std::string_view>>& BUILDING_CUSTIMIZERS() {
    // These are names only. The code that attaches poses works from kCustomizers in
    // MovieStudioUtils.cpp, which lists the same pairs as types in the same order, so a new kind
    // of building needs an entry in both places.
    static const std::vector<std::pair<std::string_view, std::string_view>> map = {
        {"MailboxBuildingDescription", "MovieStudio::Buildings::Mailbox"},
        {"FoodClubBuildingDescription", "MovieStudio::Buildings::FoodClub"},
        {"IngredientStorageBuildingDescription", "MovieStudio::Buildings::IngredientStorage"},
        {"FoodTruckComponentDescription", "MovieStudio::Buildings::CruiseShip"},
        {"AchievementBuildingDescription", "MovieStudio::Buildings::Fountain"},
        {"NewsstandBuildingDescription", "MovieStudio::Buildings::Newsstand"},
        {"TradingStallBuildingDescription", "MovieStudio::Buildings::TradingStall"},
        {"DailyRewardComponentDescription", "MovieStudio::Buildings::DailyRewardWheel"},
        {"PrizeTentBuildingDescription", "MovieStudio::Buildings::PrizeTent"},
        {"ChefChallengeBuildingDescription", "MovieStudio::Buildings::ChefChallenge"},
        {"VideoBillboardBuildingDescription", "MovieStudio::Buildings::VideoBillboard"},
    };
    return map;
}

}  // namespace MovieStudio::MovieStudioConstants
