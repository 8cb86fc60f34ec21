/*
 * Makes materials from a few presets and keeps each one's keywords in a short list searched by
 * name. Enabling, disabling or dyeing a keyword goes through `KeywordNamed`, which adds it on
 * first use, while the queries only read the list.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace {

MaterialPtr Make(Color color, Material::Blend blend, bool lit) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->blend = blend;
    material->lit = lit;
    return material;
}

}  // namespace

MaterialPtr Material::Lit(Color color) {
    return Make(color, Blend::Opaque, true);
}

MaterialPtr Material::Unlit(Color color) {
    return Make(color, color.a < 1 ? Blend::Transparent : Blend::Opaque, false);
}

MaterialPtr Material::Transparent(Color color) {
    return Make(color, Blend::Transparent, true);
}

MaterialPtr Material::Additive(Color color) {
    return Make(color, Blend::Additive, false);
}

MaterialPtr Material::Washed(Color wash) {
    MaterialPtr material = Lit();
    material->wash = wash;
    return material;
}

const Material& Material::Default() {
    static const Material plain;
    return plain;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    const auto found = std::ranges::find(keywords_, keyword, &Keyword::name);
    return found != keywords_.end() && found->enabled;
}

// The first enabled keyword with a dye wins, in the order in which the keywords were first named,
// not that in which they were enabled.
Color Material::ActiveDye() const {
    for (const Keyword& keyword : keywords_) {
        if (keyword.enabled && keyword.dye) return *keyword.dye;
    }
    return dye;
}

// A new keyword starts disabled and without a dye. The reference holds only until another name is
// added, as the list may then move.
Material::Keyword& Material::KeywordNamed(std::string_view name) {
    const auto found = std::ranges::find(keywords_, name, &Keyword::name);
    return found != keywords_.end() ? *found : keywords_.emplace_back(Keyword{std::string(name), false, {}});
}
