#pragma once

class SceneObject;

/// One card with its stats, its skill and its upgrade.
void BuildCardDetailPopup(SceneObject& root);
