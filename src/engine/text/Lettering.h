#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

/// Words painted on something in the world: a rectangle centred on `at` that faces -z, filled as far as they fit.
/// Like a label it takes a `text` id or a `literal`, and reads them as a label does: a line break or a per cent sign
/// written as an escape, "[RRGGBB]..[-]" to colour a part. A text that code gives with `SetPlainText` shows its
/// brackets as they are.
///
///     <Lettering text="ForSale" size="2 1" at="0 1.6 -0.1" color="white"/>
///
/// With `lines`, the words take no more lines than that. With `least` too, a letter size in the world's units, words
/// that would be set smaller than that in those lines widen the rectangle about `at`, as far as `widest`, rather than
/// shrink: a long name stays about as legible as a short one, on a wider board. What does not fit `widest` at that
/// size is set smaller there.
class Lettering : public Renderer {
public:
    /// How its words are set: in how many lines, how tall their letters are (the font's size) and how much room they
    /// take about `at`, both in its object's units, and whether some were cut off for want of room.
    struct Fit {
        int lineCount = 0;
        float letterSize = 0;
        Vec2 wordsSize;
        bool isCut = false;
    };

    void SetPlainText(std::string words);
    /// What it says, in the current language.
    std::string Words() const;
    /// The rectangle that its words take, in its object's units: its own `size`, or wider for words that `least` asks
    /// more room for.
    Vec2 Size() const;
    /// The rectangle that the template gives it.
    Vec2 OwnSize() const { return size; }
    Fit Fitted() const;
    /// The corners of what its words take, in the world: the rectangle of their lines, centred where its own is.
    std::array<Vec3, 4> WordsCorners() const;

    void DeclareFields(Fields& fields) override;
    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;

protected:
    void OnCreated() override;
    Ptr<Material> DefaultMaterial() const override;

private:
    TextLayout LayOut(const std::string& words, float across) const;
    float WidthFor(const std::string& words) const;
    float Width() const;
    void Forget();

    std::string textId;
    std::string literal;
    bool plain = false;
    Vec2 size{2, 1};
    Vec3 at;
    int lines = 0;
    float least = 0;
    float widest = 0;
    /// How wide the rectangle of the words shown is, and how they are set in it, once each has been worked out.
    mutable std::optional<float> width;
    mutable std::optional<Fit> fit;
};
