/*
 * Matches the field's text against a pattern at each change and writes a match back as a date.
 */
#include "shared/masks/masked_input.h"

#include <QRegularExpression>

namespace varnel {

SCENE_TYPE(MaskedInput)

std::optional<QString> dateFromDigits(const QString& text) {
    static const QRegularExpression eightDigits(R"((\d{2})(\d{2})(\d{4}))");
    const QRegularExpressionMatch found = eightDigits.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    return found.capturedTexts().sliced(1).join('/');
}

void MaskedInput::OnValueChanged(const QString& value) {
    // 12345678 becomes 12/34/5678, which has no eight digits in a row and so does not match again.
    if (const auto date = dateFromDigits(value))
        InputField(node()).setText(*date);
}

} // namespace varnel
