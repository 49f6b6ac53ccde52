#pragma once

namespace tlv {

class ADocument;

/// Makes the model workshared, and creates, renames, deletes, opens, closes and checks out its worksets, and
/// chooses the active one.
void showWorksetsDialog(ADocument& document);

} // namespace tlv
