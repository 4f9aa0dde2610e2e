#pragma once

#include "platform/platform.h"

namespace varnel {

/// The first eight digits in a row as dd/mm/yyyy, or nothing. The date need not exist.
std::optional<QString> dateFromDigits(const QString& text);

/// Puts the slashes into a date as soon as its field holds eight digits.
///
///     Field { onTextChanged: mask.OnValueChanged(text); MaskedInput { id: mask } }
class MaskedInput : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void OnValueChanged(const QString& value);
};

} // namespace varnel
