#pragma once

#include <string>

#include "engine/render/ImmediateGui.h"

enum class DebugLanguage { Chinese, English };

/// The operator's buttons of a test build: currencies and packs at home, the match's end in a raid, speed and restart.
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

    /// True when it is clicked.
    static bool Offer(ImmediateGui& gui, Side side, int row, std::string_view label);
    static void OfferHomeButtons(ImmediateGui& gui);
    static void OfferRaidButtons(ImmediateGui& gui);
    void OfferLeftColumn(ImmediateGui& gui);

    static inline bool m_isMain = false;

    DebugLanguage debugLanguage = DebugLanguage::Chinese;
    int gameSpeed = 1;
};
