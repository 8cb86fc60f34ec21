#pragma once

/// OpenGL ES 3.0 for a program without a window. It needs neither a display nor a GPU.
namespace OffscreenContext {

/// Makes the context on the first call and keeps it to the end of the process, so that it outlives every `World`.
/// A `FatalError` when the machine has no OpenGL ES.
void MakeCurrent();

}  // namespace OffscreenContext
