// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include <memory>
#include <vector>

#include "frontend/logic/run/ui_language.h"

class QTranslator;

namespace varmkalk {

// The translators of the windows' language, installed for as long as the object lives.
// Under Swedish the windows keep their own texts and Qt's own texts (standard buttons, the text
// fields' context menus, the file dialogs) become Swedish: Qt's translation where the system has
// one, and over it the program's own for the texts that translation lacks. Under English the
// windows take their English catalogue and Qt keeps its English.
class LanguageTranslators {
 public:
  explicit LanguageTranslators(UiLanguage language);
  ~LanguageTranslators();
  LanguageTranslators(const LanguageTranslators&) = delete;
  LanguageTranslators& operator=(const LanguageTranslators&) = delete;

  // Whether the program's own catalogue of the language was found and installed.
  bool own_catalogue_installed() const { return own_installed_; }

 private:
  void install(std::unique_ptr<QTranslator> translator);

  std::vector<std::unique_ptr<QTranslator>> installed_;
  bool own_installed_ = false;
};

}  // namespace varmkalk
