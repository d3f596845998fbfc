/*
 * Turns the text drawing of a board into a GridData, and the written moves of a solution into a
 * list of cells. The ruler line fixes where each column stands, and the lines below it are read
 * from the top row down to row 0, cells and walls alike. Neighbouring cells are linked last, once
 * all types and walls are known. ReadSolution works on the finished grid, since it needs the start
 * cell and the type of every cell that it passes.
 */
#include "tools/levels/board_drawing.h"

using enum Direction;

namespace {

constexpr std::string_view WALL = "#";

struct Sign {
    std::string_view Text;
    NodeType Type;
    Directions Pointing;

    /// The sign of a kind that comes in groups is followed by a digit, its group.
    bool Grouped() const { return KindOf(Type).GroupOffset != 0; }
};

// For the one-way signs the order of the sides matters: the line comes in by the first and goes
// out by the second. So ">" is {Left, Right} and "<" is {Right, Left}, though both lie along the
// same two sides.
const std::vector<Sign> SIGNS{
    {".", NodeType::Default},
    {"S", NodeType::Start},
    {"E", NodeType::End},
    {"*", NodeType::Firefly},
    {"$", NodeType::Star},
    {"-", NodeType::TwoArmStraight, {Left, Right}},
    {"|", NodeType::TwoArmStraight, {Up, Down}},
    {"(-)", NodeType::TwoArmStraightR, {Left, Right}},
    {"(|)", NodeType::TwoArmStraightR, {Up, Down}},
    {">", NodeType::TwoArmStraightD, {Left, Right}},
    {"<", NodeType::TwoArmStraightD, {Right, Left}},
    {"^", NodeType::TwoArmStraightD, {Down, Up}},
    {"v", NodeType::TwoArmStraightD, {Up, Down}},
    {"7", NodeType::TwoArmElbow, {Left, Down}},
    {"J", NodeType::TwoArmElbow, {Up, Left}},
    {"L", NodeType::TwoArmElbow, {Right, Up}},
    {"r", NodeType::TwoArmElbow, {Down, Right}},
    {"(7)", NodeType::TwoArmElbowR, {Left, Down}},
    {"(J)", NodeType::TwoArmElbowR, {Up, Left}},
    {"(L)", NodeType::TwoArmElbowR, {Right, Up}},
    {"(r)", NodeType::TwoArmElbowR, {Down, Right}},
    {"+", NodeType::FourArm, {Up, Right, Down, Left}},
    {"B<", NodeType::Blocker, {Left}},
    {"B>", NodeType::Blocker, {Right}},
    {"B^", NodeType::Blocker, {Up}},
    {"Bv", NodeType::Blocker, {Down}},
    {"W", NodeType::Wifi},
    {"T", NodeType::HTCTerminal},
    {"H", NodeType::HTCEnd},
    {"D", NodeType::DoubleLine},
};

const std::map<char, Direction> MOVES{{'U', Up}, {'R', Right}, {'D', Down}, {'L', Left}};

void ReadCell(const SourceLine& line, std::string_view text, NodeData& cell) {
    for (const Sign& sign : SIGNS) {
        // A grouped sign needs exactly one digit after it: if W is grouped, "W3" sets WifiIndex to
        // 3, while "W" and "W12" are no cells. Other signs must match in full, so the order of the
        // list does not matter.
        const bool grouped =
            sign.Grouped() && text.size() == 2 && text.starts_with(sign.Text) && ParseCount(text.substr(1));
        if (grouped || (!sign.Grouped() && text == sign.Text)) {
            cell.Type = sign.Type;
            cell.PointingDirections = sign.Pointing;
            cell.WifiIndex = grouped ? *ParseCount(text.substr(1)) : NO_GROUP;
            return;
        }
    }
    line.Fail(fmt::format("'{0}' is not a cell", text));
}

class DrawingReader {
public:
    DrawingReader(const SourceLine& ruler, std::span<const SourceLine> drawing) {
        for (const SourceWord& word : ruler.Arguments()) {
            // The number must equal the count of columns so far, which makes a column's place in
            // m_Columns its x.
            if (ParseCount(word.Text) != std::ssize(m_Columns)) {
                ruler.Fail("the columns must be numbered 0, 1, 2 and so on");
            }
            m_Columns.push_back(word.Offset);
        }
        // Starts at the number of rows, because ReadRow counts down before it reads. With three
        // rows the first one drawn is row 2 and the last is row 0.
        m_Row = static_cast<int>(std::ranges::count_if(drawing, IsRow));
        if (m_Columns.empty() || m_Row == 0) {
            ruler.Fail("a board needs numbered columns, and numbered rows below them");
        }
        // Before the cells are made: a short file could otherwise draw a board of a million.
        if (std::ssize(m_Columns) > LARGEST_BOARD.x || m_Row > LARGEST_BOARD.y) {
            ruler.Fail(fmt::format("a board is at most {0} by {1}", LARGEST_BOARD.x, LARGEST_BOARD.y));
        }
        m_Grid = GridData(static_cast<int>(m_Columns.size()), m_Row);
        // A place that the drawing leaves blank keeps this type, and so is a hole in the board.
        for (NodeData& cell : m_Grid.NodeData) {
            cell.Type = NodeType::Disabled;
        }
        for (const SourceLine& line : drawing) {
            if (IsRow(line)) {
                ReadRow(line);
            } else {
                ReadWallsBelow(line);
            }
        }
        // Has to come last: a cell's links depend on the row below it and on the walls between,
        // which are read after the cell itself.
        LinkNeighbours();
    }

    // Moves the grid out of the reader, so it may be called only once.
    GridData Take() { return std::move(m_Grid); }

private:
    static bool IsRow(const SourceLine& line) { return line.Keyword() != WALL; }

    void ReadRow(const SourceLine& line) {
        --m_Row;
        if (ParseCount(line.Keyword()) != m_Row) {
            line.Fail(fmt::format("this should be row {0}: the rows count down to 0", m_Row));
        }
        // In a row, "#" is a wall between two columns rather than a cell under one.
        for (const SourceWord& word : line.Arguments()) {
            if (word.Text == WALL) {
                ReadWallBetweenColumns(line, word);
            } else {
                ReadCell(line, word.Text, m_Grid.GetNodeData(ColumnOf(line, word), m_Row));
            }
        }
    }

    void ReadWallBetweenColumns(const SourceLine& line, const SourceWord& word) {
        // Finds the first column at or to the right of the wall. With columns at offsets 6, 9 and
        // 12, a wall at 10 finds 12, so x is 2 and the wall parts columns 1 and 2. A wall left of
        // the first column, right of the last or right under a number has no such pair.
        const auto next = std::ranges::lower_bound(m_Columns, word.Offset);
        if (next == m_Columns.begin() || next == m_Columns.end() || *next == word.Offset) {
            line.Fail("a wall in a row stands between two columns");
        }
        const int x = static_cast<int>(next - m_Columns.begin());
        m_Walls.emplace_back(Int2(x - 1, m_Row), Int2(x, m_Row));
    }

    void ReadWallsBelow(const SourceLine& line) {
        // Goes through all the words, not just the arguments, because the "#" that opens the line
        // is itself a wall.
        for (const SourceWord& word : line.Words) {
            // The row number tells where the line stands: it still equals the height before the
            // first row, and is 0 after the last. In both places a row is missing on one side of
            // the wall.
            if (word.Text != WALL || m_Row == m_Grid.GridHeight || m_Row == 0) {
                line.Fail("a line of walls holds nothing else, and stands between two rows");
            }
            const int x = ColumnOf(line, word);
            m_Walls.emplace_back(Int2(x, m_Row), Int2(x, m_Row - 1));
        }
    }

    int ColumnOf(const SourceLine& line, const SourceWord& word) const {
        // A sign wider than one character, such as "(-)", belongs to the column whose number it
        // covers.
        const auto column = std::ranges::find_if(m_Columns, [&](int offset) { return word.Covers(offset); });
        if (column == m_Columns.end()) {
            line.Fail(fmt::format("'{0}' does not stand under a column's number", word.Text));
        }
        return static_cast<int>(column - m_Columns.begin());
    }

    bool IsOpen(Int2 a, Int2 b) const {
        const auto isCell = [&](Int2 at) {
            // The bounds are checked first, as LinkNeighbours also asks about places beyond the
            // edge.
            return m_Grid.Contains(at) && m_Grid.GetNodeData(at.x, at.y).Type != NodeType::Disabled;
        };
        // A wall is stored once but asked about from both of its cells. Matching either order
        // makes it block both ways.
        const auto parts = [&](const auto& wall) { return wall == std::pair(a, b) || wall == std::pair(b, a); };
        return isCell(a) && isCell(b) && std::ranges::none_of(m_Walls, parts);
    }

    void LinkNeighbours() {
        for (NodeData& cell : m_Grid.NodeData) {
            const Int2 at(cell.Position[0], cell.Position[1]);
            std::ranges::copy_if(SIDES, std::back_inserter(cell.NavDirections),
                                 [&](Direction side) { return IsOpen(at, at + Offset(side)); });
        }
    }

    std::vector<int> m_Columns; ///< the offset of each in its line
    int m_Row = 0;              ///< the last one read
    std::vector<std::pair<Int2, Int2>> m_Walls;
    GridData m_Grid;
};

/// "4,7"
std::optional<Int2> ParsePosition(std::string_view text) {
    // Without a comma the whole text is tried as x, but y stays empty and so does the result.
    const std::size_t comma = text.find(',');
    const std::optional<int> x = ParseCount(text.substr(0, comma));
    const std::optional<int> y = comma == text.npos ? std::nullopt : ParseCount(text.substr(comma + 1));
    return x && y ? std::optional(Int2(*x, *y)) : std::nullopt;
}

} // namespace

bool IsDrawingLine(const SourceLine& line) {
    // The second test asks whether there is a number, not whether it differs from zero, so row 0
    // counts as well.
    return line.Keyword() == WALL || ParseCount(line.Keyword());
}

GridData ReadBoard(const SourceLine& ruler, std::span<const SourceLine> drawing) {
    return DrawingReader(ruler, drawing).Take();
}

std::vector<Path> ReadSolution(const SourceLine& line, const GridData& grid) {
    const auto start = std::ranges::find(grid.NodeData, NodeType::Start, &NodeData::Type);
    if (start == grid.NodeData.end()) {
        line.Fail("a solution needs a board with a start cell above it");
    }
    // The start cell is the first entry, so that the first move has a cell to go from.
    std::vector<Path> steps{{start->Position[0], start->Position[1], NodeType::Start}};
    for (const SourceWord& word : line.Arguments()) {
        const auto goTo = [&](Int2 cell) {
            if (!grid.Contains(cell)) {
                line.Fail(fmt::format("'{0}' leaves the board", word.Text));
            }
            steps.push_back({cell.x, cell.y, grid.GetNodeData(cell.x, cell.y).Type});
        };
        const auto move = MOVES.find(word.Text.front());
        // A letter alone is one step. "R3" is three, and each cell on the way gets its own entry
        // and its own check against the edge.
        const std::optional<int> count = word.Text.size() == 1 ? 1 : ParseCount(word.Text.substr(1));
        // A position such as "4,7" is a single step to that cell, however far it is from the last
        // one.
        if (const std::optional<Int2> landing = ParsePosition(word.Text)) {
            goTo(*landing);
        } else if (move != MOVES.end() && count) {
            for (int step = 0; step < *count; ++step) {
                goTo(steps.back().Position() + Offset(move->second));
            }
        } else {
            line.Fail(fmt::format("'{0}' is not a move; write R, U3 or 4,7", word.Text));
        }
    }
    return steps;
}
