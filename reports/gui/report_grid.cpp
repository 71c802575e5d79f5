/*
 * Creates and fills the read-only text grids of the evaluation windows. RasterFuellen sizes the
 * grid to the longest row, pads shorter rows with empty cells, right-aligns every column but the
 * first and fits the widths last.
 */
#include "reports/gui/report_grid.h"

#include "controls/gui/val_string_grid.h"

#include <QAbstractItemView>
#include <QFont>

#include <algorithm>

namespace pendrix {

TValStringGrid* NeuesAnzeigeRaster(QWidget* parent)
{
    auto* raster = new TValStringGrid(parent);
    raster->SetTestInput(false);
    raster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raster->SetFixedCols(0);
    raster->SetFixedRows(1);
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    raster->setFont(schrift);
    return raster;
}

void RasterFuellen(TValStringGrid& raster, const std::vector<std::vector<std::string>>& zeilen)
{
    std::size_t spalten = 0;
    for (const auto& z : zeilen) spalten = std::max(spalten, z.size());
    // At least one row is kept; an empty table gives one row and no columns.
    raster.SetRowCount(static_cast<int>(std::max<std::size_t>(zeilen.size(), 1)));
    raster.SetColCount(static_cast<int>(spalten));
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < spalten; ++c)
            raster.SetCells(static_cast<int>(c), static_cast<int>(r), c < zeilen[r].size() ? zeilen[r][c] : "");
    // The names and periods stand left, the numbers right, as on the pages.
    for (int r = 0; r < raster.RowCount(); ++r)
        for (int c = 1; c < raster.ColCount(); ++c)
            if (QTableWidgetItem* zelle = raster.item(r, c)) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The widths are fitted after all texts are in place.
    raster.FitColumnWidth(-1);
}

}  // namespace pendrix
