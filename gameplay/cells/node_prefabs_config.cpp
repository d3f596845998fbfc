/*
 * Pairs each NodeType with a function that builds its cell and with the CellState such a cell
 * starts from, and looks both up by type.
 */
#include "gameplay/cells/node_prefabs_config.h"

#include "gameplay/cells/cell_templates.h"

NodePrefabsConfig NodePrefabsConfig::Shipped() {
    NodePrefabsConfig config;
    for (const NodeType type : NODE_TYPES) {
        // Captures the type by value, since the function outlives the loop variable.
        const auto build = [type](Object& root) -> Node& { return BuildCell(root, type); };
        config.NodePrefabs.push_back({CellState::Of(type), {ToString(type), build}});
    }
    return config;
}

const NodePrefabsConfig::Prefab* NodePrefabsConfig::Find(NodeType type) const {
    const auto found = std::ranges::find(NodePrefabs, type, [](const Prefab& prefab) { return prefab.Cell.Type(); });
    return found == NodePrefabs.end() ? nullptr : &*found;
}

// Points into NodePrefabs, so the result is valid only until that vector changes.
const Template<Node>* NodePrefabsConfig::GetPrefab(NodeType type) const {
    const Prefab* prefab = Find(type);
    return prefab ? &prefab->Template : nullptr;
}

const CellState* NodePrefabsConfig::GetNode(NodeType type) const {
    const Prefab* prefab = Find(type);
    return prefab ? &prefab->Cell : nullptr;
}
