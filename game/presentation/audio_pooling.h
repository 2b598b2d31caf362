#pragma once
// The pool of audio players: one pooled object per playing sound.
#include "game/presentation/pooling.h"

namespace game {

class Audio_Pooling : public Template_Pooling<Audio_Pooling> {
public:
    eng::Ref<eng::Entity> toParentFollowCamera;  // parent of sounds that move with the camera

    eng::Entity* m_ToParentFollowCamera() const { return toParentFollowCamera.get(); }
};

}  // namespace game
