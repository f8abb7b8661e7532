/*
 * Gathers compile-time constants under one namespace: item ids and id ranges, setting names, path
 * fragments, limits and template paths. The constants are inline, so any number of source files
 * can include them and share one definition, with no source file behind them. The ids are plain
 * ints, so the compiler cannot tell a building id from a script id, and only the name at the point
 * of use guards against a mix-up. The numbers refer to game data kept elsewhere, so a change here
 * has to go together with that data.
 */
#pragma once

#include <array>

#include "game/foundation/shell/GameConstants.h"

/// The game data that the code looks up directly, and the fixed sizes and paths of the game.
namespace ZarvoConstants {

/// The ids of one family of items, both ends included.
struct IdRange {
    // Both ends count: DECOR_ID_RANGE contains 250001 and 259999 but neither 250000 nor 260000. A
    // range whose first is greater than its last contains nothing.
    constexpr bool Contains(int id) const { return id >= first && id <= last; }

    // The ranges below are initialised by position, so first has to stay declared before last;
    // swapped, they would match no id.
    int first;
    int last;
};

// Trophies occupy two separate blocks, so a test for a trophy has to ask both ranges: 257600 is
// only in this one, 540001 only in the next.
inline constexpr IdRange TROPHIES_ID_RANGE_1{257501, 257999};
inline constexpr IdRange TROPHIES_ID_RANGE_2{540001, 549999};
// This range encloses the whole of TROPHIES_ID_RANGE_1, so 257600 passes both tests. Code that
// treats trophies differently from other decor has to test for trophies first.
inline constexpr IdRange DECOR_ID_RANGE{250001, 259999};
inline constexpr IdRange FUNCTIONAL_ID_RANGE{20001, 29999};
// Begins right above AVATAR_ID_RANGE: 4499999 is still an avatar id, 4500000 is in neither range
// and 4500001 is the first pet colour. The two do not overlap, so the order of testing them does
// not matter.
inline constexpr IdRange PET_COLORS_ID_RANGE{4500001, 4509999};
inline constexpr IdRange AVATAR_ID_RANGE{4400001, 4499999};

// These hold the name of a setting, not its value, so the string has to match the name under which
// the deployment supplies it.
inline constexpr DeploymentSetting QUILLMARCH_URL{"QUILLMARCH_URL"};
inline constexpr DeploymentSetting QUILLMARCH_FACEBOOK_URL{"QUILLMARCH_FACEBOOK_URL"};
inline constexpr DeploymentSetting CHAT_APP_ID{"CHAT_APP_ID"};

// Paths and layers.
inline constexpr const char* XML_PATH = "data/source/xml/";
// Like XML_PATH it ends in a slash, so a file name can be appended directly. Both are plain
// pointers, so one side of a + has to be a std::string.
inline constexpr const char* GENERATED_XML_PATH = "data/generated/xml/";
inline constexpr const char* GAME_ACTOR_LAYER = "GameActor";

// Grid and limits.
inline constexpr int CELL_WIDTH = 1;
inline constexpr int CELL_HEIGHT = 1;
// The halves are written out as floats because 1 / 2 in integers would give 0. They are not
// computed from the cell sizes, so a change to either size needs its half changed too: a width of
// 2 needs 1.0f.
inline constexpr float CELL_WIDTH_HALF = 0.5f;
inline constexpr float CELL_HEIGHT_HALF = 0.5f;
inline constexpr int STAFF_NAME_MAX_LENGTH = 30;
inline constexpr int NEW_ITEM_LABEL_THRESHOLD_DAYS = 21;
inline constexpr int RUN_MIN_NODE_COUNT = 5;
inline constexpr int DAILYREWARD_BONUS_COINS = 100;

// Actors.
inline constexpr int BUYER_GAME_ACTOR_ID = 1022;
inline constexpr int VISITOR_GAME_ACTOR_ID = 1027;
inline constexpr int GUILD_POSTMAN_GAME_ACTOR_ID = 1050;
inline constexpr int FRIEND_TEMPLATE_ID = 1501;
inline constexpr int FRIEND_START_RANGE_ID = 1502;
// UpdateGameMenu applies this actor to its portrait, so the id is needed even by a player whose
// version the server no longer accepts.
inline constexpr int DEFAULT_NPC_ACTOR_ID = 1503;
inline constexpr int DAILY_REWARD_ACTOR_ID = 1511;
inline constexpr int HOST_ACTOR_ID = 1513;
inline constexpr int HOSTESS_ACTOR_ID = 1514;
inline constexpr int VIP_AVATAR_ACTOR_ID = 1520;
inline constexpr int CS_AVATAR_ACTOR_ID = 1522;

// Name lists.
inline constexpr int FIRST_NAME_MALE_ID = 7001;
inline constexpr int FIRST_NAME_FEMALE_ID = 7002;
inline constexpr int LAST_NAME_ID = 7003;
inline constexpr int PET_NAME_ID = 7004;

// Resources and currencies.
inline constexpr int COIN_RESOURCE_ID = 11001;
inline constexpr int EXP_RESOURCE_ID = 11002;
// Promo cash and paid cash have an id each, so a lookup of one says nothing about the other.
inline constexpr int PROMO_CASH_RESOURCE_ID = 11003;
inline constexpr int PAID_CASH_RESOURCE_ID = 11004;
inline constexpr int RAINBOW_VOUCHER_RESOURCE_ID = 145001;
inline constexpr int GOLD_VOUCHER_RESOURCE_ID = 145002;
inline constexpr int SILVER_VOUCHER_RESOURCE_ID = 145003;
inline constexpr int BRONZE_VOUCHER_RESOURCE_ID = 145004;

// Ingredients and tokens.
inline constexpr int INGREDIENT_SAW_ID = 45006;
// The ids between this one and INGREDIENT_SAW_ID, 45007 and 45008, have no constant here, so the
// group is no complete list of that block.
inline constexpr int INGREDIENT_HELPING_HAND_ID = 45009;
inline constexpr int DIAMOND_TOKEN_ID = 46001;
inline constexpr int RUBY_TOKEN_ID = 46002;
inline constexpr int SAPPHIRE_TOKEN_ID = 46003;
inline constexpr int JADE_TOKEN_ID = 46004;
inline constexpr int CITRINE_TOKEN_ID = 46005;

// Collectibles.
inline constexpr int COLLECTIBLE_CALCULATOR_ID = 49001;
inline constexpr int COLLECTIBLE_ENCYCLOPEDIA_ID = 49002;
inline constexpr int COLLECTIBLE_MEASURING_TAPE_ID = 49003;
inline constexpr int COLLECTIBLE_POWER_TOOL_ID = 49004;
inline constexpr int COLLECTIBLE_STAKE_ID = 49005;
inline constexpr int COLLECTIBLE_SHOVEL_ID = 49006;
inline constexpr int COLLECTIBLE_ENERGY_DRINK_ID = 49007;
// The group skips 49008: counting from 49001 up to 49010 would meet ten ids for these nine
// constants, so do not loop over the numbers.
inline constexpr int COLLECTIBLE_NOTEPAD_ID = 49009;
inline constexpr int COLLECTIBLE_PLANKS_ID = 49010;

// Settings and loot.
inline constexpr int FUNCTIONAL_BUILDING_SETTINGS_ID = 30000;
inline constexpr int BUY_BUILDING_LOOT_ID = 53004;
inline constexpr int UPGRADE_STORAGE_LOOT_ID = 53005;
inline constexpr int THOUGHT_SLOTS_ID = 74001;
inline constexpr int PET_SETTINGS_ID = 148001;
inline constexpr int ANALYTICS_EVENTS_ID = 149101;
inline constexpr int ORDER_SETTINGS_ID = 330000;
inline constexpr int APPOINTMENT_COSTS_ID = 370001;
inline constexpr int MARKET_SETTINGS_ID = 520001;
inline constexpr int BINGO_EVENT_ORDER_SETTINGS_ID = 720001;
inline constexpr int BINGO_EVENT_TEMPLATES_ID = 720002;
inline constexpr int SERVER_SETTINGS_ID = 800001;
inline constexpr int DEFAULT_NPC_PROFILE_ID = 810001;
inline constexpr int GUILD_SETTINGS_ID = 1000001;
inline constexpr int RATE_OUR_APP_ID = 1010001;
// Stands out of numerical order, as the group is not sorted by id. Look through the whole of it
// before concluding that a number is unused.
inline constexpr int DEFAULT_TIME_ID = 170000;

// Player-state items.
inline constexpr int PLAYER_PROPERTIES_ID = 140301;
inline constexpr int IAP_TRANSACTION_ID = 140401;
inline constexpr int IAP_PACK_STATES_ID = 140402;
inline constexpr int VIP_ID = 140403;
// 140404, 140406 and 140407 have no constant here, which does not prove that the game data leaves
// them free.
inline constexpr int GUILD_EVENT_PENDING_PRIZE_ID = 140405;
inline constexpr int QUEST_ITEM_ID = 140408;
inline constexpr int CHEF_CHALLENGE_PENDING_PRIZE_ID = 140409;
inline constexpr int BINGO_EVENT_PENDING_PRIZE_ID = 140410;
inline constexpr int NOTIFICATIONS_ID = 141001;
inline constexpr int STASH_ITEM_ID = 144201;
inline constexpr int HELP_EXP_ITEM_ID = 1030001;

// Storages.
inline constexpr int RAW_STORAGE_ID = 142002;
inline constexpr int PRODUCT_STORAGE_ID = 142003;
inline constexpr int PRODUCT_MASTERY_ID = 142004;
inline constexpr int EVENT_STORAGE_ID = 142005;
inline constexpr int STICKER_STORAGE_ID = 142006;

// Buildings.
inline constexpr int FOOD_TRUCK_BUILDING_ID = 204004;
// The 204xxx ids are above FUNCTIONAL_ID_RANGE, which ends at 29999, so its Contains is false for
// these buildings.
inline constexpr int DAILY_REWARD_BUILDING_ID = 204005;
inline constexpr int ACHIEVEMENT_BUILDING_ID = 204014;
inline constexpr int COMMUNITY_EVENT_BUILDING_ID = 204017;
inline constexpr int SUPPLY_SHED_BUILDING_ID = 204018;
inline constexpr int CHEF_CHALLENGE_BUILDING_ID = 204019;
inline constexpr int PRIZE_TENT_BUILDING_ID = 204020;
inline constexpr int MAILBOX_BUILDING_ID = 204021;
inline constexpr int VIDEO_BILLBOARD_BUILDING_ID = 204023;
inline constexpr int BINGO_EVENT_BUILDING_ID = 204024;
inline constexpr int SOCIAL_WORKSTATION_ID = 1030002;
// Not the same id as PRIZE_TENT_BUILDING_ID, 204020. Both are ints, so passing the wrong one
// compiles without complaint.
inline constexpr int PRIZE_TENT_ID = 1005001;

// Orders, market and events.
inline constexpr int FOOD_TRUCK_ORDER_ID = 240002;
inline constexpr int MARKET_NPC_BUYERS = 500001;
inline constexpr int MARKET_NPC_ID = 500002;
inline constexpr int MARKET_WORLD_ID = 510001;
inline constexpr int CHEF_CHALLENGE_ID = 620001;

// Requirements and single items.
inline constexpr int TABLE_REQUIREMENT_ID = 350001;
inline constexpr int NOTIFICATION_PERMISSION_REQUIREMENT_ID = 350002;
inline constexpr int VIDEO_AD_ITEM_ID = 450001;
inline constexpr int WORD_FILTER_ID = 470001;
inline constexpr int ASSET_BUNDLE_ITEM_ID = 480001;
inline constexpr int BLANK_MALE_CUSTOMIZATION = 690001;
inline constexpr int BLANK_FEMALE_CUSTOMIZATION = 690002;

// Scripts.
inline constexpr int SCRIPT_TRADING_STALL_TUTORIAL = 300004;
inline constexpr int SCRIPT_VISIT_NPC_TUTORIAL = 300016;
inline constexpr int SCRIPT_GUILD_EVENT_END_ID = 300024;
inline constexpr int SCRIPT_ACHIEVEMENT_TUTORIAL_START = 300032;
inline constexpr int SCRIPT_ACHIEVEMENT_TUTORIAL_END = 300033;
inline constexpr int SCRIPT_CHEF_CHALLENGE_TUTORIAL = 300042;
inline constexpr int SCRIPT_CHEF_CHALLENGE_PRIZE = 300043;
inline constexpr int SCRIPT_CHEF_CHALLENGE_END_NO_POINTS = 300044;
inline constexpr int SCRIPT_CHEF_CHALLENGE_END_NOT_QUALIFIED = 300045;
inline constexpr int SCRIPT_CHEF_CHALLENGE_END_QUALIFIED = 300046;
inline constexpr int SCRIPT_CHEF_CHALLENGE_QUALIFIED = 300047;
inline constexpr int SCRIPT_SOCIAL_COLLECTIBLE_TUTORIAL = 300056;
inline constexpr int SCRIPT_TUTORIAL_DECOR = 300150;
inline constexpr int SCRIPT_FOCUS_BUILD_ID = 300201;
inline constexpr int SCRIPT_FOCUS_JOBS_ID = 300202;
inline constexpr int SCRIPT_SHOW_JOB_MINI_TUTORIAL = 300300;
inline constexpr int SCRIPT_WELCOME_GIFT = 301010;
inline constexpr int SCRIPT_BINGO_TUTORIAL = 301025;
inline constexpr int SCRIPT_BINGO_END = 301026;
inline constexpr int SCRIPT_BINGO_PRIZE = 301027;
inline constexpr int SCRIPT_BINGO_QUALIFIED = 301028;
inline constexpr int SCRIPT_INTRODUCE_ADS = 301056;

// Icon templates.
inline constexpr const char* DEFAULT_COIN_ICON_TEMPLATE = "UI/icons/CoinIcon";
inline constexpr const char* DEFAULT_CASH_ICON_TEMPLATE = "UI/icons/CashIcon";
inline constexpr const char* DEFAULT_STOCK_ICON_TEMPLATE = "UI/icons/StockIcon";
inline constexpr const char* DEFAULT_EXP_ICON_TEMPLATE = "UI/icons/ExpIcon";
inline constexpr const char* DEFAULT_HEAT_ICON_TEMPLATE = "UI/icons/HeatIcon";
// The constant and its path use different words, so a search for the multiplier will not lead to
// other uses of TokenIcon; search for the path as well.
inline constexpr const char* DEFAULT_MULTIPLIER_ICON_TEMPLATE = "UI/icons/TokenIcon";
inline constexpr const char* DEFAULT_GOLD_VAUCHER_ICON_TEMPLATE = "UI/icons/GoldVoucherIcon";
inline constexpr const char* DEFAULT_SILVER_VAUCHER_ICON_TEMPLATE = "UI/icons/SilverVoucherIcon";
inline constexpr const char* DEFAULT_BRONZE_VAUCHER_ICON_TEMPLATE = "UI/icons/BronzeVoucherIcon";
inline constexpr const char* DEFAULT_HELP_EXP_ACTIVE_ICON_TEMPLATE = "UI/icons/HelpExpIcon";
inline constexpr const char* DEFAULT_HELP_EXP_INACTIVE_ICON_TEMPLATE = "UI/icons/HelpExpCooldownIcon";
inline constexpr const char* PLAYER_PORTRAIT_ICON_TEMPLATE = "UI/icons/PlayerPortraitIcon";
inline constexpr const char* DEFAULT_ATTACK_LAND_EFFECT = "Effects/Attack";

// Data file names of the item families.
inline constexpr const char* FILE_NAME_ACCESSORY = "avataraccessoryitems";
// These are bare names without folder or extension, so none of them is a path that can be opened
// as it stands.
inline constexpr const char* FILE_NAME_DRESS = "avatardressitems";
inline constexpr const char* FILE_NAME_EYE = "avatareyeitems";
inline constexpr const char* FILE_NAME_GLASS = "avatarglassesitems";
inline constexpr const char* FILE_NAME_HAIR = "avatarhairitems";
inline constexpr const char* FILE_NAME_HAT = "avatarhatitems";
inline constexpr const char* FILE_NAME_HEAD = "avatarheaditems";
inline constexpr const char* FILE_NAME_LOWER = "avatarloweritems";
inline constexpr const char* FILE_NAME_MAKEUP = "avatarmakeupitems";
inline constexpr const char* FILE_NAME_MOUSTACHE = "avatarmoustacheitems";
inline constexpr const char* FILE_NAME_SHOE = "avatarshoeitems";
inline constexpr const char* FILE_NAME_SKIN = "avatarskinitems";
inline constexpr const char* FILE_NAME_SOCK = "avatarsockitems";
inline constexpr const char* FILE_NAME_UPPER = "avatarupperitems";
inline constexpr const char* FILE_NAME_DOOR = "decorconstructiondoors";
inline constexpr const char* FILE_NAME_WINDOW = "decorconstructionwindows";
inline constexpr const char* FILE_NAME_BATHROOM = "decorindoorbathroom";
inline constexpr const char* FILE_NAME_BEDROOM = "decorindoorbedroom";
inline constexpr const char* FILE_NAME_INDOOR_DECORATION = "decorindoordecorations";
inline constexpr const char* FILE_NAME_KITCHEN = "decorindoorkitchen";
inline constexpr const char* FILE_NAME_LIVING = "decorindoorliving";
inline constexpr const char* FILE_NAME_WALL = "decorindoorwalls";
inline constexpr const char* FILE_NAME_OUTDOOR_DECORATION = "decoroutdoordecorations";
inline constexpr const char* FILE_NAME_PLANTS = "decoroutdoorplants";
// The two _prod names here have _qa counterparts in the arrays at the end, so one family can be
// spread over several files.
inline constexpr const char* FILE_NAME_PETBUILDINGS = "petbuildings_prod";
inline constexpr const char* FILE_NAME_FUNCTIONALBUILDINGS = "functionalbuildings_prod";
inline constexpr const char* FILE_NAME_TROPHIES = "decortrophies";
inline constexpr const char* FILE_NAME_PETPARTITEMS = "petpartitems";
inline constexpr const char* FILE_NAME_WALLPAPER = "wallpapers";
inline constexpr const char* FILE_NAME_TILE = "tiles";
inline constexpr const char* FILE_NAME_WORKSTATIONS = "workstations";
inline constexpr const char* FILE_NAME_EVENT_ORDERBUILDINGS = "eventorderbuildings";
inline constexpr const char* FILE_NAME_EVENT_PLANNINGBUILDINGS = "eventplanningbuildings";
inline constexpr const char* FILE_NAME_EVENT_WORKSTATIONS = "eventworkstations";
inline constexpr const char* FILE_NAME_REMOVABLE_BUILDINGS = "removablebuildings";
// The size is deduced from the initialiser: one name makes it a std::array of one const char*.
// Another name can be added without touching code that loops over it, though the array's type
// changes with its size.
inline constexpr std::array FILE_NAME_PETBUILDINGS_QA = {"petbuildings_qa"};
inline constexpr std::array FILE_NAME_FUNCTIONALBUILDINGS_QA = {"functionalbuildings_qa"};

}  // namespace ZarvoConstants
