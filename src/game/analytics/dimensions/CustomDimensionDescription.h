#pragma once

#include <string>
#include <vector>

#include "game/analytics/AnalyticsEventParameter.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"

class LocalPlayer;

/// One fact about the player or his device, which can be told even before he has logged in.
class CustomDimensionDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    virtual OptionalText LoadValue() const = 0;

    AnalyticsEventParameter analyticsEventParameter = {};
};

/// A fact that is worked out from the live player at every save, and kept in the preferences.
class PersistedCustomDimensionDescription : public CustomDimensionDescription {
public:
    static constexpr const char* kYes = "Yes";

    void DeclareFields(XmlFields& fields) override;
    OptionalText LoadValue() const override;

    /// While this is false the stored value stays as it is. Both need the local player.
    virtual bool HasValue() const { return true; }
    virtual OptionalText GetValue() const = 0;

    void SaveValue() const;
    void DeleteValue() const;

protected:
    static LocalPlayer& Player();
    static OptionalText YesOrNo(bool isSo) { return isSo ? kYes : "No"; }
    static OptionalText OnOrOff(bool isOn) { return isOn ? "On" : "Off"; }

private:
    std::string prefKey;
};

class CustomDimensionDatabase : public Database {
public:
    CustomDimensionDatabase();
    static CustomDimensionDatabase& Instance() { return GetInstance<CustomDimensionDatabase>(); }

    std::vector<OptionalText> LoadCustomDimensions() const;
    void SaveCustomDimensions() const;
    void ResetCustomDimensions() const;

    template <class T>
    std::vector<Ptr<T>> FindDescriptions() const {
        return DescriptionsOf<T>(customDimensionDescriptions);
    }
    template <class T>
    T* FindDescription() const {
        const std::vector<Ptr<T>> found = FindDescriptions<T>();
        return found.empty() ? nullptr : found.front().Get();
    }

    /// The stored value of the first T; none without one.
    template <class T>
    static OptionalText Stored() {
        const T* dimension = Instance().FindDescription<T>();
        return dimension ? dimension->LoadValue() : std::nullopt;
    }

private:
    std::vector<Ptr<CustomDimensionDescription>> customDimensionDescriptions;
};
