/*
 * Ties the names used by game data and scenes to the debug types behind them. RegisterDebug is the
 * only way in and runs four steps: cheats, debug menu, tools and staging. Descriptions go into XML
 * mapping tables under a tag, and components go into the component registry under a type name.
 * Nothing here asks DebugSwitch, so the types are registered whether or not the run has its debug
 * tools on. The names are plain strings that the compiler cannot check against the types beside
 * them.
 */
#include "game/debug/RegisterDebug.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/debug/cheats/FriendCheats.h"
#include "game/debug/cheats/OverlayCheats.h"
#include "game/debug/cheats/PlayerCheats.h"
#include "game/debug/cheats/ServerCheats.h"
#include "game/debug/cheats/SocialCheats.h"
#include "game/debug/cheats/ViewCheats.h"
#include "game/debug/menu/DebugDescription.h"
#include "game/debug/menu/DebugEntry.h"
#include "game/debug/menu/DebugMenu.h"
#include "game/debug/staging/MovieActorDescription.h"
#include "game/debug/staging/MovieStudioUtils.h"
#include "game/debug/staging/StagingActor.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingClubPoses.h"
#include "game/debug/staging/StagingFloor.h"
#include "game/debug/staging/StagingMenu.h"
#include "game/debug/staging/StagingPoses.h"
#include "game/debug/staging/StagingPreviews.h"
#include "game/debug/staging/StagingRoom.h"
#include "game/debug/staging/StagingStage.h"
#include "game/debug/tools/AnimationNetworkRecorder.h"
#include "game/debug/tools/Console.h"
#include "game/debug/tools/DebugLabels.h"
#include "game/debug/tools/DeveloperAids.h"
#include "game/debug/tools/ExperimentDebugMenu.h"
#include "game/debug/tools/IapTesterMenu.h"
#include "game/debug/tools/InteractionDebugMenus.h"
#include "game/debug/tools/InteractionMarkers.h"
#include "game/debug/tools/NpcProfileActions.h"
#include "game/debug/tools/NpcProfileTools.h"
#include "game/debug/tools/RenderingStatisticsWindow.h"
#include "game/debug/tools/WorldMapTools.h"

namespace {

/// In the order of the debug menu's table; the names are the game data's.
void RegisterCheats() {
    using Table = DebugXmlToTypeMappings;
    // The tag is what the data uses, so AddBingoPointsDebugDescription is reached as
    // addBingoPoints. Renaming the class leaves the data working, while changing the tag cuts off
    // data that still has the old one. A new cheat needs its own line, at its place in the order.
    Table::AddMapping<AddBingoPointsDebugDescription>("addBingoPoints");
    Table::AddMapping<AddCashDebugDescription>("addCash");
    // Not to be confused with addStickers further down, which has a type of its own.
    Table::AddMapping<AddChatStickerDebugDescription>("addChatSticker");
    Table::AddMapping<AddCoinsDebugDescription>("addCoins");
    Table::AddMapping<AddCollectiblesDebugDescription>("addCollectibles");
    Table::AddMapping<AddCommunityEventPointsDebugDescription>("addCommunityEventPoints");
    Table::AddMapping<AddEventPointsDebugDescription>("addEventPoints");
    Table::AddMapping<AddExpDebugDescription>("addExp");
    Table::AddMapping<AddHeatPointsDebugDescription>("addHeatPoints");
    Table::AddMapping<AddItemDebugDescription>("addItem");
    Table::AddMapping<AddStickersDebugDescription>("addStickers");
    Table::AddMapping<AddVouchersDebugDescription>("addVouchers");
    Table::AddMapping<AudioChannelVolumeDebugDescription>("audioChannelVolume");
    // The tags for provoked errors are close to each other: causeServerPlatformError,
    // causeServerError, causeServerException and causeAllServerExceptions lead to four different
    // types. Compare the whole word before changing one.
    Table::AddMapping<CauseServerPlatformErrorDebugDescription>("causeServerPlatformError");
    Table::AddMapping<CauseLogicErrorDebugDescription>("causeLogicError");
    Table::AddMapping<CauseNoResponseErrorDebugDescription>("causeNoResponseError");
    Table::AddMapping<CauseServerErrorDebugDescription>("causeServerError");
    Table::AddMapping<CauseServerExceptionDebugDescription>("causeServerException");
    Table::AddMapping<CauseAllServerExceptionsDebugDescription>("causeAllServerExceptions");
    Table::AddMapping<CheckGiftsDebugDescription>("checkGifts");
    Table::AddMapping<CompleteFoodTruckDebugDescription>("completeFoodTruck");
    // The type's name lacks the Debug that most of its neighbours have. The table goes by the
    // template argument and the tag, so the naming pattern is a habit and not a condition.
    Table::AddMapping<CreateDefaultNpcProfileOrdersDescription>("createDefaultNpcProfileOrders");
    Table::AddMapping<CreateHigherVersionFakeFriendsDebugDescription>("createHigherVersionFakeFriends");
    Table::AddMapping<CreatePostmanDebugDescription>("createPostman");
    Table::AddMapping<DeleteGiftsDebugDescription>("deleteGifts");
    Table::AddMapping<DisplayRenderingStatisticsDebugDescription>("displayRenderingStatistics");
    Table::AddMapping<ExportExpansionItemsDebugDescription>("exportExpansionItems");
    Table::AddMapping<ExportMapDebugDescription>("exportMap");
    Table::AddMapping<FillFunctionalBuildingHelpSlotsDebugDescription>("fillFunctionalBuildingHelpSlots");
    Table::AddMapping<GenerateLateSaveGameDescription>("generateLateSaveGame");
    // The tag is written gotoLevel although the type says GoToLevel, so it cannot be derived from
    // the class name. The separate skipToLevel below has another type.
    Table::AddMapping<GoToLevelDebugDescription>("gotoLevel");
    Table::AddMapping<ImportMapDebugDescription>("importMap");
    // The tag drops the Create of its type, so a search for one spelling does not find the other.
    Table::AddMapping<CreateInitialItemsJsonDebugDescription>("initialItemsJson");
    Table::AddMapping<InputSaveDataDebugDescription>("inputSaveData");
    Table::AddMapping<LevelUpAllProductsDebugDescription>("levelUpAllProducts");
    Table::AddMapping<LoadNpcProfileDescription>("loadNpcProfile");
    Table::AddMapping<LocalizeTestDebugDescription>("localizeTest");
    Table::AddMapping<LongRequestDebugDescription>("longRequest");
    Table::AddMapping<ModifyKeyboardPanSpeedDebugDescription>("modifyKeyboardPanSpeed");
    Table::AddMapping<ModifyKeyboardRotationSpeedDebugDescription>("modifyKeyboardRotationSpeed");
    // Its counterpart resetTimeOffset is registered further down with the words the other way
    // round; the two are separate types.
    Table::AddMapping<OffsetTimeDebugDescription>("offsetTime");
    Table::AddMapping<ServerSignoutDebugDescription>("serverSignout");
    Table::AddMapping<ReceiveSocialProductHelpMessageDebugDescription>("receiveSocialProductHelpMessage");
    Table::AddMapping<RemoveAllCollectiblesDebugDescription>("removeAllCollectibles");
    Table::AddMapping<RemoveFacebookIncentiveItemDebugDescription>("removeFacebookIncentiveItem");
    Table::AddMapping<ResetBalanceDataDebugDescription>("resetBalanceData");
    Table::AddMapping<ResetOnlineGameDebugDescription>("resetOnlineGame");
    Table::AddMapping<ResetTimeOffsetDebugDescription>("resetTimeOffset");
    Table::AddMapping<SaveNpcProfileDescription>("saveNpcProfile");
    Table::AddMapping<SaveOnlineGameDebugDescription>("saveOnlineGame");
    Table::AddMapping<SendGiftsDebugDescription>("sendGifts");
    Table::AddMapping<SetGuildLeagueExpDebugDescription>("setGuildLeagueExp");
    Table::AddMapping<SetGuildLeagueLevelDebugDescription>("setGuildLeagueLevel");
    Table::AddMapping<ShowFacebookAccountConflictDebugDescription>("showFacebookAccountConflict");
    Table::AddMapping<ShowNewsstandItemsDebugDescription>("showNewsstandItems");
    Table::AddMapping<ReadNewsItemDebugDescription>("readNewsItem");
    Table::AddMapping<SetBondLevelsDebugDescription>("setBondLevels");
    Table::AddMapping<ShowVipPanelDebugDescription>("showVipPanel");
    Table::AddMapping<ShowIapPackPopupDescription>("showIapPackPopup");
    // This tag and the next differ only by Vip, and so do their types; keep the pairs together
    // when moving lines.
    Table::AddMapping<ShowCustomerServiceGiftPanelDebugDescription>("showCustomerServiceGiftPanel");
    Table::AddMapping<ShowCustomerServiceVipGiftPanelDebugDescription>("showCustomerServiceVipGiftPanel");
    Table::AddMapping<SkipGuildApplicationCooldownDebugDescription>("skipGuildApplicationCooldown");
    Table::AddMapping<SkipToLevelDebugDescription>("skipToLevel");
    Table::AddMapping<SwitchWorldDebugDescription>("switchWorld");
    Table::AddMapping<ThrowLongStackTraceExceptionDebugDescription>("throwLongStackTraceException");
    Table::AddMapping<ThrowNullReferenceExceptionDebugDescription>("throwNullReferenceException");
    Table::AddMapping<TimeScaleDebugDescription>("timeScale");
    Table::AddMapping<ToggleAllShopItemsDebugDescription>("toggleAllShopItems");
    Table::AddMapping<ToggleBingoTemplateDifficultyDebugDescription>("toggleBingoTemplateDifficulty");
    Table::AddMapping<ToggleBuildingAnimationsMenuDebugDescription>("toggleBuildingAnimationsMenu");
    Table::AddMapping<ToggleGoldenFoodTruckDebugDescription>("toggleGoldenFoodTruck");
    Table::AddMapping<ToggleHudDebugDescription>("toggleHud");
    Table::AddMapping<ToggleOrdersTypesDebugDescription>("toggleOrdersTypes");
    Table::AddMapping<ToggleScriptsDebugDescription>("toggleScripts");
    Table::AddMapping<ToggleSocialInteractionsMenuDebugDescription>("toggleSocialInteractionsMenu");
    Table::AddMapping<UploadSaveDataDebugDescription>("uploadSaveData");
    Table::AddMapping<VisitLocalPlayerDebugDescription>("visitLocalPlayer");
    Table::AddMapping<ZeroCurrenciesDebugDescription>("zeroCurrencies");
    Table::AddMapping<ShowHeyzapTestSuiteDebugDescription>("showHeyzapTestSuite");
    Table::AddMapping<SkipFunctionalItemUpgradeRequirementDebugDescription>("skipFunctionalItemUpgradeRequirement");
    Table::AddMapping<CompleteActiveQuestsDebugDescription>("completeActiveQuests");
    Table::AddMapping<SkipGuildGiftTimerDebugDescription>("skipGuildGiftTimerDebugDescription");
    Table::AddMapping<DelayVideoAdDebugDescription>("delayVideoAd");
    Table::AddMapping<GenerateGuildInvitationDebugDescription>("generateGuildInvitation");
    // The type says only Full where the tag says ToFullGuild. The tag without that ending belongs
    // to the line above.
    Table::AddMapping<GenerateGuildInvitationFullDebugDescription>("generateGuildInvitationToFullGuild");
    Table::AddMapping<ToggleExtraShopInfoDebugDescription>("toggleExtraShopInfo");
    Table::AddMapping<GetPlayerIdsDescription>("getPlayerIds");
    Table::AddMapping<OpenExperimentsDescription>("openExperiments");
    Table::AddMapping<SetQAServerDebugDescription>("setQAServer");
    // The last entry made here, but not the last in the table: RegisterStaging adds openStaging to
    // it later.
    Table::AddMapping<ShowAvatarShopItemDebugDescription>("showAvatarShopItem");
}

void RegisterDebugMenu() {
    // The entry's description goes into the general XmlToTypeMappings, while the cheats have
    // DebugXmlToTypeMappings. Both calls look alike, so check the table's name when adding a tag.
    XmlToTypeMappings::AddMapping<DebugEntryDescription>("debugEntry");
    // From here on components are registered, under the same name as their class. The menu, its
    // tabs and its kinds of entry each need a line, since registering the menu names only the
    // menu's own type.
    RegisterComponent<DebugMenu>("DebugMenu");
    RegisterComponent<DebugCategoryTab>("DebugCategoryTab");
    RegisterComponent<DebugActionEntry>("DebugActionEntry");
    RegisterComponent<DebugTextEntry>("DebugTextEntry");
    RegisterComponent<DebugValueEntry>("DebugValueEntry");
    RegisterComponent<GotoDebugMenuButton>("GotoDebugMenuButton");
    RegisterComponent<ShowDebugMenu>("ShowDebugMenu");
}

void RegisterTools() {
    // These classes are used without a namespace, so the registered name is the bare class name.
    // Renaming a class means deciding about the string as well: if it changes, whatever refers to
    // the component by name has to change with it.
    RegisterComponent<Console>("Console");
    RegisterComponent<DebugText>("DebugText");
    RegisterComponent<CurrentTimeLabel>("CurrentTimeLabel");
    RegisterComponent<DebugExpLabel>("DebugExpLabel");
    RegisterComponent<RenderingStatisticsWindow>("RenderingStatisticsWindow");
    // The menu and its button are separate components, so each has its own registration.
    RegisterComponent<IapTesterMenu>("IapTesterMenu");
    RegisterComponent<IapTesterButton>("IapTesterButton");
    RegisterComponent<PngExporterScript>("PngExporterScript");
    RegisterComponent<DebugServerManager>("DebugServerManager");
    RegisterComponent<DebugHotkeys>("DebugHotkeys");
    RegisterComponent<GridPositionDebug>("GridPositionDebug");
    RegisterComponent<DebugBuildingAreas>("DebugBuildingAreas");
    RegisterComponent<AnimationNetworkRecorder>("AnimationNetworkRecorder");
    // This and the next line register components, whereas the generateLateSaveGame and gotoLevel
    // tags above belong to descriptions. They sit in different registries, so neither registration
    // replaces the other.
    RegisterComponent<GenerateLateSaveGameBehaviour>("GenerateLateSaveGameBehaviour");
    RegisterComponent<GoToLevelDebugBehaviour>("GoToLevelDebugBehaviour");
    RegisterComponent<ExperimentDebugMenu>("ExperimentDebugMenu");
    RegisterComponent<ExperimentDebugMenuEntry>("ExperimentDebugMenuEntry");
    // CreateInteractiveBuildingDebugMenu and the UseInteractiveBuildingDebugMenu below are
    // different types, as are CreateSocialInteractionDebugMenu and SocialInteractionDebugMenu. The
    // first word is all that tells them apart.
    RegisterComponent<CreateInteractiveBuildingDebugMenu>("CreateInteractiveBuildingDebugMenu");
    RegisterComponent<CreateSocialInteractionDebugMenu>("CreateSocialInteractionDebugMenu");
    RegisterComponent<CreateDefaultNpcServingOrderMenu>("CreateDefaultNpcServingOrderMenu");
    RegisterComponent<DefaultNpcServingOrdersPanel>("DefaultNpcServingOrdersPanel");
    RegisterComponent<DefaultNpcOrderIngredientEntry>("DefaultNpcOrderIngredientEntry");
    // The menu and its entry are registered here as components; the loadNpcProfile cheat above is
    // a description in the debug table.
    RegisterComponent<LoadNpcProfileDebugMenu>("LoadNpcProfileDebugMenu");
    RegisterComponent<LoadNpcProfileDebugEntry>("LoadNpcProfileDebugEntry");
    RegisterComponent<SaveNpcProfileDebugMenu>("SaveNpcProfileDebugMenu");
    RegisterComponent<EditingNpcProfileGameMode>("EditingNpcProfileGameMode");
    RegisterComponent<UseInteractiveBuildingDebugMenu>("UseInteractiveBuildingDebugMenu");
    RegisterComponent<AnchorTriggerDataDebugButton>("AnchorTriggerDataDebugButton");
    RegisterComponent<SocialInteractionDebugMenu>("SocialInteractionDebugMenu");
    RegisterComponent<SocialInteractTriggerDebugButton>("SocialInteractTriggerDebugButton");
    // A call to another registering function and not a component of its own. It sits here so that
    // RegisterDebug covers it along with the tools.
    RegisterWorldMapRecords();
}

/// The staging tool's parts, named as a staged scene's file names them.
void RegisterStaging() {
    // The description goes into the general table as movieActor, while the component
    // MovieStudio.MovieActor is registered separately below. One name is an XML tag, the other a
    // component name.
    XmlToTypeMappings::AddMapping<MovieStudio::MovieActorDescription>("movieActor");
    // After the cheats: the debug menu's way into a staged scene.
    DebugXmlToTypeMappings::AddMapping<OpenStagingDebugDescription>("openStaging");
    // The names here spell out the namespaces, with a dot for each double colon:
    // MovieStudio::Stage becomes MovieStudio.Stage. Moving a class to another namespace does not
    // change its string, and scene files that use the old name depend on that.
    RegisterComponent<MovieStudio::Stage>("MovieStudio.Stage");
    RegisterComponent<MovieStudio::Floor>("MovieStudio.Floor");
    RegisterComponent<MovieStudio::Room>("MovieStudio.Room");
    // The prefix keeps this type apart from the game's own Building. Note the singular: the
    // Buildings in the names below is a namespace, not this class.
    RegisterComponent<MovieStudio::Building>("MovieStudio.Building");
    RegisterComponent<MovieStudio::MovieActor>("MovieStudio.MovieActor");
    // The particular buildings have a namespace of their own, which adds one more part to the
    // name, as in MovieStudio.Buildings.CruiseShip.
    RegisterComponent<MovieStudio::Buildings::CruiseShip>("MovieStudio.Buildings.CruiseShip");
    RegisterComponent<MovieStudio::Buildings::Mailbox>("MovieStudio.Buildings.Mailbox");
    RegisterComponent<MovieStudio::Buildings::Newsstand>("MovieStudio.Buildings.Newsstand");
    RegisterComponent<MovieStudio::Buildings::ChefChallenge>("MovieStudio.Buildings.ChefChallenge");
    RegisterComponent<MovieStudio::Buildings::DailyRewardWheel>("MovieStudio.Buildings.DailyRewardWheel");
    RegisterComponent<MovieStudio::Buildings::Fountain>("MovieStudio.Buildings.Fountain");
    RegisterComponent<MovieStudio::Buildings::PrizeTent>("MovieStudio.Buildings.PrizeTent");
    RegisterComponent<MovieStudio::Buildings::TradingStall>("MovieStudio.Buildings.TradingStall");
    RegisterComponent<MovieStudio::Buildings::VideoBillboard>("MovieStudio.Buildings.VideoBillboard");
    RegisterComponent<MovieStudio::Buildings::FoodClub>("MovieStudio.Buildings.FoodClub");
    RegisterComponent<MovieStudio::Buildings::GuildArch>("MovieStudio.Buildings.GuildArch");
    RegisterComponent<MovieStudio::Buildings::IngredientStorage>("MovieStudio.Buildings.IngredientStorage");
    // The Shared namespace is part of the name too, so ActorPreview alone would not be the
    // registered name.
    RegisterComponent<MovieStudio::Shared::ActorPreview>("MovieStudio.Shared.ActorPreview");
    RegisterComponent<MovieStudio::Shared::BuildingPreview>("MovieStudio.Shared.BuildingPreview");
    RegisterComponent<MovieStudio::Shared::RoomPreview>("MovieStudio.Shared.RoomPreview");
    RegisterComponent<MovieStudio::Shared::TilePreview>("MovieStudio.Shared.TilePreview");
    RegisterComponent<MovieStudio::Shared::WallpaperPreview>("MovieStudio.Shared.WallpaperPreview");
    RegisterComponent<MovieStudio::Shared::StagingOutlines>("MovieStudio.Shared.StagingOutlines");
    RegisterComponent<MovieStudio::Shared::EditorFlags>("MovieStudio.Shared.EditorFlags");
    // The exception among the staging components: its name leaves out MovieStudio, although the
    // class is in that namespace. Adding the prefix to match the others would change the name it
    // is found by.
    RegisterComponent<MovieStudio::StagingMenu>("StagingMenu");
}

}  // namespace

void RegisterDebug() {
    // Has to stay ahead of RegisterStaging, since both add to the debug table and openStaging is
    // meant to follow the cheats.
    RegisterCheats();
    RegisterDebugMenu();
    RegisterTools();
    RegisterStaging();
}
