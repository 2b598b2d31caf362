#pragma once
// Build and query settings of the navigation mesh. Lengths in world units.
namespace eng {

struct NavMeshSettings {
    // The mesh keeps this far from the ground's edges and from every obstacle, so a unit of this
    // radius standing on it never overlaps them. One radius serves every agent.
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;  // shapes whose bottom is at least this high block nothing
    float cellSize = 0.2f;     // horizontal resolution of the mesh; shapes smaller than it may vanish
    float cellHeight = 0.1f;
    // Tile edge in cells (9.6 units by default). A switchable obstacle, grown by agentRadius,
    // may cover at most 8 tiles (2 x 4): about one tile edge wide at most.
    int tileCells = 48;
    // A point at most this far (on the ground plane) from the mesh counts as on it: warps snap
    // onto the mesh from there, and paths start and end there.
    float onMeshDistance = 0.5f;
    int maxSearchNodes = 8192;  // path search budget (below 65535); past it the path found so far is partial
    int maxPathPolygons = 2048;
    int maxCorners = 512;       // a longer path is cut after this many corners and marked partial
};

}  // namespace eng
