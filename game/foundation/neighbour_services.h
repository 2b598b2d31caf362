#pragma once
// The least of later subsystems' classes that the foundation's records call or read. Each owner
// replaces its declaration here with the full class when it is built.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static_registry.h"
#include "engine/scene/ref.h"

namespace game {

// Intro cinematic: while it plays, timed records do not advance.
struct Cutscene {
    static eng::Static<bool> isUsing;
};

// World travel: the worker mirror is skipped while a warp is under way.
struct Portal_Panel {
    static eng::Static<bool> isWarping;
};

// Healer wise man: groups whose workers finished healing during time away.
struct Wiseman_Healing_Controller {
    static eng::Static<std::vector<std::string>> restedWorkerGroup;
};

// Pairs of worker and target registered by the cold-start catch-up; nothing reads them yet.
class ReLogin_ReOrder {
public:
    struct Data {
        std::string workerUID;
        std::vector<std::string> targetUIDs;
    };
    static ReLogin_ReOrder& Instance();
    void AddReLoginReOrderData(const std::string& workerUID, const std::string& targetUID);
    std::vector<Data> datas;
};

}  // namespace game
