/*
 * Lays out the page on which the player holds a button to put up a building, and fills in the
 * fields that View_BuildingPage works with. The bricks' counter, their target and the flying brick
 * belong together: bricks set off from the counter's place and end at the target node.
 */
#include "content/pages/BuildingPage.h"

#include "content/widgets/Kit.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/FlyingParticles.h"
#include "game/ui/rewards/ButtonPressHandler.h"
#include "game/ui/rewards/View_BuildingPage.h"

namespace {

// Shared by the counter and the flying bricks, so that moving one moves the other.
constexpr Spot kCounterSpot = At(Align::kBottom, {0, 300}, {300, 96});

void AddHoldButton(View_BuildingPage& page) {
    const ButtonParts hold = BlankButton(page, "Build", At(Align::kBottom, {0, 70}, {700, 210}), Theme::kGo);
    auto& row = Row(Node(hold.face, "Caption"), 18);
    SceneObject& hammer = Picture(row, "Icon", "Icon/Hammer", Sized(124, 124)).Object();
    InlineLabel(row, "Label", "Hold to build", 76);
    // The hammer swings for half a second and rests for 0.9, over and over, whether or not the
    // button is held.
    AddFeedback(hammer).Wobble(hammer, {0, 0, 22}, 0.5F).Wait(0.9F).Loop().Autoplay();
    PopIn(hold.button);
    page.m_btnPress = hold.button.Object().Add<ButtonPressHandler>();
}

Template FlyingBrick(Ref<SceneObject> target) {
    // The target is captured by value, because the template keeps this function after FlyingBrick
    // has returned.
    return {"FlyingBrick", [target](SceneObject& root) {
                auto& brick = Put(root, kCounterSpot).Add<FlyingParticles>();
                brick.sprite = SpriteLibrary::Named(Icons::kBrick);
                brick.target = target;
                brick.size = 130;
                brick.scatterRadius = 220;
                // A brick spreads out for 0.15 seconds and then flies for 0.35, so it arrives
                // after half a second.
                brick.scatterSeconds = 0.15F;
                brick.flightSeconds = 0.35F;
                AddFeedback(root).Sound("brick").Autoplay();
            }};
}

}  // namespace

void BuildBuildingPage(SceneObject& root) {
    auto& page = root.Add<View_BuildingPage>();
    Sheet(root, "Blocker", kFullBleed, kClear);

    Image& title = Panel(root, "Title", At(Align::kTop, {0, -90}, {720, 150}), Theme::kBlue);
    page.m_txtBuildingName = Label(title, "Name", "", Fill({30, 0, 30, 8}), Theme::Type(76));
    PopIn(title).Sound("whoosh", 0.6F);

    page._brickText = Counter(root, "Bricks", Icons::kBrick, kCounterSpot);
    // The text's parent, so that the view can reach the counter as a whole and not just its
    // number.
    page._brickObj = page._brickText->Object().Parent();
    AddHoldButton(page);

    // An empty node in the middle of the page. It must exist before the next line, which hands it
    // to the bricks.
    page._brickTarget = Node(root, "BrickTarget", Centered({}));
    page._brickParticle = Hidden(Instantiate(FlyingBrick(page._brickTarget), root));
}
