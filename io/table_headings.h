#pragma once

#include <array>

namespace io {

// The two input tables as the window lays them out: column headings and rows, the heading
// row included.
constexpr std::array<const char*, 9> gradient_headings = {
    "№", "Zmin", "Zmax", "Pпл град", "Pпл МПа", "Pгрп град", "Pгрп МПа", "Pгор град", "Pгор МПа"};
constexpr int gradient_rows = 50;
constexpr std::array<const char*, 7> gauge_headings = {"№",    "Zmin", "Zmax",       "P град",
                                                       "P от", "P до", "P на маном."};
constexpr int gauge_rows = 10;
// The data columns of each table, the row number column left out: what a table file holds,
// the workbook and the report get.
constexpr int gradient_data_columns = static_cast<int>(gradient_headings.size()) - 1;
constexpr int gauge_data_columns = static_cast<int>(gauge_headings.size()) - 1;

// The most data rows a table or catalogue file holds: a longer stored length is taken for a
// damaged file and cut to this, so the window never makes a table longer.
constexpr int max_stored_rows = 10000;

} // namespace io
