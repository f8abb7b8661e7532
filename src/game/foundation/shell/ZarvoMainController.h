#pragma once

#include "engine/scene/Component.h"

class MainController;

/// Makes the framework's services and hands them to the application controller, after which it sits on one object.
class ZarvoMainController : public Component {
public:
    static constexpr const char* OFFLINE_USER_ID = "offlinePlayer";

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnServerAccessInitialize();

    Ref<MainController> mainController;
};
