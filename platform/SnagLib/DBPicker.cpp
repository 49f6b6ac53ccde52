#include "DBPicker.h"

#include "DrawKernel/Picks/PickFilter.h"
#include "GPicker.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Picking/PickRules.h"

namespace tlv {

namespace {

class DocumentAdmission final : public GPicker::Admission {
public:
    DocumentAdmission(const ADocument& document, const GPicker& picker)
        : m_document(document), m_picker(picker), m_filter(picker.getPickFilter())
    {
    }

    bool admitsElement(ElementId id) const override
    {
        const Element* element = m_document.getElement(id);
        return element && (m_picker.getAllowDisplacedElements() || !element->fact(shownDisplaced)) &&
               (!m_filter || m_filter->allowElement(element));
    }

    bool admitsPick(const Pick& pick, const XYZ& point) const override
    {
        return (m_picker.getAllowCompletePickingInTlxLinks() || !reachesIntoLink(pick)) &&
               (!m_filter || m_filter->allowPick(&m_document, pick, point, &m_picker.getGView()));
    }

private:
    bool reachesIntoLink(const Pick& pick) const
    {
        return !pick.isWholeElement() && m_document.getElement(pick.getElementId())->getCategoryId() == CAT_TlxLinks;
    }

    const ADocument& m_document;
    const GPicker& m_picker;
    PickFilter* m_filter;
};

} // namespace

void DBPicker::traverse(GPicker& picker) const
{
    if (m_document)
        picker.run(DocumentAdmission(*m_document, picker));
}

} // namespace tlv
