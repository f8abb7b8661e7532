#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextTable.h"
#include "game/gamedata/descriptions/XmlFields.h"

/// Game data for one language.
class LanguageDataDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("lang", lang, std::string(TextTable::kDefaultLanguage));
    }

    std::string lang{TextTable::kDefaultLanguage};
};

/// A text in one language, for game data that bring their own.
class LocalizedTextDescription : public LanguageDataDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        LanguageDataDescription::DeclareFields(fields);
        fields.Attribute("text", text);
    }

    std::string text;
};

/// The same data in several languages.
template <std::derived_from<LanguageDataDescription> T>
class MultiLanguageDataDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Children("langData", languageDataDescriptions);
    }

    /// Falls back to English; null when that is missing too.
    T* GetData(std::string_view langId) const {
        for (const std::string_view wanted : {langId, TextTable::kDefaultLanguage}) {
            for (T* data : languageDataDescriptions) {
                if (data->lang == wanted) {
                    return data;
                }
            }
        }
        return nullptr;
    }

    T* LocalizedData() const { return GetData(TextTable::Language()); }

    std::vector<Ptr<T>> languageDataDescriptions;
};
