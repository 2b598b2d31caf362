#pragma once
// A simple stand-alone pool a scene may place: a fixed number of inactive copies made at start,
// handed out while inactive, growing by one when all are out (if allowed).
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"
#include "engine/scene/ref.h"

namespace game {

class NewObjectPoolerScript : public eng::Component {
public:
    int id = 0;
    std::string pooledObject;  // template name
    int pooledAmount = 20;
    bool willGrow = true;
    std::vector<eng::Ref<eng::Entity>> pooledObjects;

    void OnStart() override;
    // The first copy not active in the hierarchy, left inactive for the caller; null when all are
    // out and the pool may not grow.
    eng::Entity* GetPooledObject();

private:
    eng::Entity* MakeCopy();
};

}  // namespace game
