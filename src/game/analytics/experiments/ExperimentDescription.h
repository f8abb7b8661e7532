#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// One side of an experiment.
class ExperimentVariantDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Each takes the place of the description that has its id.
    std::vector<Ptr<Description>> descriptions;
};

/// An A/B test. The A/B service knows it, and its variants, by name.
class ExperimentDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null when there is none.
    ExperimentVariantDescription* FindVariant(std::string_view variantName) const;

    std::vector<Ptr<ExperimentVariantDescription>> variants;
    std::vector<std::string> tags;
};
