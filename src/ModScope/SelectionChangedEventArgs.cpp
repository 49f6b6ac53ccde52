#include "SelectionChangedEventArgs.h"

#include "Bedrock/Api/PublicEntry.h"
#include "ModScope.h"

namespace tlv {
namespace {

constexpr unsigned selectionChangedEventCode = SelectionChangedEventArgs::forbidsSelectionChange | 0x80;

} // namespace

SelectionChangedEventArgs::SelectionChangedEventArgs(ADocument* aDocument, const ModScope* modScope)
    : TalvoAPISingleEventArgs(aDocument, selectionChangedEventCode), m_scope(modScope)
{
    PublicEntry().notNull(aDocument, "aDocument").notNull(modScope, "modScope");
}

OwnerArr<Pick> SelectionChangedEventArgs::getReferences() const
{
    return m_scope->getReferences();
}

const SelectionChangedEventArgs::Elements& SelectionChangedEventArgs::elements() const
{
    if (!m_elements) {
        m_elements.emplace().previous = m_scope->getPrevSelectedElemIds();
        m_scope->getAllPickedElements(&m_elements->selected);
    }
    return *m_elements;
}

} // namespace tlv
