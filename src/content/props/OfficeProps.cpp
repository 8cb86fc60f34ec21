/*
 * Models the office's furniture and defines the designs through which the rest of the game refers
 * to it. Each function adds boxes, lathed shapes and flat faces to one mesh; Stand places a box by
 * its foot, whereas Box takes its middle. Paint stays in force until replaced, so loops that use
 * two colours set both on each pass. The glass screen differs from the rest: its colours are
 * translucent and rely on the material that its kind selects.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"

using namespace PropKit;

namespace {

void Desk(MeshBuilder& m) {
    m.Paint(kWood).Box({0, 2.05F, 0}, {6.4F, 0.35F, 3});
    // Drawers on the right and a plain side on the left end at x = 3 and -3, a little inside the
    // top. Both reach 1.9, just into the top, which begins at 1.875.
    Stand(m.Paint(kPaper), {2.1F, 0, 0}, {1.8F, 1.9F, 2.6F});
    Stand(m, {-2.85F, 0, 0}, {0.3F, 1.9F, 2.6F});
    m.Paint(kSteel).Repeat(2, {0, 0.8F, 0}, [&] { Face(m, {2.1F, 0.6F, -1.33F}, {0.9F, 0.2F}); });
    Monitor(m, {-0.6F, 2.2F, 0.6F});
    m.Paint(kCharcoal).Box({-0.6F, 2.28F, -0.7F}, {1.9F, 0.14F, 0.7F});
    m.Paint(kPaper).Plane(At(1.7F, 2.26F, -0.4F).Turned(0, 18, 0), {1.1F, 1.4F});
    m.Sides(6).Paint(kRed).Cylinder({2.5F, 2.55F, 0.8F}, 0.32F, 0.65F);
}

// The sitter faces -z, so the backrest stands at positive z and its tilt of 8 degrees leans it
// away from the seat.
void OfficeChair(MeshBuilder& m) {
    m.Paint(kCharcoal).Box({0, 0.2F, 0}, {2, 0.2F, 0.3F}).Box({0, 0.2F, 0}, {0.3F, 0.2F, 2});
    Stand(m.Paint(kSteel), {0, 0.2F, 0}, {0.3F, 0.9F, 0.3F});
    m.Paint(kBlue).Box({0, 1.25F, 0}, {1.8F, 0.45F, 1.7F}, 0.16F);
    m.Box(At(0, 2.25F, 0.85F).Turned(8, 0, 0), {1.7F, 1.6F, 0.4F}, 0.16F);
}

void Cabinet(MeshBuilder& m) {
    Stand(m.Gradient(kSlate, kSteel), {}, {2.2F, 3.8F, 2.2F});
    // Drawers are 1 high with a step of 1.18, which leaves 0.18 between them. The last ends at
    // 3.58, below the top at 3.8.
    m.Repeat(3, {0, 1.18F, 0}, [&] {
        Face(m.Paint(kSteel.Lighter(0.35F)), {0, 0.72F, -1.13F}, {1.85F, 1});
        Face(m.Paint(kCharcoal), {0, 0.85F, -1.16F}, {0.8F, 0.18F});
    });
    m.Paint(kYellow).Box(At(0, 3.95F, 0).Turned(0, 14, 0), {1.2F, 0.3F, 1.5F});
}

void Bookcase(MeshBuilder& m) {
    Stand(m.Paint(kDarkWood), {0, 0, 0.5F}, {5.4F, 4.8F, 0.8F});
    m.Paint(kWood).MirrorX([&] { Stand(m, {2.55F, 0, -0.4F}, {0.3F, 4.8F, 1}); });
    // The boards' upper sides come to 0.4 and 2.6, the two foot heights of the books below.
    m.Repeat(2, {0, 2.2F, 0}, [&] { Stand(m, {0, 0.1F, -0.4F}, {4.8F, 0.3F, 1}); });
    m.Box({0, 4.85F, 0.2F}, {5.6F, 0.25F, 1.4F});
    for (int i = 0; i < 10; ++i) {
        // The first five books go on the lower board, the rest on the upper, at x = -1.8 to 1.8.
        const Vec3 foot{static_cast<float>(i % 5) * 0.9F - 1.8F, i < 5 ? 0.4F : 2.6F, -0.35F};
        // Doubling comes before the remainder, so heights run 1.1, 1.6, 1.35 and repeat. The
        // tallest ends at 2.0 on the lower board, under the next one at 2.3.
        Stand(m.Paint(Assorted(i)), foot, {0.72F, 1.1F + static_cast<float>(i * 2 % 3) * 0.25F, 0.9F});
    }
}

void Copier(MeshBuilder& m) {
    Stand(m.Gradient(kSteel, kPaper), {}, {3, 2.4F, 2.4F});
    // The lid is set back, so its front edge is at z = -0.55. That leaves a strip for the green
    // panel, which spans -1.08 to -0.63.
    Stand(m.Paint(kSlate), {-0.2F, 2.4F, 0.3F}, {2.4F, 0.45F, 1.7F});
    m.Glow(kGreen).Plane({0.8F, 2.43F, -0.85F}, {0.9F, 0.45F});
    m.Paint(kSlate).Repeat(2, {0, 0.7F, 0}, [&] { Face(m, {0, 0.5F, -1.23F}, {2.4F, 0.16F}); });
    m.Paint(kWhite).Box(At(-0.4F, 1.8F, -1.5F).Turned(-12, 0, 0), {1.3F, 0.1F, 1});
}

void WaterCooler(MeshBuilder& m) {
    Stand(m.Gradient(kSteel, kPaper), {}, {1.6F, 2.4F, 1.6F});
    Face(m.Paint(kSlate), {0, 1.7F, -0.83F}, {1, 0.9F});
    // Starts on top of the housing at 2.4 and widens from the neck. The last point, at radius 0,
    // closes the bottle at 4.15.
    m.Sides(8)
        .Paint(Hex(0x6CC8F7))
        .Lathe({0, 2.4F, 0}, {{0.3F, 0}, {0.78F, 0.45F}, {0.78F, 1.5F}, {0.5F, 1.75F}, {0, 1.75F}});
}

void Whiteboard(MeshBuilder& m) {
    m.Paint(kSlate).MirrorX([&] {
        // Stand returns the builder, so the calls nest: the post is drawn first, then the foot
        // under it. The mirror adds the other side.
        Stand(Stand(m, {2.6F, 0, 0.2F}, {0.3F, 3, 0.3F}), {2.6F, 0, 0}, {0.4F, 0.25F, 1.4F});
    });
    m.Group(At(0, 3.1F, 0).Turned(12, 0, 0), [&] {
        m.Box({}, {5.6F, 3.1F, 0.25F});
        Face(m.Glow(kPaper), {0, 0, -0.15F}, {5.2F, 2.7F});
        for (int bar = 0; bar < 4; ++bar) {
            const float height = 0.6F + static_cast<float>(bar) * 0.48F;
            // A face is placed by its middle, so half the height less 1 puts the bottom of every
            // bar at -1. The first is 0.6 high with its middle at -0.7, the last 2.04 with its
            // middle at 0.02.
            Face(m.Paint(Assorted(bar)), {static_cast<float>(bar) * 0.7F - 1.9F, height / 2 - 1, -0.18F},
                 {0.5F, height});
        }
        Dot(m.Paint(kOrange), {1.6F, 0.2F, -0.18F}, 0.65F);
    });
}

void RoundTable(MeshBuilder& m) {
    m.Sides(6).Paint(kSlate).Cone({0, 0.95F, 0}, 1.1F, 1.9F, 0.25F);
    m.Sides(12).Paint(kWood).Cylinder({0, 2, 0}, 2.2F, 0.3F);
    m.Paint(kPaper).Disc({-0.4F, 2.18F, -0.2F}, 1.2F);
    // Leaves a wedge of 60 degrees open. The sweep stays in force like the paint, so it is set
    // back to 360 before the next disc.
    m.Paint(kYellow).Sweep(300).Disc({-0.4F, 2.22F, -0.2F}, 1).Sweep(360);
    // Around turns about the model's axis, not about the plate's middle at (-0.4, -0.2).
    m.Sides(5).Paint(kRed).Around(4, [&] { m.Disc({-0.4F, 2.26F, 0}, 0.18F); });
    m.Sides(6).Paint(kBlue).Cylinder({1.3F, 2.45F, 0.7F}, 0.3F, 0.6F);
}

void Palm(MeshBuilder& m) {
    m.Sides(7).Paint(kOrange.Darker(0.12F)).Cone({0, 0.75F, 0}, 0.7F, 1.5F, 1);
    m.Paint(kDarkWood).Disc({0, 1.52F, 0}, 0.8F);
    m.Sides(4).Rod({0, 1.5F, 0}, {0, 3.2F, 0}, 0.17F);
    // One leaf of four triangles, folded along a raised rib: two from the trunk to the widest part
    // and two on to the tip at 2.3. The turn is negative because that raises the end at positive
    // z.
    const auto frond = [&](float lift) {
        m.Group(At(0, 3, 0).Turned(-lift, 0, 0), [&] {
            m.Polygon({{0, 0, 0}, {-0.55F, 0.25F, 1.1F}, {0, 0.45F, 1.2F}})
                .Polygon({{0, 0, 0}, {0, 0.45F, 1.2F}, {0.55F, 0.25F, 1.1F}});
            m.Polygon({{-0.55F, 0.25F, 1.1F}, {0, 0, 2.3F}, {0, 0.45F, 1.2F}})
                .Polygon({{0, 0.45F, 1.2F}, {0, 0, 2.3F}, {0.55F, 0.25F, 1.1F}});
        });
    };
    m.Paint(kGreen.Darker(0.12F)).Around(6, [&] { frond(0); });
    // The upper leaves start 0.2 higher and rise by 30 degrees. The extra turn keeps the first
    // from lying right above one of the lower ring.
    m.Paint(kGreen.Lighter(0.15F)).Group(At(0, 0.2F, 0).Turned(0, 30, 0), [&] { m.Around(4, [&] { frond(30); }); });
}

void Topiary(MeshBuilder& m) {
    m.Paint(kPaper).Taper({0, 0.7F, 0}, {1.4F, 1.4F, 1.4F}, {1.9F, 1.9F});
    m.Paint(kDarkWood).Plane({0, 1.42F, 0}, {1.5F, 1.5F});
    // The ball's underside is at 1.25, below the soil at 1.42, so it appears to grow out of the
    // pot. The smaller ball keeps its facets and gradient.
    m.Faceted().Sides(7).Gradient(kGreen.Darker(0.25F), kGreen.Lighter(0.2F)).Sphere({0, 2.6F, 0}, 1.35F);
    m.Sides(5).Sphere({0.3F, 3.9F, 0}, 0.8F);
}

void Planter(MeshBuilder& m) {
    Stand(m.Gradient(kDarkWood, kWood), {}, {6, 1.4F, 1.8F});
    m.Faceted().Sides(6).Repeat(3, {1.85F, 0, 0}, [&] {
        // Stretched to 1.3 in height, a dome of radius 1.1 rises 1.43 above the box. The gradient
        // is set inside the loop because the flower's paint replaces it.
        m.Gradient(kGreen.Darker(0.25F), kGreen.Lighter(0.15F)).Dome(At(-1.85F, 1.4F, 0).Scaled(1, 1.3F, 0.8F), 1.1F);
        m.Paint(Hex(0xFF8FB1)).Box(At(-1.6F, 2.5F, -0.4F).Turned(30, 40, 0), Vec3(0.45F));
    });
}

void Bin(MeshBuilder& m) {
    m.Sides(7).Paint(kSlate).Cone({0, 0.75F, 0}, 0.55F, 1.5F, 0.75F);
    m.Paint(kCharcoal).Disc({0, 1.52F, 0}, 0.6F);
    m.Paint(kPaper).Box(At(0.1F, 1.6F, 0).Turned(30, 40, 10), Vec3(0.55F));
}

void GlassScreen(MeshBuilder& m) {
    // The alpha shows only with a transparent material, which a prop gets when its kind is Glass.
    Stand(m.Paint(Hex(0x9ADCFF, 0.42F)), {}, {4.8F, 3.6F, 0.15F});
    // The streak is 0.2 thick and the pane 0.15, so it stands out on both sides.
    m.Paint(kWhite.WithAlpha(0.55F)).Box(At(-0.8F, 2, 0).Turned(0, 0, -25), {0.5F, 2.6F, 0.2F});
    Stand(m.Paint(kSlate), {}, {5, 0.3F, 0.4F});
    Stand(m.Paint(kSteel), {0, 3.6F, 0}, {5, 0.2F, 0.3F});
}

}  // namespace

const PropDesign Props::kDesk{"Desk", PropKind::Solid, {6.4F, 2.2F, 3}, kWood, Desk};
const PropDesign Props::kOfficeChair{"OfficeChair", PropKind::Sliding, {1.9F, 3, 1.9F}, kBlue, OfficeChair};
const PropDesign Props::kCabinet{"Cabinet", PropKind::Solid, {2.2F, 3.8F, 2.2F}, kSteel, Cabinet};
const PropDesign Props::kBookcase{"Bookcase", PropKind::Solid, {5.4F, 4.8F, 1.8F}, kDarkWood, Bookcase};
const PropDesign Props::kCopier{"Copier", PropKind::Solid, {3.2F, 2.9F, 2.4F}, kPaper, Copier};
const PropDesign Props::kWaterCooler{"WaterCooler", PropKind::Solid, {1.6F, 4, 1.6F}, kScreen, WaterCooler};
const PropDesign Props::kWhiteboard{"Whiteboard", PropKind::Solid, {5.6F, 4.6F, 1.2F}, kPaper, Whiteboard};
const PropDesign Props::kRoundTable{"RoundTable", PropKind::Solid, {4, 2.1F, 4}, kWood, RoundTable};
// The collider covers the pot and trunk. The leaves reach 2.3 from the middle and hang well
// outside it.
const PropDesign Props::kPalm{"Palm", PropKind::Solid, {1.9F, 3, 1.9F}, kGreen, Palm};
const PropDesign Props::kTopiary{"Topiary", PropKind::Solid, {2, 3.6F, 2}, kGreen, Topiary};
const PropDesign Props::kPlanter{"Planter", PropKind::Solid, {6, 2.4F, 1.8F}, kGreen, Planter};
const PropDesign Props::kBin{"Bin", PropKind::Sliding, {1.4F, 1.8F, 1.4F}, kSlate, Bin};
const PropDesign Props::kGlassScreen{"GlassScreen", PropKind::Glass, {5, 3.8F, 0.4F}, kScreen, GlassScreen};
