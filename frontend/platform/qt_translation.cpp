// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace varmkalk {

LanguageTranslators::LanguageTranslators(UiLanguage language) {
  // The translator installed last is asked first: the program's own goes over Qt's.
  if (language == UiLanguage::swedish) {
    const QLocale locale = ui_locale(language);
    const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qt", "qtbase"}) {
      auto translator = std::make_unique<QTranslator>();
      if (translator->load(locale, QString::fromLatin1(name), QStringLiteral("_"), qt_folder)) {
        install(std::move(translator));
      }
    }
  }
  auto own = std::make_unique<QTranslator>();
  const QString catalogue = language == UiLanguage::swedish
                                ? QStringLiteral(":/translations/qt_texts_sv.qm")
                                : QStringLiteral(":/translations/varmkalk_en.qm");
  if (own->load(catalogue)) {
    install(std::move(own));
    own_installed_ = true;
  }
}

LanguageTranslators::~LanguageTranslators() {
  for (const std::unique_ptr<QTranslator>& translator : installed_) {
    QCoreApplication::removeTranslator(translator.get());
  }
}

void LanguageTranslators::install(std::unique_ptr<QTranslator> translator) {
  if (QCoreApplication::installTranslator(translator.get())) {
    installed_.push_back(std::move(translator));
  }
}

}  // namespace varmkalk
