/*
 * Builds one row with two looks stacked in the same place, locked and unlocked, and hands both to
 * the cell. A hidden flash lies over them for the moment of unlocking.
 */
#include "content/reserve/CardLevelRow.h"

#include "content/widgets/Kit.h"
#include "game/ui/collection/UI_CardCatalogInfoCell.h"

namespace {

SceneObject& AddLook(UI_CardCatalogInfoCell& row, const char* name, const char* icon, Color tagColor, Color textColor) {
    Image& well = Well(row, name, Fill());
    Image& tag = Plate(well, "Tag", DockLeft(160, 14, 14), tagColor);
    // The lists grow in the order of the calls, so index 0 is the locked look and index 1 the
    // unlocked one. Swapping the calls would swap the texts.
    row.m_txtLevels.emplace_back(Label(tag, "Level", ""));
    const TextStyle type = Theme::Wrapped(36, Align::kLeft);
    row.m_txtDescriptions.emplace_back(Label(well, "Description", "", Fill({198, 8, 110, 8}), type, textColor));
    Picture(well, "Mark", icon, At(Align::kRight, {-22, 0}, Vec2(72)));
    return well.Object();
}

}  // namespace

void BuildCardLevelRow(SceneObject& root) {
    auto& row = Put(root, Sized(860, 116)).Add<UI_CardCatalogInfoCell>();
    row.m_goLock = AddLook(row, "Locked", "Icon/Lock", Theme::kMuted, Theme::kSoftText);
    row.m_goUnlock = AddLook(row, "Unlocked", "Icon/Check", Theme::kGo, kWhite);

    // Added last so that it covers both looks. Its feedback fades the flash itself but punches the
    // whole row.
    SceneObject& flash = Hidden(Well(root, "Flash", Fill(), Theme::kGoldText).Object());
    AddFeedback(flash).Fade(flash, 0.9F, 0, 0.5F, Ease::InQuad).Punch(root, 0.06F, 0.4F).Autoplay();
    row.m_goUnlockFx = flash;
}
