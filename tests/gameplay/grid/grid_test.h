#pragma once

#include "framework/ui/kit.h"
#include "gameplay/cells/node.h"
#include "gameplay/grid/grid_builder.h"
#include "gameplay/grid/grid_manager.h"
#include "tests/support/stage_test.h"
#include "tools/levels/level_source.h"

/// A board with no controller: the test tells the cells what the line does.
class GridTest : public StageTest {
protected:
    GridData Load(std::string_view drawing) {
        GridData data = ParseLevel(drawing).GridData;
        Grid.LoadFromData(data);
        Step(2);
        return data;
    }

    template <class Kind = Node>
    Kind& Cell(Int2 at) const {
        return dynamic_cast<Kind&>(*Grid.Node(at.x, at.y));
    }

    /// Cells that are not neighbours are joined as by a teleport or a jump.
    void Join(const std::vector<Int2>& cells) const {
        for (std::size_t i = 1; i < cells.size(); ++i) {
            Cell(cells[i]).ConnectedFromNode(DirectionBetween(cells[i - 1], cells[i]), Cell(cells[i - 1]));
        }
    }

    GridManager& Grid = Build([](Object& root) -> GridManager& {
        Camera& camera = root.Child("Camera").Tagged(Camera::MAIN_TAG).Add<Camera>({.OrthographicSize = 7.8f});
        return BuildGrid(Kit::CameraCanvas(root, "Board", camera));
    });
};
