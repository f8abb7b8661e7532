#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"

/// Opens a web address, unless that is empty.
class GotoURLButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

protected:
    std::string url;
};

/// Opens the maker's web site.
class GotoQuillmarchURL : public GotoURLButton {
public:
    void OnCreated() override;
};

/// Opens the maker's page on the social network.
class GotoQuillmarchFacebookURL : public GotoURLButton {
public:
    void OnCreated() override;
};

/// Opens the address that a text holds, so that each language has its own.
class GoToLocalizedURLButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

protected:
    std::string urlKey;
};

/// Opens the help pages.
class OpenFAQMenuButton : public GoToLocalizedURLButton {
public:
    OpenFAQMenuButton() { urlKey = "QuillmarchTallowmereFaqURL"; }
};

/// Opens the store's page of another app. It hides itself where that has none.
class GotoAppButton : public MenuElement {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    std::string appAppleId;
    std::string googlePackageName;
    std::string wp8AppId;
};

/// Opens the store's page for reviewing this game.
class GotoAppReview : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
};
