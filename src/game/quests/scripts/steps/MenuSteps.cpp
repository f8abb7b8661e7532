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

/// Takes its menu with it when it ends.
class CreateMenuScript : public WaitForMenuScript {
public:
    void OnStarted() override {
        WaitFor(GetDescription<CreateMenuScriptDescription>()->CreateMenu());
        WaitForMenuScript::OnStarted();
    }

    void OnDestroyed() override {
        if (!MainController::IsPlaying()) {
            return;
        }
        if (UIController* controller = UIController::Instance()) {
            controller->DestroyMenu(menuBase);
        }
        if (const std::string& prefab = GetDescription<CreateMenuScriptDescription>()->prefab; !prefab.empty()) {
            SceneObjectDatabase::Instance()->UnloadSceneObject(prefab);
        }
    }
};

class CreateBuildingLockedMenuScriptDescription : public CreateMenuScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        CreateMenuScriptDescription::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
    }

    MenuBase* CreateMenu() override {
        const Building* building = BuildingManager::Instance()->GetBuildingWithId(buildingId);
        BuildableBuilding* buildable = building ? building->Object()->Get<BuildableBuilding>() : nullptr;
        return buildable ? BuildableLockedMenu::Create(buildable) : nullptr;
    }

private:
    int buildingId = 0;
};

class CreateTutorialEndMenuScriptDescription : public CreateMenuScriptDescription {
public:
    MenuBase* CreateMenu() override {
        MenuBase* menu = CreateMenuScriptDescription::CreateMenu();
        if (auto* endMenu = menu ? menu->Object()->GetInChildren<TutorialEndMenu>(Inactive::Include) : nullptr) {
            endMenu->Show(ScriptManager::Instance()->ActiveScriptGroupItem());
        }
        return menu;
    }
};

class ShowLevelUpMenuScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        MenuBase* menu = nullptr;
        if (MainController::GetLocalPlayer()->CanLevelUp()) {
            Menus::levelUpMenu->Show();
            menu = Menus::levelUpMenu->GetMenuBase();
        }
        return AddBehaviour<WaitForMenuScript>(parent)->WaitFor(menu);
    }
};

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

MenuBase* CreateMenuScriptDescription::CreateMenu() {
    // A step that threw would never finish, and nothing would be saved again.
    const SceneObject* source = Utils::SceneObjectUtils::FindTemplate(prefab);
    if (!source || !source->Get<MenuBase>()) {
        Log::Failure("There is no menu template \"{}\"", prefab);
        return nullptr;
    }
    return UIController::Instance()->CreateMenu(prefab);
}

ScriptBehaviour* CreateMenuScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<CreateMenuScript>(parent);
}

void RegisterMenuSteps() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<CreateMenuScriptDescription>("createMenu");
    Steps::AddMapping<CreateBuildingLockedMenuScriptDescription>("createBuildingLockedMenu");
    Steps::AddMapping<CreateTutorialEndMenuScriptDescription>("createTutorialEndMenu");
    Steps::AddMapping<ShowLevelUpMenuScriptDescription>("showLevelUpMenu");
    Steps::AddMapping<CloseActiveMenuScriptDescription>("closeActiveMenu");
}
