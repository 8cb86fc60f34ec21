#include "engine/render/gl/EdgeSmoothing.h"

namespace {

constexpr int kSceneUnit = 0;

}  // namespace

void EdgeSmoothing::Draw(GLuint picture, Vec2i origin) const {
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0 + kSceneUnit);
    glBindTexture(GL_TEXTURE_2D, picture);
    program_.Use();
    program_.Set("scene", kSceneUnit);
    program_.Set("origin", origin);
    glBindVertexArray(noAttributes_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // So that the next frame, which draws into this picture, does not read it as well.
    glBindTexture(GL_TEXTURE_2D, 0);
}
