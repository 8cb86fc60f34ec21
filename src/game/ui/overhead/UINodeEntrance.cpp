/*
 * Turns an entrance sign to the front or the back, and gives it a letter with the matching sprite.
 */
#include "game/ui/overhead/UINodeEntrance.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UINodeEntrance::Show(int index, bool isFront) {
    const Vec3 angles = ToEuler(Object().LocalRotation());
    // Only the turn about y changes; the tilt about x and z is kept.
    Object().SetLocalRotation(Euler(angles.x, isFront ? 0 : 180, angles.z));
    // Set in world space after the parent has turned, so the image lies the same way for front and
    // back.
    m_imgEntrance->Object().SetRotation(LookRotation(-kUp, kRight));
    Object().SetActive(true);
    SetEntrance(index);
}

void UINodeEntrance::SetEntrance(int index) {
    const auto show = [this](const char* letter, const Sprite* sprite) {
        m_txtEntrance->SetText(letter);
        m_imgEntrance->sprite = sprite;
    };
    switch (index) {
        case 1: return show("B", m_spriteEntranceB);
        case 2: return show("C", m_spriteEntranceC);
        default: return show("A", m_spriteEntranceA);
    }
}
