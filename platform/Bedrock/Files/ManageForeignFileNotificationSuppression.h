#pragma once

namespace tlv {

class AString;
class FunctionId;

/// The files, saved by other programs, that the user has chosen to open without being asked. The profile keeps them.
namespace ManageForeignFileNotificationSuppression {

bool isSuppressed(const AString& fileName);
void suppress(const AString& fileName);

} // namespace ManageForeignFileNotificationSuppression

/// Tells an add-in that a foreign file was not opened.
[[noreturn]] void throwOnRefusalInAPI(const FunctionId& caller, const AString& fileName);

} // namespace tlv
