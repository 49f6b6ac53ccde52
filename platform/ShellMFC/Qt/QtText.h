/*
 * Converts text between AString and QString through UTF-16, going by length rather than by a
 * terminator.
 */
#pragma once

#include "Bedrock/Text/AString.h"

#include <QString>

namespace tlv {

inline QString toQString(const AString& text)
{
    return QStringView(text.view().data(), text.length()).toString();
}

inline AString toAString(const QString& text)
{
    return AString(text.toStdU16String());
}

} // namespace tlv
