#pragma once

#include <string>

#include "engine/render/GuiComponent.h"
#include "engine/render/ImmediateGui.h"
#include "game/debug/PanelPlaces.h"

enum class DebugLanguage { Chinese, English };

/// The operator's buttons of a test build: currencies and packs at home, the match's end in a raid, speed and restart.
/// Each scene has its own, because each starts at normal speed.
class GameDebugger : public GuiComponent {
public:
    bool OpenGM = true;  ///< Whether the panel is expanded.

    /// Picks the home or the raid buttons by the active scene.
    static void IsMain();
    static std::string Localization(std::string text) { return text; }

    DebugLanguage Language() const { return debugLanguage; }
    void OnGui(ImmediateGui& gui) override;

private:
    enum class Side { Left, Right };

    void OnStart() override;

    void FitToScreen();
    /// True when it is clicked. The button keeps clear of the game's controls, if need be on another row.
    bool Offer(ImmediateGui& gui, Side side, int row, std::string_view label);
    void OfferHomeButtons(ImmediateGui& gui);
    void OfferRaidButtons(ImmediateGui& gui);
    void OfferLeftColumn(ImmediateGui& gui);

    static inline bool m_isMain = false;

    DebugLanguage debugLanguage = DebugLanguage::Chinese;
    int gameSpeed = 1;

    // In pixels.
    float x = 0;  ///< Where the right column begins.
    float y = 0;  ///< From one row to the next.
    float width = 0;
    float height = 0;
    GuiStyle style;
    PanelPlaces places_;
};
