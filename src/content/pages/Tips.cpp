/*
 * Creates the match hints as hidden pills, each with an icon and a fixed text, and stores them in
 * the view, which can then show each one by activating it. Hints that share a spot would cover one
 * another if shown together.
 */
#include "content/pages/Tips.h"

#include "content/widgets/Kit.h"
#include "game/ui/hud/View_InGameTipsPopup.h"

namespace {

constexpr Vec2 kTipSize{760, 112};
constexpr Spot kUnderTheHud = At(Align::kTop, {0, -300}, kTipSize);
constexpr Spot kOverTheBar = At(Align::kBottom, {0, 300}, kTipSize);
constexpr Spot kInPlaceOfTheBar = At(Align::kBottom, {0, 90}, kTipSize);

/// It lets the pointer through to whatever it covers.
SceneObject& Tip(SceneObject& root, std::string name, const char* icon, const char* text, Spot spot, Color color) {
    SceneObject& tip = Hidden(Node(root, std::move(name), spot));
    Image& pill = Pill(tip, "Pill", Centered(kTipSize), color);
    // The icon is 124 wide around x = 64, so it ends at 126, just before the text at 130. Being
    // taller than the pill and raised by 6, it sticks out 12 at the top and is level at the
    // bottom.
    Picture(pill, "Icon", icon, Around(Align::kLeft, {64, 6}, Vec2(124)));
    Label(pill, "Text", text, Fill({130, 0, 44, 0}), Theme::Type(48));
    PopIn(tip);
    return tip;
}

}  // namespace

void BuildTips(SceneObject& root) {
    auto& page = root.Add<View_InGameTipsPopup>();
    page.startTip = Tip(root, "Start", "Icon/Swords", "Move in!", kUnderTheHud, Theme::kBlue);
    page.nextTip = Tip(root, "NextFloor", "Icon/ArrowUp", "Floor secured. Going up!", kUnderTheHud, Theme::kGo);
    page.presidentTip = Tip(root, "Leader", "Icon/Crown", "The leader is here!", kUnderTheHud, Theme::kDanger);
    page.noEmptyTip = Tip(root, "NoEmptySlot", "Icon/Alert", "No room! Merge or sell.", kOverTheBar, Theme::kDanger);
    page.nextRoomTip = Tip(root, "NextRoom", "Icon/Target", "Tap a room to breach it", kInPlaceOfTheBar, Theme::kPanel);
    // Child 0 is the pill. PopIn already animates the tip node, so the breathing goes on the pill
    // and the two motions do not share an object.
    Breathe(page.nextRoomTip->Child(0), 0.03F);
}
