// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/screenshots/language_check.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <array>

namespace varmkalk {

namespace {

// Names that keep their Swedish in English: places and weather stations, a Swedish
// authority, SMHI's name of its data series, an author, and what the pictures' user typed.
constexpr std::array<const char*, 9> kProperNames{"Jönköpings flygplats",
                                                  "Östersund-Frösön",
                                                  "Jönköping",
                                                  "Östersund",
                                                  "Malmö",
                                                  "Naturvårdsverket",
                                                  "Lufttemperatur, medelvärde 1 dygn",
                                                  "Rösken",
                                                  "åtta"};

// Swedish letters, or a common Swedish word that English has not: what a Swedish text without
// those letters still shows.
const QRegularExpression& swedish_text() {
  static const QRegularExpression letters(
      QStringLiteral("[åäöÅÄÖ]|\\b(och|inte|eller|med|som|ett|det|vid|utan|dygn|hela|alla)\\b|"
                     "temperatur\\b|effekt\\b"),
      QRegularExpression::CaseInsensitiveOption);
  return letters;
}

QString without_accelerator(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  plain.remove(QLatin1Char('&'));
  plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return plain;
}

QString name_of(const QObject& object) {
  const QString name = object.objectName();
  return QString::fromLatin1(object.metaObject()->className()) +
         (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// The texts an item view shows: its headers and its cells.
QStringList model_texts(const QAbstractItemModel& model) {
  QStringList texts;
  for (int column = 0; column < model.columnCount(); ++column) {
    texts += model.headerData(column, Qt::Horizontal).toString();
  }
  for (int row = 0; row < model.rowCount(); ++row) {
    texts += model.headerData(row, Qt::Vertical).toString();
    for (int column = 0; column < model.columnCount(); ++column) {
      texts += model.index(row, column).data().toString();
      texts += model.index(row, column).data(Qt::ToolTipRole).toString();
    }
  }
  return texts;
}

QStringList chart_texts(const QChart& chart) {
  QStringList texts{chart.title()};
  for (const QAbstractAxis* axis : chart.axes()) {
    texts += axis->titleText();
  }
  for (const QAbstractSeries* series : chart.series()) {
    texts += series->name();
  }
  return texts;
}

// Every text a widget itself shows or tells on hovering.
QStringList widget_texts(const QWidget& widget) {
  QStringList texts{widget.windowTitle(), widget.toolTip()};
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    texts += label->text();
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    texts += button->text();
  } else if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
    texts += frame->title();
  } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
    texts += plain->toPlainText().split(QLatin1Char('\n'));
  } else if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) {
    texts += rich->toPlainText().split(QLatin1Char('\n'));
  } else if (const auto* field = qobject_cast<const QLineEdit*>(&widget)) {
    texts += {field->text(), field->placeholderText()};
  } else if (const auto* choice = qobject_cast<const QComboBox*>(&widget)) {
    for (int i = 0; i < choice->count(); ++i) {
      texts += choice->itemText(i);
    }
  } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
    for (int i = 0; i < tabs->count(); ++i) {
      texts += {tabs->tabText(i), tabs->tabToolTip(i)};
    }
  } else if (const auto* view = qobject_cast<const QChartView*>(&widget)) {
    if (view->chart() != nullptr) {
      texts += chart_texts(*view->chart());
    }
  }
  if (const auto* items = qobject_cast<const QAbstractItemView*>(&widget)) {
    if (items->model() != nullptr) {
      texts += model_texts(*items->model());
    }
  }
  return texts;
}

}  // namespace

LanguageCheck::LanguageCheck(const QString& catalogue_path) {
  QFile file(catalogue_path);
  if (!file.open(QIODevice::ReadOnly)) {
    catalogue_error_ = QStringLiteral("the catalogue %1 cannot be read").arg(catalogue_path);
    return;
  }
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QString translation = xml.readElementText();
      if (without_accelerator(translation) != without_accelerator(source)) {
        untranslated_sources_.insert(without_accelerator(source).trimmed());
      }
    }
  }
  if (xml.hasError()) {
    catalogue_error_ = QStringLiteral("%1: %2").arg(catalogue_path, xml.errorString());
  }
}

std::optional<LanguageFault> LanguageCheck::text_fault(const QString& where,
                                                       const QString& text) const {
  const QString shown = without_accelerator(text).trimmed();
  if (shown.isEmpty()) {
    return std::nullopt;
  }
  if (untranslated_sources_.contains(shown)) {
    return LanguageFault{LanguageFault::Kind::untranslated,
                         QStringLiteral("%1: untranslated \"%2\"").arg(where, shown)};
  }
  QString rest = shown;
  for (const char* name : kProperNames) {
    rest.remove(QString::fromUtf8(name));
  }
  if (rest.contains(swedish_text())) {
    return LanguageFault{LanguageFault::Kind::swedish,
                         QStringLiteral("%1: Swedish in \"%2\"").arg(where, shown)};
  }
  return std::nullopt;
}

std::vector<LanguageFault> LanguageCheck::faults(const QWidget& window) const {
  if (!catalogue_error_.isEmpty()) {
    return {{LanguageFault::Kind::untranslated, catalogue_error_}};
  }
  QList<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    widgets += child;
  }
  std::vector<LanguageFault> found;
  QSet<QString> seen;
  for (const QWidget* widget : widgets) {
    for (const QString& text : widget_texts(*widget)) {
      const std::optional<LanguageFault> fault = text_fault(name_of(*widget), text);
      if (fault && !seen.contains(fault->text)) {
        seen.insert(fault->text);
        found.push_back(*fault);
      }
    }
  }
  return found;
}

}  // namespace varmkalk
