/*
 * Declares the import choices ahead of the include, so `StoreHooks.def` can use them.
 */
#pragma once

#include "Bedrock/Hooks/UIIFun.h"

namespace tlv {

enum class ImportFamilyTypesOption { DeleteExisting = 0, OverwriteExisting = 1, KeepExisting = 2, Cancel = 3 };

#include "StoreHooks.def"

} // namespace tlv
