#pragma once

#include "TalvoDB/Paste/CuttingEnvironment.h"

namespace tlv {

/// How the tool that places the contents of a clipboard is to work.
struct PasteEditorCreationOptions {
    PreservationFlags preserve;
};

} // namespace tlv
