#pragma once

class AssetCatalogue;
class SceneObject;

/// A card view with a price, which is dragged onto the battlefield. It needs a parent of its own below the page.
void BuildDeployCard(SceneObject& root);

/// Serves the figure that stands for each soldier while its card is dragged.
void RegisterDeployPreviews(AssetCatalogue& catalogue);
