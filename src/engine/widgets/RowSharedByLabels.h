#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Label;
class Widget;

/// Shares a row's width among its entries by what their labels need, so that a long word takes the room that short
/// ones leave and every label of the row is drawn at one size: the entries of a horizontal `LayoutStack` on the same
/// object, each with a label at `label` inside it. Where the row is too narrow for all of them, each entry gets its
/// own frame and a share of the rest in proportion to its text, so that the labels shrink alike; with room to spare,
/// the entries are as even as their labels let them be.
class RowSharedByLabels : public Component {
public:
    void DeclareFields(Fields& fields) override;

    /// The widths that entries of these frames (what is not their label's) and texts take in a row of `room`.
    static std::vector<float> ShareOut(const std::vector<float>& frames, const std::vector<float>& texts, float room);

protected:
    void OnLateFrame() override;

private:
    /// The path of each entry's label, from the entry.
    std::string label = "Label";
    /// The length that the entries and their gaps share; 0 for the row's width.
    float room = 0;
};
