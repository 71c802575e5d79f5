// The display grids of the evaluation windows: a TValStringGrid that shows a table of texts
// in a fixed-width font, read-only, with the title row fixed, each column as wide as its
// widest text.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace pendrix {

class TValStringGrid;

// A grid for display only: cells can be selected, not edited.
TValStringGrid* NeuesAnzeigeRaster(QWidget* parent);

// Shows rows (row 0 the titles) in the grid, the first column left-aligned and the others
// right-aligned, and fits every column to its contents.
void RasterFuellen(TValStringGrid& raster, const std::vector<std::vector<std::string>>& zeilen);

}  // namespace pendrix
