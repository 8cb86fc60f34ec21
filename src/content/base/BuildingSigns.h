#pragma once

class SceneObject;
class UINodeMainBuilding;

/// A building's level, centred on `levelSpot`, and its price, on `priceSpot` with a tail that points up.
UINodeMainBuilding& AddBuildingSigns(SceneObject& levelSpot, SceneObject& priceSpot);
