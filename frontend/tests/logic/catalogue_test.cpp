// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' English catalogue: current with the sources, every text translated, and every
// translation keeping what the code fills in or the keyboard reaches: the arguments, the
// accelerator and the blanks at either end that join a text to its neighbours.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  bool finished = true;
};

std::vector<Message> catalogue_messages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qFatal("cannot read %s", qPrintable(path));
  }
  std::vector<Message> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      messages.push_back({context, {}, {}, true});
    } else if (xml.name() == u"source") {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      messages.back().finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      messages.back().translation = xml.readElementText();
    }
  }
  if (xml.hasError()) {
    qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  }
  return messages;
}

QStringList sorted(QStringList list) {
  list.sort();
  return list;
}

QStringList arguments_of(const QString& text) {
  static const QRegularExpression argument(QStringLiteral("%L?[0-9]+"));
  QStringList found;
  for (const QRegularExpressionMatch& match : argument.globalMatch(text)) {
    found += match.captured();
  }
  return sorted(found);
}

// An accelerator is a single "&"; "&&" is an ampersand shown.
qsizetype accelerators_of(const QString& text) {
  return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

QString leading_blanks(const QString& text) {
  qsizetype end = 0;
  while (end < text.size() && text[end].isSpace()) {
    ++end;
  }
  return text.left(end);
}

QString trailing_blanks(const QString& text) {
  qsizetype start = text.size();
  while (start > 0 && text[start - 1].isSpace()) {
    --start;
  }
  return text.mid(start);
}

QString described(const Message& message) {
  return message.context + QStringLiteral(": ") + message.source.left(60);
}

}  // namespace

class CatalogueTest : public QObject {
  Q_OBJECT

 private slots:
  void every_text_is_translated() {
    const std::vector<Message> messages = catalogue_messages(QStringLiteral(VARMKALK_CATALOGUE));
    QVERIFY(messages.size() > 500);
    for (const Message& message : messages) {
      QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(described(message)));
    }
  }

  void translations_keep_arguments_accelerators_and_blanks() {
    for (const Message& message : catalogue_messages(QStringLiteral(VARMKALK_CATALOGUE))) {
      const QString& to = message.translation;
      QVERIFY2(arguments_of(to) == arguments_of(message.source), qPrintable(described(message)));
      QVERIFY2(accelerators_of(to) == accelerators_of(message.source),
               qPrintable(described(message)));
      QVERIFY2(leading_blanks(to) == leading_blanks(message.source),
               qPrintable(described(message)));
      QVERIFY2(trailing_blanks(to) == trailing_blanks(message.source),
               qPrintable(described(message)));
    }
  }

  // The catalogue tool run over the sources changes nothing: no text was added, changed or
  // dropped in the code without the catalogue following.
  void catalogue_is_current_with_the_sources() {
    const QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("varmkalk_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(VARMKALK_CATALOGUE), copy));
    QProcess tool;
    tool.start(QStringLiteral("bash"), {QStringLiteral(VARMKALK_UPDATE_SCRIPT), copy});
    QVERIFY(tool.waitForFinished(120000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
    QFile committed(QStringLiteral(VARMKALK_CATALOGUE));
    QFile updated(copy);
    QVERIFY(committed.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
    QVERIFY2(committed.readAll() == updated.readAll(),
             "the catalogue is behind the sources: run scripts/update-translations.sh");
  }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
