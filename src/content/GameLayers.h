#pragma once

/// Defines the layers that `TagLayer` names, and which of them touch. Once per run, before the first scene.
void DefineGameLayers();
