/*
 * Declares the one call that fills a scene with a raid.
 */
#pragma once

class SceneObject;

void BuildRaidScene(SceneObject& scene);
