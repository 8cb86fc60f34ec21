/*
 * Turns a figure design into a jointed, animated object. A card id picks a soldier's design, its
 * parts are hung as cached meshes under a rig, and an animator on the root plays the clips, which
 * address the parts by the names given here. Soldiers also get a muzzle beside the figure; leaders
 * and prisoners leave it empty.
 */
#include "content/units/Figures.h"

#include "content/units/FigureClips.h"
#include "content/units/FigureDesign.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/ConstData.h"

namespace {

using namespace Skeleton;

constexpr Color kSquadNavy = Hex(0x4466D2);
constexpr Color kEnemyRed = Hex(0xE8433A);
/// The camera looks down, so faces are lifted towards it.
constexpr float kChinUp = 13;

// Ids start at 1, so id 1 reads index 0. Zero or an id past the last design makes `at` throw.
FigureDesign SoldierDesign(int cardId) {
    return Designs::kSoldiers.at(cardId - 1)();
}

// Built on the first call and then shared by all figures, so a change to this material would show
// on each of them. Without a keyword the dye is navy.
MaterialPtr Uniform() {
    static const MaterialPtr uniform = [] {
        MaterialPtr material = Material::Lit();
        material->dye = kSquadNavy;
        material->SetKeywordDye(ConstData::MaterialKeyWords[0], kSquadNavy);
        material->SetKeywordDye(ConstData::MaterialKeyWords[1], kEnemyRed);
        return material;
    }();
    return uniform;
}

/// Hangs the parts of a design on their joints.
void Assemble(SceneObject& root, const FigureDesign& design) {
    using namespace FigurePart;
    // A part must turn about its joint, so its model is shifted to put the joint at the object's
    // origin, and the object is then moved out to the joint. A foot modelled at y = 0 goes to -1
    // in the mesh and back to 0 once the leg hangs at hip height 1.
    const auto hang = [&](SceneObject& parent, const char* name, Vec3 joint, FigureDesign::Recipe recipe,
                          const Placement& modelOrigin) -> SceneObject& {
        const auto build = [&](MeshBuilder& m) { m.Group(modelOrigin, [&] { recipe(m); }); };
        const MeshPtr mesh = CachedMesh(Formatted("Figure/{}/{}", design.name, name), build);
        return AddModel(parent, name, mesh, Uniform()).Object().SetLocalPosition(joint);
    };
    SceneObject& rig = root.AddChild(kRig).SetLocalScale(design.size);
    hang(rig, kLeftLeg, {-design.hip, kHip, 0}, design.leg, {0, -kHip, 0});
    hang(rig, kRightLeg, {design.hip, kHip, 0}, design.leg, {0, -kHip, 0});
    SceneObject& body = hang(rig, kBody, {0, kHip, 0}, design.body, {0, -kHip, 0});
    // The head is modelled about its centre, so it is raised instead: 1 for the hip, 1.2 up to the
    // neck and 0.8 more put the centre at 3.
    hang(body, kHead, {0, kNeck - kHip, 0}, design.head, At(0, kHeadCentre - kNeck, 0).Turned(-kChinUp, 0, 0));
    SceneObject& arms = body.AddChild(kArms, {0, kShoulder - kHip, 0});
    hang(arms, kLeftArm, {-design.shoulder, 0, 0}, design.leftArm, {design.shoulder, -kShoulder, 0});
    hang(arms, kRightArm, {design.shoulder, 0, 0}, design.rightArm, {-design.shoulder, -kShoulder, 0});
}

Figure AddFigure(SceneObject& parent, const FigureDesign& design, const AnimationClips& clips) {
    SceneObject& root = parent.AddChild("Figure");
    Assemble(root, design);
    auto& animator = root.Add<Animator>(clips);
    animator.Play(animator.CurrentClip(), Random::Cosmetic().Value());  // Or a squad would breathe in step.
    return {root, animator, {}, root.GetAllInChildren<MeshRenderer>()};
}

}  // namespace

int SoldierCount() {
    return std::ssize(Designs::kSoldiers);
}

const char* SoldierName(int cardId) {
    return SoldierDesign(cardId).name;
}

Figure AddSoldierFigure(SceneObject& parent, int cardId) {
    const FigureDesign design = SoldierDesign(cardId);
    Figure figure = AddFigure(parent, design, SoldierClips(design.attack));
    // A child of the parent, not of the rig, so it does not inherit the design's size and has to
    // apply it to both position and scale.
    figure.muzzle = parent.AddChild("Muzzle", design.muzzle * design.size).SetLocalScale(design.size);
    return figure;
}

Figure AddLeaderFigure(SceneObject& parent) {
    return AddFigure(parent, Designs::Leader(), LeaderClips());
}

Figure AddPrisonerFigure(SceneObject& parent) {
    return AddFigure(parent, Designs::Prisoner(), PrisonerClips());
}

Color TrimColor(int cardId) {
    return SoldierDesign(cardId).trim;
}
