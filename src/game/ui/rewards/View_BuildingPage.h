#pragma once

#include "vantor/pages/UI_Page.h"

class ButtonPressHandler;
class Main_Building;
class Text;
struct Building_Entity;

/// Construction: while its button is held, bricks fly into the next building. The building opens and closes the page.
class View_BuildingPage : public Vantor::UI_Page {
public:
    Ref<Text> _brickText;             ///< The bricks that can still go in.
    Ref<SceneObject> _brickTarget;    ///< Where they fly.
    Ref<SceneObject> _brickParticle;  ///< Inactive; each step flies as a copy of it.
    Ref<SceneObject> _brickObj;
    Ref<ButtonPressHandler> m_btnPress;
    Ref<Text> m_txtBuildingName;

    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void FindNextBuilding();
    /// Pays one step.
    void Build();
    /// Sends a brick whose arrival raises the building to that share of its height.
    void PlayFx(float endPercent);

private:
    void OnBuildButtonClick() { Build(); }
    int BricksMissing() const;
    int BricksPayable() const;
    void ShowControls(bool isShown) const;
    void CompleteBuilding() const;
    void AimAtBuilding();

    const Building_Entity* buildingConfig = nullptr;
    Ref<Main_Building> buildingToBuild;
    int requireBrick = 0;
    int m_perBrick = 0;
    bool m_isResetPos = false;  ///< Whether the target has been put over the building since the page opened.
};
