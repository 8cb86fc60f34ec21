/*
 * Puts two hidden bubbles on one world canvas above a door and stores their icons in the door. The
 * IconStand must be on the canvas first, since AddBubble fetches it for each bubble. The hint then
 * gains a group and HintInView, the offer a button and its motion.
 */
#include "content/floors/DoorIcons.h"

#include "content/floors/HintInView.h"
#include "content/floors/IconStand.h"
#include "content/widgets/Canvases.h"
#include "content/widgets/Flourishes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "game/floor/DoorEntity_Trigger.h"

namespace {

// Canvas units.
constexpr float kOfferSize = 164;
constexpr float kHintSize = 100;
constexpr float kTailRoom = 24;
/// How far the tail reaches below the bubble.
constexpr float kTailDepth = 27;
constexpr float kBobHeight = 14;
constexpr Color kHintColor = Hex(0x66739F);

/// Returns the icon; its parent is the bubble, whose tail points at the canvas's centre.
Image& AddBubble(SceneObject& canvas, std::string name, float size, Color color) {
    // Lifting the centre by half the size puts the lower edge 24 above the canvas's centre at
    // either size: the offer's centre is at 82 + 24 = 106.
    Image& bubble = Bubble(canvas, std::move(name), Centered(Vec2(size), {0, size / 2 + kTailRoom}), color);
    bubble.Object().Add<IconBubble>(*canvas.Get<IconStand>());
    Image& icon = Picture(bubble, "Icon", "", Inset(size * 0.13F));
    Hidden(bubble).blocksPointer = false;
    return icon;
}

}  // namespace

void AddDoorIcons(DoorEntity_Trigger& door, float height) {
    SceneObject& canvas = WorldCanvas(door.Object(), "Icons", {0, height, 0}, Vec2(kOfferSize), 1, Touch::Pressable);
    canvas.Add<IconStand>(height);
    door.DoorIconTrans = canvas;
    door.m_imgIconIdle = AddBubble(canvas, "Idle", kHintSize, kHintColor);
    // AddBubble returns the icon, so the bubble itself is reached as its parent.
    SceneObject& hint = *door.m_imgIconIdle->Object().Parent();
    hint.Add<UiGroup>();
    hint.Add<HintInView>();
    door.m_imgIconNext = AddBubble(canvas, "Next", kOfferSize, Theme::kAction);

    SceneObject& offer = *door.m_imgIconNext->Object().Parent();
    offer.Add<Button>();
    PopIn(offer);
    Bob(offer, kBobHeight);
}

Rect OfferedIconExtent() {
    // Gives -82 to 82 across and, with tail and full bob, -3 to 202 upwards. It is built from the
    // layout constants, so it follows when they change.
    return {{-kOfferSize / 2, kTailRoom - kTailDepth}, {kOfferSize / 2, kTailRoom + kOfferSize + kBobHeight}};
}
