/*
 * Connects the view/sheet set dialog to a ViewSheetSetData that belongs to the caller. Choices of
 * views, order and schemas go into its in-session set, while creating, saving, renaming and
 * deleting act on ViewSheetSet elements and are refused when the document is not modifiable. The
 * edits land in the caller's data at once, so they are still there after the dialog has closed.
 */
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "TalvoDB/Views/ViewSheetSetData.h"
#include "ViewSheetSetDialog.h"

namespace tlv {
namespace {

/// The desktop's dialog works on the model layer's dialog state itself.
class DesktopViewSheetSets final : public ViewSheetSetSource {
public:
    explicit DesktopViewSheetSets(ViewSheetSetData& data) : m_data(data) {}

    const ADocument& document() const override { return *m_data.m_document; }
    ElementId currentSet() const override { return m_data.current() ? m_data.m_currentId : ElementId(); }
    void chooseSet(ElementId set) override
    {
        // useCurrentElement takes no id, so m_currentId has to be set before it is called.
        m_data.m_currentId = set;
        m_data.useCurrentElement();
    }

    bool isAutomatic() const override { return m_data.inSession().isAutomatic(); }
    void setAutomatic(bool automatic) override { m_data.inSession().setIsAutomatic_(document(), automatic); }
    ElementId sheetSchema() const override { return m_data.inSession().m_sheetSchemaId; }
    ElementId viewSchema() const override { return m_data.inSession().m_viewSchemaId; }
    void setSchemas(ElementId sheetSchema, ElementId viewSchema) override
    {
        m_data.inSession().m_sheetSchemaId = sheetSchema;
        m_data.inSession().m_viewSchemaId = viewSchema;
    }
    Arr<ElementId> views() override { return m_data.inSession().getOrderedViewIds(document()); }
    void setViews(Arr<ElementId> views) override
    {
        // The dialog deals in views but the in-session set takes drawings, hence the conversion;
        // views() answers with view ids again.
        m_data.inSession().setOrderedDBDrawingIds_(drawingsOfViews(document(), views));
    }

    ElementId createSet(const AString& name) override
    {
        ADocument& model = *m_data.m_document;
        if (!model.isModifiable() || !m_data.queryName(name))
            return {};
        ViewSheetSet& set = model.add<ViewSheetSet>(name);
        // The new set becomes the current one before writeSettings, which is not told which set to
        // write.
        m_data.m_currentId = set.getId();
        m_data.writeSettings();
        return set.getId();
    }
    bool saveSet() override
    {
        // False makes the dialog tell the user that nothing was changed.
        if (!m_data.m_document->isModifiable() || !m_data.current())
            return false;
        m_data.writeSettings();
        return true;
    }
    bool renameSet(ElementId set, const AString& name) override
    {
        ViewSheetSet* renamed = m_data.m_document->getElement<ViewSheetSet>(set);
        if (!m_data.m_document->isModifiable() || !renamed || !m_data.queryName(name, set))
            return false;
        ViewSheetSetData::renameElement(*renamed, name);
        return true;
    }
    bool deleteSet(ElementId set) override
    {
        if (!m_data.m_document->isModifiable() || !m_data.m_document->getElement<ViewSheetSet>(set))
            return false;
        m_data.m_document->deleteElementAndChildren(set);
        // Forgets the deleted element's id, so that currentSet answers invalid from here on.
        m_data.m_currentId = {};
        return true;
    }

private:
    ViewSheetSetData& m_data;
};

} // namespace

void DLLAccess_TalvoMFC::manageViewSheetSets(ViewSheetSetData* data, ElementId, void*) const
{
    // `data` is dereferenced unchecked and must not be null.
    DesktopViewSheetSets source(*data);
    showViewSheetSetDialog(source);
}

} // namespace tlv
