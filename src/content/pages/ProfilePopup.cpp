/*
 * Builds the popup in which the player changes name and avatar, and hands its widgets to
 * View_NameAvatarPopup. The name row and the avatar grid are laid out at fixed offsets beside and
 * below the portrait. One avatar cell is instantiated from a template into the grid.
 */
#include "content/pages/ProfilePopup.h"

#include "content/widgets/Kit.h"
#include "engine/core/NumberText.h"
#include "engine/ui/TextField.h"
#include "game/services/NewAudioController.h"
#include "game/ui/ranking/UI_AvatarCell.h"
#include "game/ui/ranking/View_NameAvatarPopup.h"

namespace {

constexpr int kLongestName = 12;
constexpr Vec2 kAvatarSize{134};

void BuildAvatarCell(SceneObject& root) {
    auto& cell = Put(root, Centered(kAvatarSize)).Add<UI_AvatarCell>();
    root.Add<Button>();
    cell.m_btnClick = root;
    cell.m_imgAvatar = Picture(root, "Picture", "");

    // Stands 7 units out on each side; two neighbours' frames take 14 of the grid's 16-unit gap
    // and do not touch.
    SceneObject& frame = Stretched(root, "Selected", "Kit/Outline", Inset(-7), Theme::kGoodText).Object();
    Picture(frame, "Tick", "Icon/Check", At(Align::kBottomRight, {4, -2}, Vec2(62)));
    // Plays when the frame is shown, so choosing a cell makes the whole cell jump.
    AddFeedback(frame).Punch(root, 0.14F, 0.3F).Autoplay();
    cell.m_goSelected = Hidden(frame);
}

void AddName(View_NameAvatarPopup& popup, Holder body) {
    Label(body, "NameHeading", "Name", At(Align::kTopLeft, {284, -8}, {400, 60}), Theme::Type(42, Align::kLeft),
          Theme::kSoftText);
    Label(body, "NameRule", Formatted("Up to {} letters and digits", kLongestName),
          At(Align::kTopLeft, {284, -206}, {600, 50}), Theme::Type(34, Align::kLeft), Theme::kSoftText);
    const Spot spot = At(Align::kTopLeft, {276, -68}, {510, 128});
    auto& field = Plate(body, "NameField", spot, Theme::kWell).Object().Add<TextField>();
    const TextStyle type = Theme::Type(56, Align::kLeft);
    const Spot inside = Fill({28, 0, 24, 0});
    // The limit and the rule's text both come from kLongestName, so they cannot drift apart.
    field.characterLimit = kLongestName;
    field.label = Label(field, "Text", "", inside, type);
    field.placeholder = Label(field, "Placeholder", "Your name", inside, type, Theme::kMuted).Object();

    popup.m_inputName = field;
    // Lies over the field at the same spot, so while it is active it takes the presses that would
    // start typing.
    popup.m_btnRenameBg = Hotspot(body, "NameCover", spot).Object();
    popup.m_btnRename = IconButton(body, "Rename", "Icon/Pencil", At(Align::kTopRight, {0, -68}, Vec2(128))).Object();
}

void AddAvatars(View_NameAvatarPopup& popup, Holder body) {
    Image& well = Well(body, "Avatars", DockTop(560, 284));
    Label(well, "Heading", "Choose your avatar", DockTop(90, 6), Theme::kBody, Theme::kSoftText);
    // Six columns of 134 with gaps of 16 take 884 units in width, and the height of 434 fits
    // exactly three rows.
    popup.m_avatarsParent = Grid(Node(well, "Grid", DockTop(434, 98)), 6, kAvatarSize, Vec2(16)).Object();
    Instantiate(Template("Avatar", BuildAvatarCell), popup.m_avatarsParent);
}

}  // namespace

void BuildProfilePopup(SceneObject& root) {
    auto& popup = root.Add<View_NameAvatarPopup>();
    const PopupParts frame = PopupFrame(root, "Profile", {990, 1220});
    popup.m_imgAvatar = Picture(frame.body, "Portrait", "", At(Align::kTopLeft, {8, -16}, Vec2(240)));
    AddName(popup, frame.body);
    AddAvatars(popup, frame.body);

    Button& ok = TextButton(frame.body, "Ok", "OK", At(Align::kBottom, {}, {400, 150}), Theme::kGo);
    popup.m_btnOk = ok.Object();
    popup.m_btnClose = frame.close.Object();
    for (Button* wayOut : {&ok, &frame.close}) wayOut->onClick.Add(&NewAudioController::ClickBtn);
}
