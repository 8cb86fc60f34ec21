#pragma once

#include "game/ui/reserve/TimePause.h"
#include "vantor/pages/UI_Page.h"

class Animator;
class Button;

/// An opening comic, which pauses the game and can be closed once it has played.
class View_ComicPage : public Vantor::UI_Page {
public:
    static constexpr const char* kClip = "OpeningComicShow";
    static constexpr const char* kShowTrigger = "show";

    Ref<Button> m_btnClose;  ///< Starts disabled.
    Ref<Animator> m_ani;     ///< Must count real time.

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    void Close();

    float m_aniLength = 0;
    TimePause pause_;
};
