#include "ManageForeignFileNotificationSuppression.h"

#include "Bedrock/Api/StorageExceptions.h"
#include "Bedrock/Options/Options.h"

namespace tlv {
namespace {

constexpr char foreignFilesSection[] = "AcceptedForeignFiles";

AString foreignFileKey(int number)
{
    return AString::format("File%d", number);
}

/// The number of the file's entry, or of the first free one.
int foreignFileEntry(const AString& fileName)
{
    for (int number = 1;; ++number) {
        const AString listed = getOptions()->getProfileString(foreignFilesSection, foreignFileKey(number));
        if (listed.empty() || listed == fileName)
            return number;
    }
}

} // namespace

bool ManageForeignFileNotificationSuppression::isSuppressed(const AString& fileName)
{
    return !getOptions()->getProfileString(foreignFilesSection, foreignFileKey(foreignFileEntry(fileName))).empty();
}

void ManageForeignFileNotificationSuppression::suppress(const AString& fileName)
{
    getOptionsForWrite()->writeProfileString(foreignFilesSection, foreignFileKey(foreignFileEntry(fileName)), fileName);
}

void throwOnRefusalInAPI(const FunctionId& caller, const AString& fileName)
{
    throw FileAccessException(caller, fileName + " was saved by another program, and opening it was refused.");
}

} // namespace tlv
