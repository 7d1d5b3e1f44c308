// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/logic/run/summary_table.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

#include "core/case/climates.h"
#include "core/case/heating_systems.h"
#include "core/text/windows1252.h"
#include "frontend/logic/run/ui_language.h"
#include "frontend/logic/run/windows1252_text.h"

namespace varmkalk {

namespace {

struct Row {
  QString label;
  QString value;  // as printed; empty for a line of text alone
  QString unit;
};

Row value_row(const char* label, const core::ReportValue& value, const char* unit) {
  return {QCoreApplication::translate("SummaryTable", label), QString::fromStdString(value.text),
          QCoreApplication::translate("SummaryTable", unit)};
}

Row text_row(const QString& text) {
  return {text, {}, {}};
}

QString climate_text(const core::SummaryReport& report) {
  if (const auto* place = std::get_if<core::Place>(&report.climate)) {
    return QCoreApplication::translate("SummaryTable", "- Klimat: %1")
        .arg(QString::fromUtf8(core::climate_of(*place).place_name.data(),
                               static_cast<qsizetype>(core::climate_of(*place).place_name.size())));
  }
  return QCoreApplication::translate("SummaryTable", "- Klimat: klimatfilen %1")
      .arg(from_windows1252(std::get<std::string>(report.climate)).trimmed());
}

// As the report has it: the radiator temperatures the flue gas was measured at, then its
// temperature.
std::vector<Row> flue_gas_rows(const core::ReportFlueGasPoint& point) {
  return {text_row(QCoreApplication::translate("SummaryTable", "- Avgastemperatur vid %1 och %2")
                       .arg(QString::fromStdString(point.supply_temp_c.text),
                            QString::fromStdString(point.return_temp_c.text))),
          value_row(QT_TRANSLATE_NOOP("SummaryTable", "  radiatortemperaturer"),
                    point.flue_gas_temp_c, "°C")};
}

// Labels to a common column, values right-aligned after them, then the units: the box shows a
// fixed-width font.
QStringList aligned(const std::vector<Row>& rows) {
  qsizetype label_width = 0;
  qsizetype value_width = 0;
  for (const Row& row : rows) {
    if (!row.value.isEmpty()) {
      label_width = std::max(label_width, row.label.size());
      value_width = std::max(value_width, row.value.size());
    }
  }
  QStringList lines;
  for (const Row& row : rows) {
    if (row.value.isEmpty()) {
      lines += row.label.isEmpty() ? QString() : QLatin1Char(' ') + row.label;
    } else {
      lines += QStringLiteral(" %1  %2 %3")
                   .arg(row.label, -static_cast<int>(label_width))
                   .arg(row.value, static_cast<int>(value_width))
                   .arg(row.unit)
                   .trimmed()
                   .prepend(QLatin1Char(' '));
    }
  }
  return lines;
}

}  // namespace

QStringList summary_table_lines(const core::SummaryReport& report, const QString& original_file) {
  const core::ResultFileNames& names = report.names;
  std::vector<Row> rows{
      text_row(QCoreApplication::translate("SummaryTable",
                                           "Sammanfattning; originalet, på svenska, är filen %1")
                   .arg(original_file)),
      text_row({}),
      text_row(QCoreApplication::translate("SummaryTable", "RESULTAT")),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årsverkningsgrad"), report.efficiency_percent,
                "%"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årsverkningsgrad (exkl. cirkpump)"),
                report.efficiency_without_pump_percent, "%"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årligt nettoenergibehov"),
                report.net_energy_kwh, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årligt bruttoenergibehov"),
                report.gross_energy_kwh, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årliga konvektionsförluster"),
                report.convection_energy_kwh, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årliga stilleståndsförluster"),
                report.standby_energy_kwh, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årliga avgasförluster"),
                report.flue_gas_energy_kwh, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Pilotlågeenergin"), report.pilot_energy_kwh,
                "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Cirkulationspumpens elanvändning"),
                report.pump_electricity_kwh, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Varmvattenbehov"),
                report.hot_water_kwh_per_year, "kWh"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Beredarförlust"),
                report.heater_loss_kwh_per_year, "kWh"),
      text_row({}),
      text_row(QCoreApplication::translate("SummaryTable", "- Resultatfil (rådata): %1")
                   .arg(QString::fromStdString(names.raw_file).trimmed())),
      text_row(QCoreApplication::translate("SummaryTable", "- Resultatfil (sammanfattning): %1")
                   .arg(QString::fromStdString(names.summary_file).trimmed())),
      text_row(QCoreApplication::translate("SummaryTable", "- Resultatfil (cirkpump): %1")
                   .arg(QString::fromStdString(names.pump_file).trimmed())),
      text_row({}),
      text_row(QCoreApplication::translate("SummaryTable", "INDATA")),
      text_row(QCoreApplication::translate("SummaryTable", "PANNA:")),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Brännarens maxeffekt"), report.max_power_kw,
                "kW"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Brännarens mineffekt"), report.min_power_kw,
                "kW"),
      value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Lufttalet vid förbränningen"),
                report.air_ratio, "-"),
  };
  if (report.pilot_power_w) {
    rows.push_back(value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Pilotlågeeffekten"),
                             *report.pilot_power_w, "W"));
  } else {
    rows.push_back(text_row(QCoreApplication::translate("SummaryTable", "- Ingen pilotflamma")));
  }
  for (const core::ReportFlueGasPoint* point : {&report.low_temp, &report.high_temp}) {
    for (Row& row : flue_gas_rows(*point)) {
      rows.push_back(std::move(row));
    }
  }
  for (Row& row : std::vector<Row>{
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Konstant för konvektionsförluster"),
                     report.convection_constant, "-"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Konstant för stilleståndsförluster"),
                     report.standby_constant, "-"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Exponent för stilleståndsförluster"),
                     report.standby_exponent, "-"),
           text_row({}),
           text_row(
               QCoreApplication::translate("SummaryTable", "VÄRMESYSTEM, BYGGNAD OCH KLIMAT:")),
           text_row(QCoreApplication::translate(
                        "SummaryTable", "- Värmesystemet är dimensionerat för %1 (fram/retur)")
                        .arg(QString::fromStdString(
                            core::design_temperatures_text(report.heating_system)))),
           text_row(climate_text(report)),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Byggnadens uppvärmningsbehov vid DUT"),
                     report.design_heat_demand_w, "W"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Inomhustemperaturen"),
                     report.indoor_temp_c, "°C"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Lägsta tillåtna returtemp. till pannan"),
                     report.min_return_temp_c, "°C"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Cirkulationspumpens eleffekt"),
                     report.pump_power_w, "W"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Cirkulationspumpens verkningsgrad"),
                     report.pump_share_percent, "%"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Årligt varmvattenbehov"),
                     report.hot_water_kwh, "kWh"),
           value_row(QT_TRANSLATE_NOOP("SummaryTable", "- Beredarens dagliga värmeförlust"),
                     report.heater_loss_kwh_per_day, QT_TRANSLATE_NOOP("SummaryTable", "kWh/dag")),
       }) {
    rows.push_back(std::move(row));
  }
  return aligned(rows);
}

QStringList shown_summary_lines(const QStringList& lines, const QString& original_file) {
  if (windows_language() == UiLanguage::swedish) {
    return lines;
  }
  std::string bytes;
  for (const QString& line : lines) {
    bytes += core::to_windows1252(line.toStdString()) + "\r\n";
  }
  try {
    return summary_table_lines(core::parse_summary_report(bytes, original_file.toStdString()),
                               original_file);
  } catch (const core::SummaryReportError&) {
    return QStringList{
               QCoreApplication::translate(
                   "SummaryTable", "Sammanfattningen %1, så som beräkningsprogrammet skrev den:")
                   .arg(original_file),
               QString()} +
           lines;
  }
}

}  // namespace varmkalk
