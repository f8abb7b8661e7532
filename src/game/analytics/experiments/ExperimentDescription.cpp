/*
 * Binds the experiment records to their XML fields and looks a variant up by name. Each
 * DeclareFields runs the base class's version before adding its own fields.
 */
#include "game/analytics/experiments/ExperimentDescription.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"

void ExperimentVariantDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kinds<XmlToTypeMappings>(descriptions);
}

void ExperimentDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    // Variants are declared only while reading, so a pass in the other direction handles the tags
    // alone.
    if (fields.IsReading()) {
        fields.Children("variant", variants);
    }
    fields.ChildTexts("tag", tags);
}

ExperimentVariantDescription* ExperimentDescription::FindVariant(std::string_view variantName) const {
    const auto found = std::ranges::find_if(variants, [variantName](const ExperimentVariantDescription* variant) {
        return variant->Name() == variantName;
    });
    return found == variants.end() ? nullptr : found->Get();
}
