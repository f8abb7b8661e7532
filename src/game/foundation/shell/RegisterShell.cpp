/*
 * Enters the shell's components in the component registry under fixed names and maps one XML name
 * to its description type. It is a plain list of calls, with no state of its own and no condition.
 */
#include "game/foundation/shell/RegisterShell.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/foundation/assets/AssetBundleLoader.h"
#include "game/foundation/assets/AssetBundlesDescription.h"
#include "game/foundation/assets/AssetDownloadProgressBar.h"
#include "game/foundation/shell/AndroidExpansionFileDownloader.h"
#include "game/foundation/shell/LoadLevel.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/LoadingScreenHintRotator.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/SceneActivators.h"
#include "game/foundation/shell/ZarvoMainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/shell/menus/UnhandledExceptionDialogMenu.h"
#include "game/foundation/shell/menus/UpdateGameMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

void RegisterShell() {
    // This is a mapping for description data, not a component: the XML name "assetBundles" leads
    // to AssetBundlesDescription.
    XmlToTypeMappings::AddMapping<AssetBundlesDescription>("assetBundles");
    // Each string equals its class name, but the compiler does not tie the two together: renaming
    // a class leaves its string as it is, and a misspelt one still compiles.
    RegisterComponent<AndroidExpansionFileDownloader>("AndroidExpansionFileDownloader");
    RegisterComponent<AssetBundleLoader>("AssetBundleLoader");
    RegisterComponent<AssetDownloadProgressBar>("AssetDownloadProgressBar");
    RegisterComponent<DateTimeManager>("DateTimeManager");
    RegisterComponent<GameEntryPoint>("GameEntryPoint");
    RegisterComponent<LoadLevel>("LoadLevel");
    RegisterComponent<LoadingMenu>("LoadingMenu");
    RegisterComponent<LoadingOptimizer>("LoadingOptimizer");
    RegisterComponent<LoadingSceneActivator>("LoadingSceneActivator");
    RegisterComponent<LoadingScreenHintRotator>("LoadingScreenHintRotator");
    // The base controller and ZarvoMainController below have separate entries, so either can be
    // named.
    RegisterComponent<MainController>("MainController");
    RegisterComponent<MainSceneActivator>("MainSceneActivator");
    RegisterComponent<UnhandledExceptionDialogMenu>("UnhandledExceptionDialogMenu");
    RegisterComponent<UpdateGameMenu>("UpdateGameMenu");
    RegisterComponent<ZarvoMainController>("ZarvoMainController");
}
