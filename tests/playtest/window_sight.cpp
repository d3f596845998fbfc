#include "tests/playtest/window_sight.h"

#include <bit>
#include <queue>

namespace {

/// Where a cell is in the list of cells, which runs row by row.
std::size_t CellAt(Int2 cells, int column, int row) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cells.x) + static_cast<std::size_t>(column);
}

/// The header of a window dump is this many numbers of 32 bits, most significant byte first.
constexpr std::size_t DUMP_FIELDS = 25;
constexpr std::uint32_t Z_PIXMAP = 2;
constexpr std::size_t DUMP_COLOUR_SIZE = 12;
/// The side of the squares that the picture is judged by, as a share of its width, and the least part of a square
/// that must be lit for it to count.
constexpr float CELL_SHARE = 1.0f / 90;
constexpr float CELL_LIT = 0.5f;
/// The smallest patch that a finger is shown to press, as a share of the square of the width: a disc a ninth of the
/// width across. A switch that is on, or the badge of an achievement, is smaller.
constexpr float LEAST_BUTTON = 0.0095f;
/// A patch that fills less of its bounds than this is a line or a scatter of lights.
constexpr float LEAST_FILL = 0.45f;
/// Around the lamp's own: hue 0.1, saturation 0.58 and full value.
constexpr Vec2 LAMP_HUES{0.07f, 0.14f};
constexpr Vec2 LAMP_SATURATIONS{0.3f, 0.7f};
constexpr float LEAST_LAMP_VALUE = 0.9f;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool mostFirst = true) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + (mostFirst ? i : 3 - i)]);
    }
    return value;
}

std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    return mask ? static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask)) : 0;
}

/// The lamp's colour, or one of the warmer or paler tints that a chapter gives it: bright, and neither white nor red.
bool IsLamp(const std::uint8_t* pixel) {
    const Hsv hsv = Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]).ToHsv();
    return hsv.Value >= LEAST_LAMP_VALUE && hsv.Hue >= LAMP_HUES.x && hsv.Hue <= LAMP_HUES.y &&
           hsv.Saturation >= LAMP_SATURATIONS.x && hsv.Saturation <= LAMP_SATURATIONS.y;
}

/// Which squares of the picture are mostly of the lamp's colour, row by row.
std::vector<bool> LitCells(const Bitmap& picture, int side, Int2 cells) {
    std::vector<bool> lit(static_cast<std::size_t>(cells.x * cells.y));
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            int count = 0;
            for (int y = row * side; y < (row + 1) * side; ++y) {
                for (int x = column * side; x < (column + 1) * side; ++x) {
                    count += IsLamp(picture.Pixel(x, y));
                }
            }
            lit[CellAt(cells, column, row)] = count >= CELL_LIT * static_cast<float>(side * side);
        }
    }
    return lit;
}

struct Patch {
    int Cells = 0;
    Int2 Min{std::numeric_limits<int>::max()};
    Int2 Max{std::numeric_limits<int>::min()};
};

/// The lit squares that touch the first one, which are taken out of `lit`.
Patch TakePatch(std::vector<bool>& lit, Int2 cells, Int2 first) {
    Patch patch;
    std::queue<Int2> next;
    const auto take = [&](Int2 cell) {
        const std::size_t at = CellAt(cells, cell.x, cell.y);
        if (cell.x >= 0 && cell.y >= 0 && cell.x < cells.x && cell.y < cells.y && lit[at]) {
            lit[at] = false;
            next.push(cell);
        }
    };
    take(first);
    while (!next.empty()) {
        const Int2 cell = next.front();
        next.pop();
        ++patch.Cells;
        patch.Min = glm::min(patch.Min, cell);
        patch.Max = glm::max(patch.Max, cell);
        for (const Int2 step : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
            take(cell + step);
        }
    }
    return patch;
}

} // namespace

std::optional<Bitmap> DecodeWindowDump(std::string_view dump) {
    if (dump.size() < DUMP_FIELDS * 4) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t index) { return Word(dump, index * 4); };
    const std::uint32_t headerSize = field(0);
    const std::uint32_t width = field(4);
    const std::uint32_t height = field(5);
    const bool mostFirst = field(7) != 0;
    const std::uint32_t bytesPerLine = field(12);
    const std::array<std::uint32_t, 3> masks{field(14), field(15), field(16)};
    const std::size_t pixels = headerSize + std::size_t{field(19)} * DUMP_COLOUR_SIZE;
    if (field(2) != Z_PIXMAP || field(11) != 32 || dump.size() < pixels + std::size_t{height} * bytesPerLine ||
        bytesPerLine < width * 4) {
        return std::nullopt;
    }

    Bitmap picture = Bitmap::Blank({static_cast<int>(width), static_cast<int>(height)});
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const std::size_t at =
                pixels + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * 4;
            const std::uint32_t value = Word(dump, at, mostFirst);
            std::uint8_t* pixel = picture.Pixel(x, y);
            for (std::size_t channel = 0; channel < masks.size(); ++channel) {
                pixel[channel] = Channel(value, masks[channel]);
            }
            pixel[3] = 255;
        }
    }
    return picture;
}

std::optional<Vec2> LitButton(const Bitmap& picture) {
    const int side = std::max(1, static_cast<int>(static_cast<float>(picture.Width) * CELL_SHARE));
    const Int2 cells{picture.Width / side, picture.Height / side};
    std::vector<bool> lit = LitCells(picture, side, cells);
    const float leastCells = LEAST_BUTTON * static_cast<float>(cells.x * cells.x);

    std::optional<Patch> largest;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            if (!lit[CellAt(cells, column, row)]) {
                continue;
            }
            const Patch patch = TakePatch(lit, cells, {column, row});
            const Int2 bounds = patch.Max - patch.Min + 1;
            const bool filled = static_cast<float>(patch.Cells) >= LEAST_FILL * static_cast<float>(bounds.x * bounds.y);
            if (filled && static_cast<float>(patch.Cells) >= leastCells && (!largest || patch.Cells > largest->Cells)) {
                largest = patch;
            }
        }
    }
    if (!largest) {
        return std::nullopt;
    }
    const Vec2 middle = Vec2(largest->Min + largest->Max + 1) * 0.5f * static_cast<float>(side);
    return middle / Vec2(static_cast<float>(picture.Width), static_cast<float>(picture.Height));
}
