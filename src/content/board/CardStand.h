#pragma once

class SceneObject;
class UiNodeBuilding;

/// The models at a card's feet: a stand for each soldier, plain and bonded, and the bond lines.
void AddCardStand(UiNodeBuilding& widget);
/// A golden ring that turns about the stand.
void AddMergeRing(SceneObject& parent);
