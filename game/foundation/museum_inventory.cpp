/*
 * Keeps the two uid lists free of duplicates by a linear search before each append, so each list
 * stays in order of first arrival.
 */
#include "game/foundation/museum_inventory.h"

#include <algorithm>

namespace game {
namespace {

bool Has(const std::vector<std::string>& list, const std::string& uid) {
    return std::find(list.begin(), list.end(), uid) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& uid) {
    if (!Has(list, uid)) list.push_back(uid);
}

}  // namespace

void Museum_Inventory::CollectArtifact(const std::string& uid) { AddOnce(artifactUIDs, uid); }

void Museum_Inventory::SeenArtifact(const std::string& uid) { AddOnce(seenArtifactUIDs, uid); }

bool Museum_Inventory::IsNotHadArtifact(const std::string& uid) const { return !Has(artifactUIDs, uid); }

bool Museum_Inventory::IsSeenArtifact(const std::string& uid) const { return Has(seenArtifactUIDs, uid); }

// Walks the collected list from the front, so the oldest waiting uid wins. The pointer refers into
// artifactUIDs and must not be kept across a change to it.
const std::string* Museum_Inventory::GetUnseenArtifactUID() const {
    for (const std::string& uid : artifactUIDs)
        if (!IsSeenArtifact(uid)) return &uid;
    return nullptr;
}

}  // namespace game
