#pragma once
// The node templates' design data by uid ("Tree_Lv3", "Rock_Lv1", ...), from
// content/design/object_resources_datas.json unless a caller adds its own. Nodes keep pointers
// into it, so entries are never removed or moved.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/world_service.h"
#include "game/foundation/object_resources_data.h"

namespace eng {
class World;
}

namespace game {

class Object_Resources_Data_Library : public eng::WorldService {
public:
    explicit Object_Resources_Data_Library(eng::World&) {}

    static std::string DefaultPath();
    // Reads a list of templates, which must be whole (every field of every entry); false with
    // `error` naming the file and the field when it is missing, damaged or short of a field.
    static bool Read(const std::string& path, std::vector<Object_Resources_Data>& out, std::string& error);
    // Reads a list of templates; false with `error` set when the file is missing or damaged.
    bool Load(const std::string& path, std::string& error);
    const Object_Resources_Data& Add(Object_Resources_Data data);
    // Loads the shipped file on first use; null, logged, for an unknown uid.
    const Object_Resources_Data* Find(const std::string& uid);
    std::size_t size() const { return datas_.size(); }

private:
    std::deque<Object_Resources_Data> datas_;
    // Every node of a start looks its template up: by uid, not along the list.
    std::unordered_map<std::string, Object_Resources_Data*> byUid_;
    bool loaded_ = false;
};

}  // namespace game
