/*
 * Models the lounge's furniture and ends with the table of designs that the game places. Sofas and
 * armchair share Seat, which derives their measures from the number of places; the other pieces
 * are drawn directly. Paint, glow and number of sides carry over from one call to the next, so a
 * call without its own paint takes the last one. Pieces face -z, which is why fronts have negative
 * z and each layer of detail lies a few hundredths further out.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"

using namespace PropKit;

namespace {

/// An upholstered seat for that many people.
void Seat(MeshBuilder& m, Color cloth, int places) {
    constexpr float kPlace = 1.7F;
    // Three places give 5.1. The arms then stand at 2.9 and are 0.8 wide, which makes 6.6 overall;
    // one place gives 3.2. The designs below repeat both widths for their colliders, so a change
    // here needs one there.
    const float width = static_cast<float>(places) * kPlace;
    Stand(m.Paint(cloth.Darker(0.25F)), {}, {width + 1, 0.9F, 2.7F});
    Stand(m.Paint(cloth), {0, 0.6F, 1.05F}, {width + 0.6F, 2.1F, 0.9F}, 0.3F);
    m.MirrorX([&] { Stand(m, {width / 2 + 0.35F, 0.3F, 0}, {0.8F, 1.7F, 3}, 0.28F); });
    m.Paint(cloth.Lighter(0.18F)).Repeat(places, {kPlace, 0, 0}, [&] {
        // The place of the first cushion; Repeat steps on from it. For three places it is (1.7 -
        // 5.1) / 2 = -1.7, followed by 0 and 1.7. Each cushion narrows by 0.25 towards the top,
        // which leaves a visible seam.
        m.Taper({(kPlace - width) / 2, 1.15F, -0.4F}, {kPlace, 0.5F, 2.1F}, {kPlace - 0.25F, 1.85F});
    });
}

void Sofa(MeshBuilder& m) {
    Seat(m, kRed, 3);
    // The pillow lies on the first cushion, at -1.7. The teal sofa has its own on the other side,
    // turned the other way.
    m.Paint(kYellow).Box(At(-1.7F, 1.95F, 0.2F).Turned(25, 12, 0), {1.2F, 1.2F, 0.4F});
}

void TealSofa(MeshBuilder& m) {
    Seat(m, kTeal, 3);
    m.Paint(kPaper).Box(At(1.7F, 1.95F, 0.2F).Turned(25, -12, 0), {1.2F, 1.2F, 0.4F});
}

void Armchair(MeshBuilder& m) {
    Seat(m, kYellow.Darker(0.06F), 1);
}

// The top takes the paint of the legs. It ends at 1.25, where the cup stands, and the book sinks
// in by a hair so that no gap shows.
void CoffeeTable(MeshBuilder& m) {
    Legs(m.Paint(kDarkWood), {1.4F, 0.7F}, 1, 0.3F);
    m.Box({0, 1.1F, 0}, {3.6F, 0.3F, 2});
    m.Paint(kBlue).Box(At(-0.7F, 1.32F, 0).Turned(0, 20, 0), {0.9F, 0.15F, 1.2F});
    m.Sides(6).Paint(kPaper).Cylinder({0.9F, 1.5F, 0.1F}, 0.3F, 0.5F);
}

void Television(MeshBuilder& m) {
    Stand(m.Gradient(kDarkWood, kWood), {}, {6.4F, 1.3F, 1.8F});
    m.Paint(kDarkWood).Repeat(3, {2, 0, 0}, [&] { Face(m, {-2, 0.65F, -0.93F}, {1.7F, 0.8F}); });
    // Cabinet and screen are separate: the group tilts the set and its picture as one, so the
    // layers inside can use plain offsets from the screen's middle.
    m.Group(At(0, 2.9F, 0.2F).Turned(10, 0, 0), [&] {
        m.Paint(kCharcoal).Box({}, {5.4F, 3.1F, 0.3F});
        Face(m.Glow(kScreen), {0, 0.5F, -0.18F}, {4.9F, 1.6F});
        // Sky and ground meet at y = -0.3: the upper half spans -0.3 to 1.3 and the lower -1.3 to
        // -0.3.
        Face(m.Glow(kGreen), {0, -0.8F, -0.18F}, {4.9F, 1});
        Dot(m.Glow(kYellow), {1.3F, 0.6F, -0.21F}, 0.45F);
    });
}

void FloorLamp(MeshBuilder& m) {
    m.Sides(6).Paint(kDarkWood).Cone({0, 0.2F, 0}, 0.7F, 0.4F, 0.15F);
    // The pole ends at 3.6, inside the shade that begins at 3.45, so its end is hidden.
    Stand(m, {}, {0.2F, 3.6F, 0.2F});
    m.Sides(8).Glow(Hex(0xFFE39A)).Cone({0, 4.1F, 0}, 1.1F, 1.3F, 0.6F);
    m.Glow(kWhite).Disc({0, 4.78F, 0}, 0.5F);
}

void Bar(MeshBuilder& m) {
    Stand(m.Gradient(kDarkWood.Darker(0.2F), kDarkWood), {}, {7, 2.3F, 2});
    m.Paint(kPaper).Box({0, 2.45F, 0}, {7.4F, 0.3F, 2.4F});
    Face(m.Glow(Hex(0xFF8FD0)), {0, 1.5F, -1.03F}, {6.6F, 0.22F});
    // Set once for the whole row, since changing the paint does not reset it.
    m.Sides(5);
    for (int i = 0; i < 4; ++i) {
        // Starts three colours along. The bottles stand at x = -2.9, -2.1, -1.3 and -0.5, left of
        // the red box at 2.2.
        m.Paint(Assorted(i + 3))
            .Lathe({static_cast<float>(i) * 0.8F - 2.9F, 2.6F, 0.4F},
                   {{0.3F, 0}, {0.3F, 0.8F}, {0.1F, 1.1F}, {0.1F, 1.5F}});
    }
    Stand(m.Paint(kRed), {2.2F, 2.6F, 0.3F}, {1.8F, 1.4F, 1.3F});
    Face(m.Paint(kCharcoal), {2.2F, 3.05F, -0.38F}, {1.2F, 0.7F});
}

void Stool(MeshBuilder& m) {
    m.Sides(5).Paint(kSteel).Cone({0, 0.8F, 0}, 0.6F, 1.6F, 0.12F);
    // The seat begins at 1.55 and the foot ends at 1.6, so they overlap instead of just touching.
    m.Sides(8).Paint(kRed).Cylinder({0, 1.75F, 0}, 0.78F, 0.4F);
}

void PoolTable(MeshBuilder& m) {
    Legs(m.Paint(kDarkWood), {2.8F, 1.6F}, 1.4F, 0.7F);
    m.Box({0, 1.75F, 0}, {7, 0.8F, 4.4F}, 0.15F);
    m.Paint(Hex(0x2FA868)).Plane({0, 2.18F, 0}, {6, 3.4F});
    // Three pockets in a row, mirrored in z, make six. They lie 0.03 above the cloth.
    m.Sides(6).Paint(kCharcoal).MirrorZ([&] {
        m.Repeat(3, {2.9F, 0, 0}, [&] { m.Disc({-2.9F, 2.21F, 1.62F}, 0.3F); });
    });
    int ball = 0;
    for (const Vec2& at : {Vec2(1.2F, 0), Vec2(1.7F, 0.35F), Vec2(1.7F, -0.35F), Vec2(-0.4F, 0.9F)}) {
        // Doubling the index takes every second colour: 0, 2, 4 and 6. The number of sides set
        // here also serves the white ball.
        m.Paint(Assorted(ball++ * 2)).Sides(5).Dome({at.x, 2.2F, at.y}, 0.28F);
    }
    m.Paint(kWhite).Dome({-1.4F, 2.2F, -0.3F}, 0.28F);
    // The cue reaches x = -4, half a unit past the table's edge and its collider.
    m.Paint(kCardboard).Sides(3).Rod({-1.9F, 2.35F, -0.5F}, {-4, 2.45F, -1.5F}, 0.09F);
}

void SnackMachine(MeshBuilder& m) {
    Stand(m.Gradient(kRed.Darker(0.2F), kRed), {}, {3.2F, 5, 2.4F}, 0.15F);
    Face(m.Glow(Hex(0xDFF6FF)), {-0.35F, 3.1F, -1.23F}, {2, 3});
    for (int i = 0; i < 9; ++i) {
        // Whole-number division turns the index into a column and a row. Item 5 is column 2, row
        // 1, so it lies at x = 0.27, y = 3.07. The middle column falls on -0.35, the middle of the
        // window.
        Face(m.Paint(Assorted(i)), Vec3(i % 3, i / 3, 0) * Vec3(0.62F, 0.92F, 0) + Vec3(-0.97F, 2.15F, -1.26F),
             {0.44F, 0.64F});
    }
    Face(m.Paint(kCharcoal), {-0.35F, 0.85F, -1.23F}, {2, 0.6F});
    Face(m.Paint(kBrass), {1.08F, 3.2F, -1.23F}, {0.4F, 1.2F});
}

void Arcade(MeshBuilder& m) {
    m.Gradient(kViolet.Darker(0.3F), kViolet);
    // The outline is the cabinet seen from the side, as depth and height. Turning it by -90
    // degrees maps its first number to z, so -1.3 is the front, and the extrusion gives the width.
    m.Extrude(At(0, 0, 0).Turned(0, -90, 0),
              {{-1.3F, 0}, {1.3F, 0}, {1.3F, 4.8F}, {-0.1F, 4.8F}, {-0.1F, 4.1F}, {0.3F, 4}, {-0.4F, 2.3F}, {-1.3F, 2}},
              2.6F);
    Face(m.Glow(kYellow), {0, 4.45F, -0.13F}, {2.3F, 0.5F});
    // Follows the outline's slope from (-0.4, 2.3) to (0.3, 4), which leans about 22 degrees, and
    // lies just in front of it. Change the outline and this has to follow.
    m.Group(At(0, 3.15F, -0.1F).Turned(22, 0, 0), [&] {
        Face(m.Glow(Hex(0x5DFFB0)), {}, {2.1F, 1.45F});
        Face(m.Glow(kCharcoal), {0.3F, 0.1F, -0.03F}, {0.5F, 0.4F});
    });
    // The desk rises from 2 to 2.3 over a depth of 0.9, so at z = -0.85 its surface is at 2.15,
    // where the knobs sit.
    m.Sides(5).Paint(kRed).Dome({-0.6F, 2.15F, -0.85F}, 0.3F).Paint(kYellow).Dome({0.5F, 2.15F, -0.85F}, 0.24F);
}

void Aquarium(MeshBuilder& m) {
    Stand(m.Paint(kDarkWood), {}, {6.4F, 1.5F, 2.2F});
    Stand(m.Gradient(Hex(0x2C9BE0), Hex(0x8BE6FF)), {0, 1.5F, 0}, {6, 2.5F, 1.9F});
    Face(m.Paint(kCardboard), {0, 1.7F, -0.98F}, {6, 0.4F});
    for (const Vec2& at : {Vec2(-1.5F, 3.1F), Vec2(0.4F, 2.5F), Vec2(1.6F, 3.3F)}) {
        // The tank is a solid block, so the fish are flat shapes in front of it. A disc faces up;
        // the turn by -90 degrees makes it face the viewer, and the scale stretches it into a
        // body.
        m.Glow(kOrange).Sides(6).Disc(At(at.x, at.y, -1).Turned(-90, 0, 0).Scaled(1.4F, 1, 1), 0.32F);
        // The tail starts at 0.3, inside the body's half length of 0.45, so the two join.
        m.Polygon({{at.x + 0.3F, at.y, -1}, {at.x + 0.8F, at.y + 0.3F, -1}, {at.x + 0.8F, at.y - 0.3F, -1}});
    }
    m.Paint(kGreen).MirrorX([&] { m.Polygon({{2.2F, 1.8F, -1.01F}, {2.6F, 3.2F, -1.01F}, {2.8F, 1.8F, -1.01F}}); });
}

void Piano(MeshBuilder& m) {
    // Set back by 0.55 to make room for the keys. Body and keyboard together span z = -1.45 to
    // 1.35, the 2.8 of the collider.
    Stand(m.Gradient(kCharcoal, kCharcoal.Lighter(0.12F)), {0, 0, 0.55F}, {5.2F, 3.6F, 1.6F}, 0.12F);
    m.Box({0, 1.75F, -0.8F}, {5.2F, 0.5F, 1.3F}).MirrorX([&] { Stand(m, {2.3F, 0, -1.1F}, {0.4F, 1.5F, 0.4F}); });
    m.Paint(kPaper).Plane({0, 2.03F, -0.9F}, {4.6F, 0.95F});
    Face(m, {0, 2.85F, -0.29F}, {1.5F, 0.95F});
    // Eight dark keys, from -1.9 to 1.88, lie 0.03 above the white plane.
    m.Paint(kCharcoal).Repeat(8, {0.54F, 0, 0}, [&] { m.Plane({-1.9F, 2.06F, -0.68F}, {0.26F, 0.52F}); });
    m.Sides(6).Paint(kBrass).Cone({1.7F, 4, 0.6F}, 0.2F, 0.8F, 0.45F);
}

}  // namespace

// Colliders follow the bulk of a piece, not its ornaments: the bar's ends at its counter, at 2.6,
// and leaves out the bottles.
const PropDesign Props::kSofa{"Sofa", PropKind::Solid, {6.6F, 2.6F, 3}, kRed, Sofa};
const PropDesign Props::kTealSofa{"TealSofa", PropKind::Solid, {6.6F, 2.6F, 3}, kTeal, TealSofa};
const PropDesign Props::kArmchair{"Armchair", PropKind::Solid, {3.2F, 2.6F, 3}, kYellow, Armchair};
const PropDesign Props::kCoffeeTable{"CoffeeTable", PropKind::Sliding, {3.6F, 1.8F, 2}, kDarkWood, CoffeeTable};
const PropDesign Props::kTelevision{"Television", PropKind::Solid, {6.4F, 4.4F, 1.8F}, kCharcoal, Television};
const PropDesign Props::kFloorLamp{"FloorLamp", PropKind::Solid, {1.4F, 4.6F, 1.4F}, kYellow, FloorLamp};
const PropDesign Props::kBar{"Bar", PropKind::Solid, {7.4F, 2.6F, 2.4F}, kDarkWood, Bar};
const PropDesign Props::kStool{"Stool", PropKind::Sliding, {1.5F, 2, 1.5F}, kRed, Stool};
const PropDesign Props::kPoolTable{"PoolTable", PropKind::Solid, {7, 2.2F, 4.4F}, kGreen, PoolTable};
const PropDesign Props::kSnackMachine{"SnackMachine", PropKind::Solid, {3.2F, 5, 2.4F}, kRed, SnackMachine};
const PropDesign Props::kArcade{"Arcade", PropKind::Solid, {2.6F, 4.8F, 2.6F}, kViolet, Arcade};
const PropDesign Props::kAquarium{"Aquarium", PropKind::Solid, {6.4F, 4, 2.2F}, kScreen, Aquarium};
const PropDesign Props::kPiano{"Piano", PropKind::Solid, {5.2F, 3.6F, 2.8F}, kCharcoal, Piano};
