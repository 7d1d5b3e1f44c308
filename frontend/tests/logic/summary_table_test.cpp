// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's summary in the windows' language: the engine's own lines under Swedish; under
// English a table of the same printed values, in the report's order; lines that are no summary
// shown as they are, under a lead that names the file.
#include "frontend/logic/run/summary_table.h"
#include "core/text/windows1252.h"
#include "frontend/logic/run/result_files.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <variant>

namespace {

QStringList reference_lines() {
  const auto read =
      varmkalk::read_summary_file(QStringLiteral(VARMKALK_SUMMARY_FIXTURE_DIR "/resultat.dat"));
  return std::get<QStringList>(read);
}

// Each value of the report, as printed, in the order the report prints them.
QStringList printed_texts(const varmkalk::core::SummaryReport& report) {
  QStringList values;
  for (const varmkalk::core::ReportValue* value : varmkalk::core::printed_values(report)) {
    values += QString::fromStdString(value->text);
  }
  return values;
}

// Where each text stands, searching on from the last: -1 once one is missing or out of order.
qsizetype last_in_order(const QStringList& lines, const QStringList& texts) {
  const QString joined = lines.join(QLatin1Char('\n'));
  qsizetype at = 0;
  for (const QString& text : texts) {
    at = joined.indexOf(
        QRegularExpression(QStringLiteral("(?<![0-9.])") + QRegularExpression::escape(text) +
                           QStringLiteral("(?![0-9.])")),
        at);
    if (at < 0) {
      return -1;
    }
    at += text.size();
  }
  return at;
}

}  // namespace

class SummaryTableTest : public QObject {
  Q_OBJECT

 private slots:
  void the_table_carries_every_printed_value_in_order() {
    const QStringList lines = reference_lines();
    std::string bytes;
    for (const QString& line : lines) {
      bytes += varmkalk::core::to_windows1252(line.toStdString()) + "\r\n";
    }
    const auto report = varmkalk::core::parse_summary_report(bytes, "resultat.dat");
    const QStringList table = varmkalk::summary_table_lines(report, QStringLiteral("resultat.dat"));
    QVERIFY(table.front().contains(QStringLiteral("resultat.dat")));
    QVERIFY(last_in_order(table, printed_texts(report)) > 0);
    for (const std::string& name :
         {report.names.raw_file, report.names.summary_file, report.names.pump_file}) {
      QVERIFY(table.join(QLatin1Char('\n')).contains(QString::fromStdString(name).trimmed()));
    }
    // The values stand in one column: a one-digit value ends where a longer one ends.
    const QString efficiency = QString::fromStdString(report.efficiency_percent.text);
    const QString standby = QString::fromStdString(report.standby_energy_kwh.text);
    QCOMPARE(standby.size(), 1);
    const auto line_with = [&table](const QString& value) {
      for (const QString& line : table) {
        if (line.contains(QLatin1Char(' ') + value + QLatin1Char(' '))) {
          return line;
        }
      }
      return QString();
    };
    QCOMPARE(line_with(efficiency).indexOf(efficiency) + efficiency.size(),
             line_with(standby).indexOf(standby) + standby.size());
  }

  void swedish_shows_the_engines_lines_english_the_table() {
    const QStringList lines = reference_lines();
    QCOMPARE(varmkalk::shown_summary_lines(lines, QStringLiteral("resultat.dat")), lines);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VARMKALK_ENGLISH_CATALOGUE)));
    QCoreApplication::installTranslator(&english);
    const QStringList shown = varmkalk::shown_summary_lines(lines, QStringLiteral("resultat.dat"));
    const QStringList garbled = varmkalk::shown_summary_lines(
        QStringList{QStringLiteral("inte en sammanfattning")}, QStringLiteral("resultat.dat"));
    QCoreApplication::removeTranslator(&english);
    QVERIFY(shown != lines);
    QVERIFY(shown.join(QLatin1Char('\n')).contains(QStringLiteral("Annual efficiency")));
    // The case's place keeps its name.
    QVERIFY(shown.join(QString()).contains(QStringLiteral("Climate: Malmö")));
    QVERIFY(!shown.join(QString())
                 .remove(QStringLiteral("Malmö"))
                 .contains(QRegularExpression(QStringLiteral("[åäöÅÄÖ]"))));
    QCOMPARE(garbled.size(), 3);
    QVERIFY(garbled.front().contains(QStringLiteral("resultat.dat")));
    QCOMPARE(garbled.back(), QStringLiteral("inte en sammanfattning"));
  }
};

QTEST_GUILESS_MAIN(SummaryTableTest)
#include "summary_table_test.moc"
