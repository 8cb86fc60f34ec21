#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

class Material;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;

/// How a mesh's own colours are shown. Materials cost no draw calls, unless textured or box-blended.
class Material {
public:
    enum class Blend { Opaque, Transparent, Additive };

    static MaterialPtr Lit(Color color = kWhite);
    /// Transparent when the colour is.
    static MaterialPtr Unlit(Color color = kWhite);
    static MaterialPtr Transparent(Color color = kWhite);
    static MaterialPtr Additive(Color color = kWhite);
    /// Lit, with the given `wash`.
    static MaterialPtr Washed(Color wash);
    /// Shows a mesh as it was painted. A renderer without a material uses it.
    static const Material& Default();

    Color color = kWhite;  ///< Multiplies the mesh's colours.
    /// Draws every colour towards this one while keeping light and dark apart; alpha says how far.
    Color wash{1, 1, 1, 0};
    Color dye = kWhite;  ///< Colours the mesh's dyed parts while no keyword picks another.
    Blend blend = Blend::Opaque;
    bool lit = true;
    std::shared_ptr<const Texture> mainTexture;
    /// Turns on the box blend: this wash covers what lies outside the box given by the renderer's properties
    /// "_BoxCenter", "_BoxSize", "_BoxRotation" and "_EdgeSmooth", or inside it when "_InvertBox" is 1.
    std::optional<Color> outsideBoxWash;

    void EnableKeyword(std::string_view keyword) { KeywordNamed(keyword).enabled = true; }
    void DisableKeyword(std::string_view keyword) { KeywordNamed(keyword).enabled = false; }
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// The dye while that keyword is enabled.
    void SetKeywordDye(std::string_view keyword, Color keywordDye) { KeywordNamed(keyword).dye = keywordDye; }
    Color ActiveDye() const;

private:
    struct Keyword {
        std::string name;
        bool enabled = false;
        std::optional<Color> dye;
    };

    Keyword& KeywordNamed(std::string_view name);

    std::vector<Keyword> keywords_;
};
