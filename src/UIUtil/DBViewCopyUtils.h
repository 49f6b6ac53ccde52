#pragma once

#include "TalvoDB/Views/DBViewCopies.h"

namespace tlv {

class ADocument;
class DBView;

/// Whether the commands that duplicate a view may run on it.
namespace DBViewCopyUtils {

bool canCopyDBView(const DBView& view, const ADocument& document, DBViewCanCopyOptions options);

DBViewCanCopyOptions loadDuplicateViewOptions_();
DBViewCanCopyOptions loadDuplicateWithDetailingOptions_();
DBViewCanCopyOptions loadDuplicateAsDependentOptions_();

} // namespace DBViewCopyUtils
} // namespace tlv
