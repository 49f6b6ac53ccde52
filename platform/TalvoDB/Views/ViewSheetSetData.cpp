/*
 * Completes the dialog state for view/sheet sets with the name rule, the reset and the write-back.
 */
#include "TalvoDB/Views/ViewSheetSetData.h"

#include "Bedrock/Text/AStringValidation.h"

namespace tlv {

template <>
bool NamedElemDlgData<ViewSheetSet, OrderedViewSheetList>::isSoundName(const AString& name)
{
    return AStringValidation::isNonEmptyTrimmed_(name) && AStringValidation::isValidName_(name);
}

void ViewSheetSetData::getDefaults()
{
    m_currentId = {};
    resetInSession();
}

void ViewSheetSetData::writeSettings()
{
    // Without a current set nothing is written, and the edited list stays.
    if (ViewSheetSet* set = current())
        set->setOrderedList(m_inSession);
}

} // namespace tlv
