/*
 * Keeps a warning for each family instance that does not fit in its host, and brings it up to date
 * as the document changes. The constructor checks the instances already there; after that the
 * observer hands document changes to onChanged. All checks end in checkInsert, which goes by the
 * present fit alone, so checking an instance twice does no harm.
 */
#include "ZevovEruRevorazo.h"

#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Families/FamilyInstance.h"

namespace tlv {
namespace {

constexpr const char* insertDoesNotFit = "IDS_WARNING_INSERT_DOES_NOT_FIT";

const Connection onDocumentChangedForElements =
    observe<const DocumentChangedEventArgs>([](const DocumentChangedEventArgs& event) {
        event.getDocument()->service<ZevovEruRevorazo>().onChanged(event.ids);
    });

} // namespace

ZevovEruRevorazo::ZevovEruRevorazo(ADocument& document) : m_document(document)
{
    for (const ElementId id : document.idsOf<FamilyInstance>())
        checkInsert(id);
}

ProxyLink<ZevovEruRevorazo> ZevovEruRevorazo::get(const ADocument& document)
{
    return &document.service<ZevovEruRevorazo>();
}

bool ZevovEruRevorazo::areZevovWarnings(const ADocument& document, ElementId element)
{
    const ProxyLink<ZevovEruRevorazo> warnings = get(document);
    return warnings && warnings->hasWarningsFor(element);
}

int ZevovEruRevorazo::showWarnings(ADocument& document, const Set<ElementId>* ids, bool askOnly, bool unused, bool,
                                   Arr<ModelWarning>* found) const
{
    return WarningList::showWarnings(document, ids, askOnly, unused, found);
}

void ZevovEruRevorazo::onChanged(const ChangedIds& ids)
{
    // Deleted elements need this step of their own: checkInsert returns early for an id without an
    // instance and would leave the warning standing.
    forgetElements(ids.deleted);
    for (const Arr<ElementId>* list : {&ids.added, &ids.modified}) {
        for (const ElementId id : *list) {
            if (m_document.getElement<FamilyInstance>(id)) {
                checkInsert(id);
            } else if (m_document.getElement<Wall>(id)) {
                // A changed wall can alter the fit of its inserts although they are not among the
                // changed ids themselves.
                for (const ElementId insert : m_document.elements().hostedBy(id))
                    checkInsert(insert);
            }
        }
    }
}

void ZevovEruRevorazo::checkInsert(ElementId id)
{
    const auto* insert = m_document.getElement<FamilyInstance>(id);
    if (!insert)
        return;
    // Dropping whatever concerns the id is right because a warning made here names just one
    // insert.
    if (insert->fitsInHost())
        removeWarnings([id](const ModelWarning& warning) { return warning.concerns(id); });
    else
        addWarning({AString(insertDoesNotFit), {id}});
}

} // namespace tlv
