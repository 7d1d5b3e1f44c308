// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "core/formats/summary_report_reader.h"

namespace varmkalk {

// The figures of an engine's summary report as a table in the windows' language: every value as
// the report prints it (the same digits and rounding), under labels and units of that language.
// The report itself stays the engine's file; the table's first line names it as the original.
QStringList summary_table_lines(const core::SummaryReport& report, const QString& original_file);

// The summary as the windows show it: the engine's lines under Swedish; under English the table
// above, or, for lines that are no summary the engine writes, those lines under an English lead.
QStringList shown_summary_lines(const QStringList& lines, const QString& original_file);

}  // namespace varmkalk
