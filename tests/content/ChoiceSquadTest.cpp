#include "content/cameras/ChoiceSquad.h"

#include "content/cameras/Lens.h"
#include "content/pages/HudClearance.h"
#include "content/units/FigureClips.h"
#include "content/units/Figures.h"
#include "engine/core/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/CardIds.h"
#include "game/data/Measures.h"
#include "support/EngineTest.h"

namespace {

class ChoiceSquadTest : public EngineTest {
protected:
    ChoiceSquadTest() {
        Screen::SetSize({540, 960});
        camera.fieldOfView = 2 * Degrees(std::atan(Lens::SlopeOnThisScreen().y));
    }
    ~ChoiceSquadTest() override { Screen::SetSize(Screen::kDefaultSize); }

    /// From the soles to the crown, in units of the pages, as the drawn figure shows: its arms and what they hold
    /// left out.
    float DrawnHeight(const SceneObject& soldier) const {
        Rect seen = kNoRect;
        for (const auto renderer : soldier.GetAllInChildren<MeshRenderer>()) {
            if (renderer->Object().Parent()->Name() == FigurePart::kArms) continue;
            const Mat4 toWorld = renderer->Object().WorldMatrix();
            for (const MeshVertex& vertex : renderer->mesh->vertices)
                seen.Include(Vec2(camera.WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1)))));
        }
        return seen.Size().y / HudClearance::PagePixels();
    }

    /// A figure that does not move: every part of him at rest.
    static SceneObject& StandingSoldier(int card) {
        SceneObject& soldier = SceneObject::Create("Soldier");
        AddSoldierFigure(soldier, card).animator.SetEnabled(false);
        return soldier;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

struct View {
    float down;    ///< Degrees below the level.
    float round;   ///< Degrees about the upright.
    float lift;    ///< Of the picture's height from its middle, where the soldier stands: up is further away.
    float facing;  ///< Of the soldier, in degrees about the upright.
};

// A view that looks further down shows a soldier shorter, and one at the top of the picture taller than at the bottom:
// an estimate must follow both.
TEST_F(ChoiceSquadTest, TheHeightOfABodyOnThePictureIsMeasuredFromTheShotsOwnCamera) {
    constexpr float kDistance = 180;
    for (const View view : {View{56, -10, 0, 0}, View{56, -10, 0.7F, 90}, View{56, -10, -0.7F, 200},
                            View{66, 10, 0.5F, 45}, View{40, 20, -0.5F, 300}}) {
        for (const int card : {CardIds::kShield, CardIds::kScout, CardIds::kMedic}) {
            SceneObject& soldier = StandingSoldier(card);
            soldier.SetPosition({10, 0, 20}).SetRotation(Yaw(view.facing));
            const Quat facing = Euler(view.down, view.round, 0);
            // The soldier stands `lift` up the picture from its middle, on the floor.
            const float angle = view.lift * std::atan(Lens::SlopeOnThisScreen().y);
            const Quat toSoldier = facing * Euler(-Degrees(angle), 0, 0);
            camera.Object().SetRotation(facing).SetPosition(soldier.Position() - toSoldier * kForward * kDistance);
            Step();

            const float estimate = ChoiceSquad::HeightOnPages(ChoiceSquad::BodyAtRest(soldier), soldier.Position(),
                                                              camera.Object().Position(), facing);
            const float drawn = DrawnHeight(soldier);
            EXPECT_LE(estimate, drawn * 1.001F) << view.down << " " << view.lift << " " << card;
            EXPECT_GE(estimate, drawn * 0.95F) << view.down << " " << view.lift << " " << card;
            soldier.Destroy();
        }
    }
}

// A soldier who stands in the way of another one on his way ends beside the other's slot, on his own side of the way.
// A soldier's side shows taller or shorter than his front from above: at his slot he faces the way that he walked.
TEST_F(ChoiceSquadTest, OneWhoWalksToHisSlotIsMeasuredFacingTheWayThatHeWalked) {
    const Quat facing = Euler(56, -10, 0);
    for (const int card : {CardIds::kShield, CardIds::kScout, CardIds::kMedic}) {
        for (const float way : {90.0F, 200.0F}) {
            SceneObject& soldier = StandingSoldier(card);
            const ChoiceSquad::Walk walk{{10, 0, 20}, Vec3(10, 0, 20) + Yaw(way) * kForward * 12.0F};
            soldier.SetPosition(walk.feet);
            Step();
            const ChoiceSquad::Body arrived =
                ChoiceSquad::TurnedToWalk(ChoiceSquad::BodyAtRest(soldier), soldier.Forward(), walk);

            soldier.SetPosition(walk.slot).SetRotation(Yaw(way));
            camera.Object().SetRotation(facing).SetPosition(walk.slot - facing * kForward * 180.0F);
            Step();
            const float estimate = ChoiceSquad::HeightOnPages(arrived, walk.slot, camera.Object().Position(), facing);
            const float drawn = DrawnHeight(soldier);
            EXPECT_LE(estimate, drawn * 1.001F) << card << " " << way;
            EXPECT_GE(estimate, drawn * 0.95F) << card << " " << way;
            soldier.Destroy();
        }
    }
}

// From above, a stride shows a soldier taller than he stands, and a soldier who runs now soon stands at his slot.
TEST_F(ChoiceSquadTest, ARunningSoldierIsMeasuredAsHeWillStand) {
    const Quat facing = Euler(56, -10, 0);
    const Vec3 feet{10, 0, 20};
    camera.Object().SetRotation(facing).SetPosition(feet - facing * kForward * 180.0F);
    float mostShown = 0;  // By a stride, beside how he stands.
    for (const int card : {CardIds::kShield, CardIds::kScout, CardIds::kMedic}) {
        SceneObject& runner = SceneObject::Create("Soldier");
        AddSoldierFigure(runner, card).animator.Play("Run", 0);  // In full stride.
        runner.SetPosition(feet);
        Step();
        const float running = DrawnHeight(runner);
        const ChoiceSquad::Body body = ChoiceSquad::BodyAtRest(runner);
        runner.Destroy();

        SceneObject& stander = StandingSoldier(card);
        stander.SetPosition(feet);
        Step();
        const float standing = DrawnHeight(stander);
        mostShown = std::max(mostShown, std::abs(running / standing - 1));
        const float estimate = ChoiceSquad::HeightOnPages(body, feet, camera.Object().Position(), facing);
        EXPECT_LE(estimate, standing * 1.001F) << card;
        EXPECT_GE(estimate, standing * 0.95F) << card;
        stander.Destroy();
    }
    EXPECT_GT(mostShown, 0.06F) << "a stride should show";
}

TEST_F(ChoiceSquadTest, OneWhoStandsInTheWayMayBeShovedBesideTheSlotOfTheOneWhoWalks) {
    constexpr float kAside = 2 * Measures::kSoldierRadius + 0.5F;
    const ChoiceSquad::Walk walker{{0, 0, 0}, {0, 0, 12}};
    struct Case {
        ChoiceSquad::Walk other;
        std::size_t places;
        Vec3 shovedTo;
    };
    for (const Case& test : {
             Case{{{1, 0, 5}, {1, 0, 5}}, 3, {kAside, 0, 12}},     // In the way, a little to his right.
             Case{{{-1, 0, 5}, {-1, 0, 5}}, 3, {-kAside, 0, 12}},  // In the way, to his left.
             Case{{{5, 0, 5}, {5, 0, 5}}, 2, {}},                  // Beside the way.
             Case{{{1, 0, 20}, {1, 0, 20}}, 2, {}},                // Beyond its end.
         }) {
        const std::vector<ChoiceSquad::Places> places = ChoiceSquad::PlacesWhileFormingUp({{walker, test.other}});
        ASSERT_EQ(places[1].size(), test.places) << test.other.feet.x << " " << test.other.feet.z;
        if (test.places == 3) {
            EXPECT_LT(Distance(places[1][2], test.shovedTo), 0.01F);
        }
        EXPECT_EQ(places[0].size(), 2U);  // The one who walks is shoved by nobody who stands.
    }
    // One who only steps into his slot shoves nobody.
    const ChoiceSquad::Walk stepper{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(ChoiceSquad::PlacesWhileFormingUp({{stepper, {{0.5F, 0, 0.5F}, {0.5F, 0, 0.5F}}}})[1].size(), 2U);
}

TEST_F(ChoiceSquadTest, WhoeverMayComeNearestTheDoorsWhileTheSquadFormsUpIsFoundSoThatHeShows) {
    const std::vector<Vec3> doors{{0, 0, 0}, {40, 0, 0}};
    const ChoiceSquad::Places standsNear{{5, 0, 0}, {5, 0, 0}};
    const ChoiceSquad::Places walksPastHim{{10, 0, 0}, {3, 0, 2}};
    const ChoiceSquad::Places standsFarther{{8, 0, 0}, {8, 0, 0}};
    const ChoiceSquad::Places walksAway{{36, 0, 0}, {20, 0, 0}};  // Near the other door at first.
    std::vector<ChoiceSquad::Nearness> squad;
    for (const auto& places : {standsNear, walksPastHim, standsFarther, walksAway})
        squad.push_back(ChoiceSquad::NearnessTo(places, doors));
    EXPECT_FLOAT_EQ(squad[1].least, 13);
    EXPECT_FLOAT_EQ(squad[3].most, 400);
    const std::array mayBeNearest{true, true, false, true};
    for (std::size_t i = 0; i < squad.size(); ++i)
        EXPECT_EQ(ChoiceSquad::MayBeNearest(squad[i], squad), mayBeNearest[i]) << i;
}

}  // namespace
