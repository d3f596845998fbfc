#pragma once

#include "gameplay/rules/cell_state.h"

class Node;

/// The cell templates, one for each NodeType.
struct NodePrefabsConfig {
    static constexpr std::string_view RESOURCE = "Scriptable Objects/Configs/NodePrefabsConfig";

    struct Prefab {
        /// The cell as the template makes it.
        CellState Cell;
        Engine::Template<Node> Template;
    };

    /// The game's own cells.
    static NodePrefabsConfig Shipped();

    std::vector<Prefab> NodePrefabs;

    // Each gives nothing for a type that has no template.
    const Template<Node>* GetPrefab(NodeType type) const;
    const CellState* GetNode(NodeType type) const;

private:
    const Prefab* Find(NodeType type) const;
};
