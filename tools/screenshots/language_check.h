// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace varmkalk {

// A text of a window that is not in the windows' language, and why.
struct LanguageFault {
  enum class Kind { untranslated, swedish };
  Kind kind;
  QString text;  // "<object>: <what>"
};

// What a window shows that is not in the windows' language: a text equal to a source of the
// catalogue whose translation differs (a text shown without being translated), or a Swedish
// letter or common Swedish word outside the proper names that keep them in any language.
class LanguageCheck {
 public:
  // Reads the catalogue at `catalogue_path`; an unreadable one leaves nothing to compare with,
  // which faults() reports.
  explicit LanguageCheck(const QString& catalogue_path);

  // The faults of the window and everything in it, each text once.
  std::vector<LanguageFault> faults(const QWidget& window) const;

 private:
  std::optional<LanguageFault> text_fault(const QString& where, const QString& text) const;

  QSet<QString> untranslated_sources_;
  QString catalogue_error_;
};

}  // namespace varmkalk
