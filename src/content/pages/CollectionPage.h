#pragma once

class SceneObject;

/// The cards tab: the deck over the collection, or the king cards.
void BuildCollectionPage(SceneObject& root);
