// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/logic/form/field_error.h"

#include <QCoreApplication>

#include <array>
#include <utility>

#include "frontend/controls/control_names.h"
#include "frontend/logic/form/form_input.h"

namespace varmkalk {

namespace {

// The controls that are no text field of the input: the identity box and the option frames.
constexpr std::array<std::pair<const char*, const char*>, 6> kOtherLabels{{
    {"utdatafil", QT_TRANSLATE_NOOP("InputForm", "Beräkningens identitet (4 tecken)")},
    {kOwnClimateFileField, QT_TRANSLATE_NOOP("InputForm", "Klimatfil, Egen klimatfil")},
    {"burntype", QT_TRANSLATE_NOOP("InputForm", "Brännartyp")},
    {"vvber", QT_TRANSLATE_NOOP("InputForm", "Varmvattenberedare?")},
    {"konvtyp", QT_TRANSLATE_NOOP("InputForm", "Konvektionsförlust, källa")},
    {control::input::kStandbySource, QT_TRANSLATE_NOOP("InputForm", "Stilleståndsförlust, källa")},
}};

}  // namespace

QString field_label(const QString& field) {
  for (const FormField& form_field : kFormFields) {
    if (field == QLatin1String(form_field.name)) {
      const QString shown = QCoreApplication::translate("FormFields", form_field.shown);
      const QString context = QCoreApplication::translate("FormFields", form_field.context);
      return shown.isEmpty() || context.isEmpty() ? shown + context
                                                  : shown + QStringLiteral(", ") + context;
    }
  }
  for (const auto& [name, label] : kOtherLabels) {
    if (field == QLatin1String(name)) {
      return QCoreApplication::translate("InputForm", label);
    }
  }
  return {};
}

FieldError field_error(const QString& field, const QString& message) {
  return {field, field_label(field), message};
}

QString form_field_name(QString FormInput::*text) {
  for (const FormField& form_field : kFormFields) {
    if (form_field.text == text) {
      return QString::fromLatin1(form_field.name);
    }
  }
  return {};
}

}  // namespace varmkalk
