#include "Face.h"
#include "Loops.h"

#include <algorithm>

namespace tlv {
namespace {

/// The coordinates along `axis`, ascending, at which the rectangle or an opening within it begins or ends.
std::vector<double> gridLines(const Outline& bounds, std::span<const Outline> openings, int axis)
{
    constexpr double thinnestCell = 1e-5;
    std::vector<double> lines{bounds.min[axis], bounds.max[axis]};
    for (const Outline& opening : openings) {
        for (const double line : {opening.min[axis], opening.max[axis]}) {
            if (line > bounds.min[axis] + thinnestCell && line < bounds.max[axis] - thinnestCell)
                lines.push_back(line);
        }
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end(), [](double a, double b) { return b - a < thinnestCell; }),
                lines.end());
    return lines;
}

} // namespace

// The sides of the openings divide the rectangle into cells that are wholly solid or wholly open, and the result is
// bounded by the cell sides that have one of each.
Face Face::rectangleWithOpenings(const Outline& bounds, std::span<const Outline> openings)
{
    if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y))
        return {};
    const std::vector<double> xs = gridLines(bounds, openings, 0);
    const std::vector<double> ys = gridLines(bounds, openings, 1);
    const int columns = static_cast<int>(xs.size()) - 1;
    const int rows = static_cast<int>(ys.size()) - 1;

    const auto isSolid = [&](int column, int row) {
        if (column < 0 || column >= columns || row < 0 || row >= rows)
            return false;
        const double x = (xs[column] + xs[column + 1]) / 2;
        const double y = (ys[row] + ys[row + 1]) / 2;
        return std::none_of(openings.begin(), openings.end(), [&](const Outline& opening) {
            return opening.contains(XYZ{x, y, opening.min.z});
        });
    };

    std::vector<Segment> border;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!isSolid(column, row))
                continue;
            const Loop cell = rectangle({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}).loops.front();
            const bool neighbours[] = {isSolid(column, row - 1), isSolid(column + 1, row), isSolid(column, row + 1),
                                       isSolid(column - 1, row)};
            for (std::size_t side = 0; side < cell.size(); ++side) {
                if (!neighbours[side])
                    border.push_back({cell[side], cell[(side + 1) % cell.size()]});
            }
        }
    }
    return {chainIntoLoops(std::move(border))};
}

} // namespace tlv
