#pragma once

class SceneObject;

/// One large card in a sunburst, over the bar of its copies.
void BuildSingleRewardPage(SceneObject& root);
