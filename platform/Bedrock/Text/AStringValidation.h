#pragma once

namespace tlv {

class AString;

/// What the name of an element may look like.
namespace AStringValidation {

bool isNonEmptyTrimmed_(const AString& text);

/// False when the text holds one of { } [ ] | ; < > ? ` ~ or a control character.
bool isValidName_(const AString& text);

/// True for a text made only of ASCII letters, digits and underscores, such as a name that journals write as it is.
bool isWord_(const AString& text);

} // namespace AStringValidation
} // namespace tlv
