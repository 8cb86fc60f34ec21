/*
 * Draws a room's rug as a flat mesh in the rug's two colours and shades mixed from them. AddRug
 * picks the painter for the pattern, and the painter stacks shapes in coats around the origin.
 * Shapes that overlap in different colours need different heights, or they would flicker; shapes
 * that merely touch may share one.
 */
#include "content/floors/Rug.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

/// The height of one coat of pattern over the last.
constexpr float kCoat = 0.02F;

/// A mat with a star in a ring, just small enough to hide under the board.
void Crest(MeshBuilder& m, const Rug& rug) {
    // Each plane is 2 smaller than the one below, which leaves a border 1 wide all round.
    m.Paint(rug.border).Plane({0, kCoat / 2, 0}, {24, 20});
    m.Paint(rug.field).Plane({0, kCoat, 0}, {22, 18});
    m.Sides(24).Paint(rug.border).Ring({0, 2 * kCoat, 0}, 6.2F, 7);
    m.MirrorX([&] { m.MirrorZ([&] { m.Plane(At(8.6F, 2 * kCoat, 6.6F).Turned(0, 45, 0), {1.8F, 1.8F}); }); });
    // Five kites make the star. Their shoulders at (1.4, 1.93) lie 36 degrees off the axis, half
    // of a fifth of a turn, so neighbours meet without a gap. The tips at 5.4 stay inside the
    // ring, which begins at 6.2, so both can share a coat.
    m.Paint(rug.field.Lighter(0.55F)).Around(5, [&] {
        m.Polygon({{0, 2 * kCoat, 0}, {-1.4F, 2 * kCoat, 1.93F}, {0, 2 * kCoat, 5.4F}, {1.4F, 2 * kCoat, 1.93F}});
    });
}

void Oblong(MeshBuilder& m, const Rug& rug) {
    m.Paint(rug.border).Plane({0, kCoat, 0}, {19, 15});
    m.Paint(rug.field).Plane({0, 2 * kCoat, 0}, {17, 13});
    // The copies stand at x -5, 0 and 5. A square of 3.4 on its corner is 4.8 wide, so the
    // diamonds just miss each other, while the strips, 5 long, join into one line.
    m.Paint(Lerp(rug.field, rug.border, 0.4F)).Repeat(3, {5, 0, 0}, [&] {
        m.Plane(At(-5, 3 * kCoat, 0).Turned(0, 45, 0), {3.4F, 3.4F});
        m.MirrorZ([&] { m.Plane({-5, 3 * kCoat, 5}, {5, 0.5F}); });
    });
    // The fringe: ten tufts a side, from z -6.75 to 6.75. Each starts at x 9.5, where the border
    // ends, and so can lie at the border's height.
    m.Paint(kWhite).Repeat(10, {0, 0, 1.5F}, [&] {
        m.MirrorX([&] { m.Plane({9.85F, kCoat, -6.75F}, {0.7F, 0.7F}); });
    });
}

void Round(MeshBuilder& m, const Rug& rug) {
    m.Sides(28).Paint(rug.border).Ring({0, kCoat, 0}, 8, 9.2F);
    m.Paint(rug.field).Disc({0, kCoat, 0}, 8);
    // The petals are widest 17 degrees off their axis. With eight of them each has 22.5 to either
    // side, so the field shows between them.
    m.Paint(Lerp(rug.field, rug.border, 0.35F)).Around(8, [&] {
        m.Polygon({{0, 2 * kCoat, 1.2F}, {-1.3F, 2 * kCoat, 4.2F}, {0, 2 * kCoat, 6.8F}, {1.3F, 2 * kCoat, 4.2F}});
    });
}

void Hazard(MeshBuilder& m, const Rug& rug) {
    m.Around(4, [&] {
        // Each strip runs from x -7 to 8.2, covering one corner of the frame and stopping where
        // the next strip covers the other. The four therefore close without overlapping.
        m.Paint(rug.field).Plane({0.6F, kCoat, 7.6F}, {15.2F, 1.2F});
        m.Paint(rug.border).Repeat(6, {2.4F, 0, 0}, [&] {
            m.Polygon({{-6.8F, 2 * kCoat, 7}, {-6, 2 * kCoat, 8.2F}, {-4.9F, 2 * kCoat, 8.2F}, {-5.7F, 2 * kCoat, 7}});
        });
    });
}

void Atom(MeshBuilder& m, const Rug& rug) {
    m.Sides(6).Paint(rug.border).Ring({0, kCoat, 0}, 8.6F, 9.6F);
    m.Paint(rug.field).Disc({0, kCoat, 0}, 8.6F);
    m.Sides(18).Paint(Lerp(rug.field, rug.border, 0.55F)).Disc({0, 2 * kCoat, 0}, 0.9F);
    // Squeezed to 0.4 in x, the rings become orbits 12 long and 4.8 across. They cross at one
    // height, which doesn't show because they have one colour.
    m.Around(3, [&] { m.Ring(At(0, 2 * kCoat, 0).Scaled(0.4F, 1, 1), 5.2F, 6); });
}

}  // namespace

void AddRug(SceneObject& parent, const Rug& rug) {
    MeshBuilder m;
    switch (rug.pattern) {
        case RugPattern::Crest: Crest(m, rug); break;
        case RugPattern::Oblong: Oblong(m, rug); break;
        case RugPattern::Round: Round(m, rug); break;
        case RugPattern::Hazard: Hazard(m, rug); break;
        case RugPattern::Atom: Atom(m, rug); break;
    }
    AddModel(parent, "Rug", m.Build()).castShadows = false;
}
