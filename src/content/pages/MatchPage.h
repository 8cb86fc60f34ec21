/*
 * Declares the builder of the page that pits enemy against player.
 */
#pragma once

class SceneObject;

void BuildMatchPage(SceneObject& root);
