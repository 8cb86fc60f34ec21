/*
 * Builds the settings popup: three switches, two buttons and a version line, stacked in a column
 * inside the shared popup frame. Each switch is a pair of complete looks, on and off, laid over
 * each other with one active at a time. The view receives both looks, the frame's show and hide
 * effects and two separate ways to close.
 */
#include "content/pages/SettingPage.h"

#include "content/widgets/Kit.h"
#include "game/ui/shell/View_SettingPage.h"

namespace {

constexpr float kRowHeight = 150;
constexpr float kKnobTravel = 130;

/// One of a switch's two looks. Its knob slides in from the other end.
SceneObject& SwitchLook(Holder row, bool isOn) {
    SceneObject& look = Node(row, isOn ? "On" : "Off", At(Align::kRight, {-24, 0}, {230, Theme::kSmallestTarget}));
    // Mirrors the layout. On puts the knob at +65 and the caption at -42; off puts them at -65 and
    // +42.
    const float side = isOn ? 1 : -1;
    Pill(look, "Track", Centered({230, 96}), isOn ? Theme::kGo : Theme::kMuted);
    Label(look, "Label", isOn ? "ON" : "OFF", Centered({110, 60}, {-side * 42, 0}), Theme::Type(40));
    SceneObject& knob = Picture(look, "Knob", "Kit/Badge", Centered(Vec2(104), {side * kKnobTravel / 2, 0})).Object();
    // The offset is relative to the knob's resting place. For the on look it starts at -130, that
    // is at 65 - 130 = -65, where the off knob rests.
    AddFeedback(look).Move(knob, kRight * (-side * kKnobTravel), Vec3(), 0.15F, Ease::OutCubic).Autoplay();
    return look.SetActive(isOn);
}

// The name serves as object name, caption and icon key, so a new row called "Music" needs a sprite
// "Icon/Music".
SwitchBtn SwitchRow(Holder list, const std::string& name) {
    Image& row = Well(list, name, Sized(720, kRowHeight), Theme::kPanel);
    Picture(row, "Icon", "Icon/" + name, At(Align::kLeft, {28, 0}, Vec2(100)));
    Label(row, "Label", name, Fill({152, 0, 270, 0}), Theme::Type(54, Align::kLeft));
    // The order counts: the on look goes first, the off look second.
    return {SwitchLook(row, true), SwitchLook(row, false)};
}

}  // namespace

void BuildSettingPage(SceneObject& root) {
    auto& page = root.Add<View_SettingPage>();
    const PopupParts popup = PopupFrame(root, "Settings", {800, 960});
    page.m_btnClose = popup.close.Object();
    page.m_FxShow = popup.show;
    page.m_FxHide = popup.hide;

    auto& list = Column(popup.body, 18, Align::kTop, {0, 12, 0, 0});
    page.m_btnMusic = SwitchRow(list, "Music");
    page.m_btnSound = SwitchRow(list, "Sound");
    page.m_btnVibration = SwitchRow(list, "Vibration");

    // Two buttons of 348 and a gap of 24 match the 720 of the rows above. They are aligned to the
    // bottom of a 176 high row, which leaves 26 of extra space over them.
    auto& keys = Row(Node(list, "Keys", Sized(720, 176)), 24, Align::kBottom);
    page.m_btnHome = TextButton(keys, "Home", "Give up", Sized(348, 150), Theme::kDanger).Object();
    page.m_btnClose2 = TextButton(keys, "Done", "Done", Sized(348, 150), Theme::kGo).Object();
    page.m_txtVersion = Label(list, "Version", "", Sized(720, 44), Theme::kSmall, Theme::kSoftText);
}
