/*
 * Runs the steps that open or close menus, most of which hold their group until the menu is gone.
 * A description adds a behaviour, whose OnStarted calls the virtual CreateMenu and waits for the
 * result, and whose OnDestroyed removes the menu and unloads its template. Variants replace
 * CreateMenu alone and return null when there is nothing to show, which ends the step. The
 * level-up and closing steps work on menus that already exist and bypass this path.
 */
#include "game/quests/scripts/steps/MenuSteps.h"

#include "engine/base/Log.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/cinematics/TutorialEndMenu.h"
#include "game/quests/scripts/RegisterScripts.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/levelup/LevelUpMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/menus/BuildableLockedMenu.h"

namespace {

class CreateBuildingLockedMenuScriptDescription : public CreateMenuScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        CreateMenuScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
    }

    int buildingId = 0;

protected:
    // Defined below the behaviour, since the two classes need each other: the behaviour reads
    // buildingId, and this method needs the behaviour's complete type.
    ScriptBehaviour* StartImpl(SceneObject* parent) override;
};

/// The locked menu of a buildable building in the world; nothing for any other.
class CreateBuildingLockedMenuScript : public CreateMenuScript {
protected:
    MenuBase* CreateMenu() override {
        // The description is available because CreateMenu is called from OnStarted, after
        // AddBehaviour has set it. In OnCreated this would be null.
        const int id = GetDescription<CreateBuildingLockedMenuScriptDescription>()->buildingId;
        const Building* building = BuildingManager::Instance()->GetBuildingWithId(id);
        // Both an unknown id and a building without this component end in a null menu, so the step
        // finishes and the group goes on.
        BuildableBuilding* buildable = building ? building->Object()->Get<BuildableBuilding>() : nullptr;
        return buildable ? BuildableLockedMenu::Create(buildable) : nullptr;
    }
};

ScriptBehaviour* CreateBuildingLockedMenuScriptDescription::StartImpl(SceneObject* parent) {
    return StartCreateMenu<CreateBuildingLockedMenuScript>(parent);
}

/// The template's menu, whose tutorial end shows the rewards of the group that is playing.
class CreateTutorialEndMenuScript : public CreateMenuScript {
protected:
    MenuBase* CreateMenu() override {
        MenuBase* menu = CreateMenuScript::CreateMenu();
        // Inactive children are searched too, so an end menu that is still switched off in the
        // template is found. A menu without one is still returned and waited for.
        if (auto* endMenu = menu ? menu->Object()->GetInChildren<TutorialEndMenu>(Inactive::Include) : nullptr) {
            endMenu->Show(ScriptManager::Instance()->ActiveScriptGroupItem());
        }
        return menu;
    }
};

class CreateTutorialEndMenuScriptDescription : public CreateMenuScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        return StartCreateMenu<CreateTutorialEndMenuScript>(parent);
    }
};

/// Waits for the level-up menu, when the player has a level to take.
class ShowLevelUpMenuScript : public WaitForMenuScript {
public:
    ShowLevelUpMenuScript* Show() {
        // Without a level to take, WaitFor is never called, and the step finishes when it first
        // runs. The behaviour is returned in both cases, so the manager waits for it either way.
        if (MainController::GetLocalPlayer()->CanLevelUp()) {
            Menus::levelUpMenu->Show();
            WaitFor(Menus::levelUpMenu->GetMenuBase());
        }
        return this;
    }
};

class ShowLevelUpMenuScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        return AddBehaviour<ShowLevelUpMenuScript>(parent)->Show();
    }
};

// Closes at most one menu, the active one, and does not wait for it: the group moves on to its
// next step at once.
class CloseActiveMenuScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        if (MenuBase* menu = UIController::Instance()->GetActiveMenu()) {
            menu->Deactivate();
        }
    }
};

}  // namespace

void CreateMenuScriptDescription::DeclareFields(XmlFields& fields) {
    ScriptDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
}

ScriptBehaviour* CreateMenuScriptDescription::StartImpl(SceneObject* parent) {
    return StartCreateMenu<CreateMenuScript>(parent);
}

void CreateMenuScript::OnStarted() {
    // The menu has to be set before the base's OnStarted, which finishes the step when it finds
    // none.
    WaitFor(CreateMenu());
    WaitForMenuScript::OnStarted();
}

void CreateMenuScript::OnDestroyed() {
    // Once the game is no longer playing, the method leaves before it touches either singleton.
    if (!MainController::IsPlaying()) {
        return;
    }
    if (UIController* controller = UIController::Instance()) {
        // The menu goes before its template is unloaded, since it was created from it.
        controller->DestroyMenu(menuBase);
    }
    // A variant that builds its menu another way, such as the locked building menu, may name no
    // template and then has nothing to unload.
    if (const std::string& prefab = GetDescription<CreateMenuScriptDescription>()->prefab; !prefab.empty()) {
        SceneObjectDatabase::Instance()->UnloadSceneObject(prefab);
    }
}

MenuBase* CreateMenuScript::CreateMenu() {
    const std::string& prefab = GetDescription<CreateMenuScriptDescription>()->prefab;
    // A step that threw would never finish, and nothing would be saved again.
    const SceneObject* source = Utils::SceneObjectUtils::FindTemplate(prefab);
    if (!source || !source->Get<MenuBase>()) {
        Log::Failure("There is no menu template \"{}\"", prefab);
        // With a null menu the step finishes when it first runs, so a wrong template name costs
        // the menu but does not stop the group.
        return nullptr;
    }
    return UIController::Instance()->CreateMenu(prefab);
}

// The first three kinds share the prefab attribute through their base class, but each needs an
// element name of its own, because the name alone selects the class.
void RegisterMenuSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<CreateMenuScriptDescription>("createMenu");
    Steps::AddMapping<CreateBuildingLockedMenuScriptDescription>("createBuildingLockedMenu");
    Steps::AddMapping<CreateTutorialEndMenuScriptDescription>("createTutorialEndMenu");
    Steps::AddMapping<ShowLevelUpMenuScriptDescription>("showLevelUpMenu");
    Steps::AddMapping<CloseActiveMenuScriptDescription>("closeActiveMenu");
}
