/*
 * Paints a flat colour around rounded holes. `FindCuts` turns the active holes into local
 * rectangles, `PaintAround` fills all that lies outside them, and `PaintCorner` then puts colour
 * back into their corners. Both painting steps read `cuts_`, which is rebuilt for each paint, so
 * the search has to run first.
 */
#include "engine/ui/CutoutImage.h"

#include "engine/render/DrawList.h"

void CutoutImage::Paint(DrawList& list, Color tint) {
    FindCuts();
    PaintAround(list, color * tint, GetRect().LocalRect(), 0);
    for (const Cut& cut : cuts_) {
        for (const Vec2& corner : {Align::kBottomLeft, Align::kTopLeft, Align::kTopRight, Align::kBottomRight}) {
            PaintCorner(list, color * tint, cut, corner);
        }
    }
}

void CutoutImage::FindCuts() {
    cuts_.clear();
    for (const Hole& hole : holes) {
        if (!hole.rect || !hole.rect->Object().IsActiveInHierarchy()) continue;
        const Rect onScreen = hole.rect->ScreenRect();
        const Rect area{GetRect().ScreenToLocal(onScreen.min).value_or(Vec2()),
                        GetRect().ScreenToLocal(onScreen.max).value_or(Vec2())};
        // The radius is held to half the shorter side, so that facing curves meet but do not
        // cross: a hole of 100 by 60 with a radius of 50 gets 30.
        cuts_.push_back({area, std::min({hole.cornerRadius, area.Size().x / 2, area.Size().y / 2})});
    }
}

/// Splits the area into the four bands around one cut, and those around the next.
void CutoutImage::PaintAround(DrawList& list, Color ink, const Rect& area, std::size_t firstCut) const {
    // Bands without size end here; otherwise each further cut would split them into four more.
    if (area.IsEmpty()) return;
    if (firstCut == cuts_.size()) return list.AddRect(nullptr, area, ink);
    // A cut that reaches past the area, or misses it, is clamped to its edges. The four bands then
    // still cover the rest exactly once, which matters because see-through ink would show darker
    // where bands overlap.
    const Vec2 low = glm::clamp(cuts_[firstCut].area.min, area.min, area.max);
    const Vec2 high = glm::clamp(cuts_[firstCut].area.max, area.min, area.max);
    PaintAround(list, ink, {area.min, {area.max.x, low.y}}, firstCut + 1);
    PaintAround(list, ink, {{area.min.x, high.y}, area.max}, firstCut + 1);
    PaintAround(list, ink, {{area.min.x, low.y}, {low.x, high.y}}, firstCut + 1);
    PaintAround(list, ink, {{high.x, low.y}, {area.max.x, high.y}}, firstCut + 1);
}

void CutoutImage::PaintCorner(DrawList& list, Color ink, const Cut& cut, Vec2 corner) const {
    constexpr int kSegments = 12;
    constexpr float kFeather = 2.5F;  // Canvas units over which the curve fades, to hide its steps.
    const Vec2 tip = cut.area.min + cut.area.Size() * corner;
    // A corner that lies within another hole is left open, or its ink would show as a spot inside
    // that hole.
    const auto swallowsTip = [&](const Cut& other) { return &other != &cut && other.area.Contains(tip); };
    if (cut.cornerRadius <= 0 || std::ranges::any_of(cuts_, swallowsTip)) return;

    // Turns a corner's 0 or 1 on each axis into -1 or 1, so that the same quarter arc is mirrored
    // to face any of the four corners.
    const Vec2 outward = corner * 2.0F - 1.0F;
    const Vec2 center = tip - outward * cut.cornerRadius;
    const auto arcAt = [&](int segment, float radius, Color shade) {
        const float angle = kPi / 2 * static_cast<float>(segment) / kSegments;
        const Vec2 point = center + outward * radius * Vec2(std::cos(angle), std::sin(angle));
        return DrawVertex{.position = {point, 0}, .color = shade};
    };
    const auto rimAt = [&](int segment) { return arcAt(segment, cut.cornerRadius, ink); };
    const auto featherAt = [&](int segment) { return arcAt(segment, cut.cornerRadius - kFeather, ink.WithAlpha(0)); };
    for (int i = 0; i < kSegments; ++i) {
        // The triangles fan out from the tip to the curve and fill what the square cut took too
        // much of; the quad then fades from the curve into the hole.
        list.AddTriangle(nullptr, {.position = {tip, 0}, .color = ink}, rimAt(i), rimAt(i + 1));
        list.AddQuad(nullptr, rimAt(i), rimAt(i + 1), featherAt(i + 1), featherAt(i));
    }
}
