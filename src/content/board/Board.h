#pragma once

class SceneObject;
class View_GamePage;

/// Builds the merge board and its manager, after the HUD. Returns the object that shows and hides the board.
SceneObject& BuildBoard(SceneObject& scene, const View_GamePage& hud);
