#pragma once

#include <optional>
#include <string>

#include "engine/base/Handles.h"
#include "engine/tasks/Task.h"
#include "game/ui/menus/MenuElement.h"

class ChildLayout;
class Label;
class Picture;
class TextInput;
class Texture;
struct MicroblogSession;

/// The photo just taken, with its ways to the album, the share sheet and the microblog. It owns the picture, and
/// writes it to a file once, when a share first needs one.
class PhotoMenu : public MenuElement {
public:
    static constexpr int JPEG_QUALITY = 100;
    static constexpr float FADE_DURATION = 0.5F;

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

    void Show(Ptr<Texture> picture);
    /// The picture as a JPEG file, or none when it cannot be written.
    std::optional<std::string> SaveScreenshotToFile();

private:
    Ref<Picture> texture;
    Ref<SceneObject> twitterTab;
    Ref<ChildLayout> tabGrid;
    Ptr<Texture> screenshot;
    std::optional<std::string> screenshotFilePath;
};

/// Saves the photo to the phone's album, or hands it to the share sheet.
class CameraRollPhotoPanel : public MenuElement {
public:
    static constexpr const char* ALBUM_NAME = "Pellbrook";

    void DeclareFields(Fields& fields) override;

private:
    void OnSave();
    void OnShare();
    Task SaveToAlbum(std::string path);
};

/// Hands the photo to the social network's app, through the share sheet.
class FacebookPhotoPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnShare();
};

/// Posts the photo to the microblog, with a caption.
class TwitterPhotoPanel : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void OnShare();
    void OnSession(const std::optional<MicroblogSession>& session);
    void Complete(bool success);

    Ref<TextInput> captionInput;
};

/// Whether the photo was saved or posted.
class PhotoUploadedMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/PhotoUploadedMenu";

    static PhotoUploadedMenu* Create(bool success, const std::string& successDescriptionTextId,
                                     const std::string& failDescriptionTextId);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnClose();

    Ref<Label> label;
    Ref<SceneObject> successIcon;
    Ref<SceneObject> failIcon;
};

/// The photo could not be stored: the way to the app's page of the system settings, where the permission is.
class PhotoSaveFailPermissionMenu : public MenuElement {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/Menu/PhotoSaveFailPermissionMenu";

    static PhotoSaveFailPermissionMenu* Create();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    void OnSettings();
    void OnClose();
};
