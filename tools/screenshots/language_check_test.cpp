// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a window's language finds a text shown without its translation and Swedish left
// in a text, but passes English, a text whose translation is the same and the proper names.
#include "tools/screenshots/language_check.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <vector>

namespace {

QStringList fault_texts(const QWidget& window) {
  const varmkalk::LanguageCheck check(QStringLiteral(VARMKALK_CATALOGUE));
  QStringList texts;
  for (const varmkalk::LanguageFault& fault : check.faults(window)) {
    texts += fault.text;
  }
  return texts;
}

}  // namespace

class LanguageCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void untranslated_and_swedish_texts_are_found() {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Heat pump"));
    auto* layout = new QVBoxLayout(&window);
    // A catalogue source as it is, its accelerator aside.
    layout->addWidget(new QPushButton(QStringLiteral("&Stäng")));
    // Swedish that no catalogue holds, with and without its letters.
    layout->addWidget(new QLabel(QStringLiteral("Pannan räckte inte till")));
    layout->addWidget(new QLabel(QStringLiteral("Kostnad och klimat per dygn")));
    const QStringList faults = fault_texts(window);
    QCOMPARE(faults.size(), 3);
    QVERIFY(faults[0].contains(QStringLiteral("untranslated \"Stäng\"")));
    QVERIFY(faults[1].contains(QStringLiteral("Pannan")));
    QVERIFY(faults[2].contains(QStringLiteral("Kostnad")));
  }

  void english_and_proper_names_pass() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("&Close")));
    layout->addWidget(new QLabel(QStringLiteral("Climate: Malmö, Jönköping or Östersund")));
    // A source whose translation is the same text.
    layout->addWidget(new QLabel(QStringLiteral("kW")));
    layout->addWidget(new QLabel(QStringLiteral("Other the medium, detector, ochre, vidth")));
    QCOMPARE(fault_texts(window), QStringList());
  }

  void an_unreadable_catalogue_is_a_fault() {
    const varmkalk::LanguageCheck check(QStringLiteral("/nonexistent/catalogue.ts"));
    const QWidget window;
    QCOMPARE(check.faults(window).size(), std::size_t{1});
  }
};

QTEST_MAIN(LanguageCheckTest)
#include "language_check_test.moc"
