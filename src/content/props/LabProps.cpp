/*
 * Models the laboratory's furniture and lists each piece as a PropDesign, which pairs a model
 * function with a collider, a kind and the colour of its chips. A model function draws into one
 * MeshBuilder, whose paint and number of sides stay in force until changed, so the order of calls
 * matters. Models stand on y = 0 and face -z, and flat details lie about 0.03 in front of the
 * surface behind them so that the two do not flicker. The reactor also adds a second, moving
 * model.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/AiCrystalFloat.h"

using namespace PropKit;

namespace {

constexpr Color kSlime = Hex(0x6DF28A);

// The profile lists radius and height from the bottom up. Both parts share the point (0.28, 0.85),
// so liquid and neck meet without a gap, and the last point at radius 0 closes the top.
void Flask(MeshBuilder& m, const Placement& foot, Color liquid) {
    m.Group(foot, [&] {
        m.Sides(6).Glow(liquid).Lathe({}, {{0.65F, 0}, {0.28F, 0.85F}});
        m.Paint(kPaper).Lathe({}, {{0.28F, 0.85F}, {0.2F, 1.5F}, {0, 1.5F}});
    });
}

// The top is centred at 2.25 and 0.3 thick, so it ends at 2.4, the foot height of all that stands
// on it.
void LabBench(MeshBuilder& m) {
    Stand(m.Gradient(kSteel, kPaper), {}, {6.7F, 2.1F, 2.5F});
    m.Paint(kSlate).Box({0, 2.25F, 0}, {7, 0.3F, 2.8F});
    m.Paint(kViolet.Lighter(0.3F)).Repeat(3, {2.15F, 0, 0}, [&] { Face(m, {-2.15F, 1.1F, -1.28F}, {1.85F, 1.5F}); });
    Flask(m, {-2.5F, 2.4F, 0.2F}, kSlime);
    Flask(m, At(-1.1F, 2.4F, -0.4F).Scaled(0.75F, 0.75F, 0.75F), Hex(0xFF7AC8));
    Flask(m, At(0.1F, 2.4F, 0.5F).Scaled(0.8F, 1.1F, 0.8F), kScreen);
    Stand(m.Paint(kPaper), {2.2F, 2.4F, 0}, {1.2F, 0.3F, 1.4F});
    Stand(m, {2.2F, 2.4F, 0.5F}, {0.45F, 1.7F, 0.4F});
    m.Paint(kCharcoal).Box(At(2.2F, 3.9F, -0.05F).Turned(-25, 0, 0), {0.45F, 1.3F, 0.45F});
}

void SpecimenTank(MeshBuilder& m) {
    m.Sides(10).Paint(kSlate).Cone({0, 0.5F, 0}, 1.7F, 1, 1.45F);
    m.Glow(kSlime).Cylinder({0, 2.6F, 0}, 1.3F, 3.2F);
    m.Paint(kSteel).Cone({0, 4.5F, 0}, 1.45F, 0.6F, 0.9F);
    m.Sides(6).Paint(kSlate).Cylinder({0, 5, 0}, 0.4F, 0.5F);
    // Repeated on four sides, so a pair of dots shows from every direction. The dark dot lies 0.03
    // further out than the white one.
    m.Around(4, [&] {
        Dot(m.Sides(8).Glow(kWhite), {0, 2.5F, -1.33F}, 0.48F);
        Dot(m.Glow(kCharcoal), {0.08F, 2.52F, -1.36F}, 0.22F);
    });
}

void ServerRack(MeshBuilder& m) {
    Stand(m.Gradient(kCharcoal, kSlate), {}, {2.6F, 5, 2.4F});
    m.Sides(8).Paint(kCharcoal).Disc({0, 5.03F, 0}, 0.85F);
    for (int shelf = 0; shelf < 5; ++shelf) {
        // Shelves sit at 0.7, 1.6, 2.5, 3.4 and 4.3. Lamps 1 and 4 are orange, and even shelves
        // get the long bar.
        const float y = 0.7F + static_cast<float>(shelf) * 0.9F;
        Face(m.Paint(kCharcoal.Darker(0.35F)), {0, y, -1.23F}, {2.2F, 0.68F});
        Face(m.Glow(shelf % 3 == 1 ? kOrange : kSlime), {-0.75F, y, -1.26F}, {0.28F, 0.28F});
        Face(m.Glow(kScreen), {0.3F, y, -1.26F}, {shelf % 2 == 0 ? 1.1F : 0.6F, 0.16F});
    }
}

void Console(MeshBuilder& m) {
    Stand(m.Gradient(kSlate, kSteel), {}, {6.6F, 2, 2.8F}, 0.15F);
    m.Paint(kCharcoal).Plane({0, 2.03F, -0.55F}, {5.8F, 1.2F});
    // Seven keys run from x = -2.25 to 2.25, centred on the board and 0.03 above it.
    for (int key = 0; key < 7; ++key)
        m.Glow(Assorted(key)).Plane({static_cast<float>(key) * 0.75F - 2.25F, 2.06F, -0.55F}, {0.45F, 0.6F});
    Monitor(m, At(-1.45F, 2, 0.7F).Turned(0, -10, 0), kSlime.Darker(0.15F));
    Monitor(m, At(1.45F, 2, 0.7F).Turned(0, 10, 0));
}

// Bottles of radius 0.62 at 0.7 either side leave a gap of 0.16. The strap is 1.35 deep against
// their 1.24, so it shows in front of them.
void GasBottles(MeshBuilder& m) {
    for (const float x : {-0.7F, 0.7F}) {
        m.Sides(7)
            .Paint(x < 0 ? kTeal : kOrange)
            .Lathe({x, 0, 0}, {{0.62F, 0}, {0.62F, 2.7F}, {0.42F, 3.1F}, {0, 3.25F}});
        Stand(m.Paint(kBrass), {x, 3.15F, 0}, {0.5F, 0.45F, 0.25F});
    }
    Stand(m.Paint(kCharcoal), {0, 1.6F, 0}, {2.8F, 0.25F, 1.35F});
}

void Trolley(MeshBuilder& m) {
    Legs(m.Paint(kSlate), {1.15F, 0.7F}, 2, 0.2F);
    m.Paint(kSteel.Lighter(0.3F)).Repeat(2, {0, 1.3F, 0}, [&] { m.Box({0, 0.6F, 0}, {2.6F, 0.16F, 1.7F}); });
    Flask(m, At(-0.5F, 2, 0).Scaled(0.7F, 0.7F, 0.7F), kYellow);
    Stand(m.Paint(kRed), {0.6F, 2, 0}, {0.8F, 0.5F, 1});
}

// Each fin leans 8 degrees inwards, and its yellow head sits nearer the middle to match. The space
// between them is left for the core.
void Reactor(MeshBuilder& m) {
    m.Sides(8).Faceted().Paint(kSlate).Cone({0, 0.5F, 0}, 2.9F, 1, 2.4F);
    m.Glow(kScreen).Ring({0, 1.03F, 0}, 1.2F, 1.6F);
    m.Around(3, [&] {
        m.Paint(kSteel).Taper(At(0, 2.5F, 2).Turned(-8, 0, 0), {1, 3.2F, 0.8F}, {0.5F, 0.45F});
        m.Paint(kYellow).Box({0, 4.2F, 1.65F}, {0.65F, 0.4F, 0.9F});
    });
}

// A mesh of its own, since it has to move while the rest of the reactor stands still. It runs from
// y = 1.6 to 5.2; even 0.35 lower, its tip would clear the ring at 1.03.
void ReactorCore(MeshBuilder& m) {
    m.Sides(5).Faceted().Gradient(kViolet, Hex(0xFFB8FF)).Lathe({0, 1.6F, 0}, {{0, 0}, {1.15F, 1.6F}, {0, 3.6F}});
}

// Hangs the core under the reactor's model, so hiding the model hides the core too.
void AddReactorCore(SceneObject& reactor) {
    auto& hover = AddModel(reactor, "Core", CachedMesh("ReactorCore", ReactorCore)).Object().Add<AiCrystalFloat>();
    hover.floatAmplitude = 0.35F;
    hover.floatFrequency = 2;
}

}  // namespace

// The name becomes part of the mesh cache's key and of the body's name, so it has to be unique
// among designs.
const PropDesign Props::kLabBench{"LabBench", PropKind::Solid, {7, 2.4F, 2.8F}, kPaper, LabBench};
const PropDesign Props::kSpecimenTank{"SpecimenTank", PropKind::Solid, {3.2F, 5, 3.2F}, kSlime, SpecimenTank};
const PropDesign Props::kServerRack{"ServerRack", PropKind::Solid, {2.6F, 5, 2.4F}, kCharcoal, ServerRack};
const PropDesign Props::kConsole{"Console", PropKind::Solid, {6.6F, 2.6F, 2.8F}, kScreen, Console};
const PropDesign Props::kGasBottles{"GasBottles", PropKind::Solid, {2.8F, 3.6F, 1.5F}, kTeal, GasBottles};
const PropDesign Props::kTrolley{"Trolley", PropKind::Sliding, {2.6F, 2.4F, 1.7F}, kSteel, Trolley};
const PropDesign Props::kReactor{"Reactor", PropKind::Solid, {5.4F, 4.6F, 5.4F}, kViolet, Reactor, AddReactorCore};
