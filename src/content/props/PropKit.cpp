/*
 * Builds small shared parts on a MeshBuilder and hands the same builder back, so a caller can set
 * a paint in the argument and chain more shapes afterwards. Stand, Face, Dot and Legs set no paint
 * and take the one the builder holds. Fronts face -z, and flat details sit slightly off the
 * surface behind them so that the two do not flicker.
 */
#include "content/props/PropKit.h"

#include <array>

namespace PropKit {

Color Assorted(int index) {
    constexpr std::array kRound{kRed, kTeal, kYellow, kBlue, kOrange, kGreen, kViolet};
    // Index 9 gives 9 % 7 = 2, which is yellow. The cast comes first, so a negative index also
    // ends within 0 to 6.
    return kRound.at(static_cast<std::size_t>(index) % kRound.size());
}

MeshBuilder& Stand(MeshBuilder& m, Vec3 foot, Vec3 size, float bevel) {
    return m.Box(foot + Vec3(0, size.y / 2, 0), size, bevel);
}

MeshBuilder& Face(MeshBuilder& m, Vec3 center, Vec2 size) {
    return m.Plane(Placement(center).Turned(-90, 0, 0), size);
}

MeshBuilder& Dot(MeshBuilder& m, Vec3 center, float radius) {
    return m.Disc(Placement(center).Turned(-90, 0, 0), radius);
}

MeshBuilder& Legs(MeshBuilder& m, Vec2 reach, float height, float thickness) {
    return m.MirrorX([&] { m.MirrorZ([&] { Stand(m, {reach.x, 0, reach.y}, {thickness, height, thickness}); }); });
}

MeshBuilder& Monitor(MeshBuilder& m, const Placement& foot, Color light) {
    return m.Group(foot, [&] {
        m.Paint(kCharcoal).Taper({0, 0.3F, 0.1F}, {1, 0.6F, 0.6F}, {0.3F, 0.2F});
        m.Group(At(0, 1.2F, 0).Turned(14, 0, 0), [&] {
            m.Box({}, {2.4F, 1.6F, 0.25F});
            Face(m.Glow(light), {0, 0, -0.15F}, {2.05F, 1.25F});
            Face(m.Glow(kWhite), {-0.25F, 0.25F, -0.18F}, {1.1F, 0.18F});
            Face(m, {-0.45F, -0.15F, -0.18F}, {0.7F, 0.18F});
        });
    });
}

MeshBuilder& Carton(MeshBuilder& m, const Placement& foot, Vec3 size) {
    return m.Group(foot, [&] {
        Stand(m.Gradient(kCardboard.Darker(0.12F), kCardboard), {}, size);
        m.Paint(kCardboard.Lighter(0.55F)).Plane({0, size.y + 0.02F, 0}, {size.x * 0.2F, size.z});
        // The strip spans 0.64 to 1.0 of the height, so it meets the tape on top at the front
        // edge.
        Face(m, {0, size.y * 0.82F, -size.z / 2 - 0.02F}, {size.x * 0.2F, size.y * 0.36F});
    });
}

}  // namespace PropKit
