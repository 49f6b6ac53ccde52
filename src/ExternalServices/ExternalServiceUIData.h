#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/ExternalServices/ExternalService.h"

#include <utility>

namespace tlv {

class TalvoApplication;

/// What a dialog about elements of a view starts from: its document and window, the elements and a parameter.
class ElementsUIServiceData : public IExternalData {
public:
    ADocument* getDocument() const;
    void* getParentHwnd() const;
    Arr<ElementId> getTalvoElementIds() const;
    ElementId getParamId() const;

    ADocument* getDocument_() const { return m_document; }
    void* getParentHwnd_() const { return m_parentHwnd; }
    Arr<ElementId> getTalvoElementIds_() const { return m_elementIds; }
    bool getIsReset() const { return m_isReset; }
    void setIsReset(bool isReset) { m_isReset = isReset; }

protected:
    /// Throws `ArgumentNullException` for a null document or window.
    ElementsUIServiceData(ADocument* doc, void* parent, Arr<ElementId> elementIds, ElementId paramId);

private:
    ADocument* m_document;
    void* m_parentHwnd;
    Arr<ElementId> m_elementIds;
    ElementId m_paramId;
    bool m_isReset = false;
};

/// What the IFC entity-tree dialog starts from, and the entity that the user chose in it.
class IFCExternalServiceUIData : public ElementsUIServiceData {
public:
    /// Throws `ArgumentNullException` for a null document or window.
    IFCExternalServiceUIData(ADocument* doc, void* parent, Arr<ElementId> elementIds, ElementId paramId)
        : ElementsUIServiceData(doc, parent, std::move(elementIds), paramId)
    {
    }

    AString getSelectedIFCItem() const;
    void setSelectedIFCItem(AString item);

private:
    AString m_selectedIFCItem;
};

/// What the dialog of a sheet's revisions starts from.
class RevisionsOnSheetUIServiceData : public ElementsUIServiceData {
public:
    /// Throws `ArgumentNullException` for a null document or window.
    RevisionsOnSheetUIServiceData(ADocument* doc, void* parent, Arr<ElementId> elementIds, ElementId paramId)
        : ElementsUIServiceData(doc, parent, std::move(elementIds), paramId)
    {
    }
};

/// The application whose macros the macro manager shows.
class MacroManagerUIData : public IExternalData {
public:
    /// Throws `ArgumentNullException` for a null application.
    explicit MacroManagerUIData(TalvoApplication* app);

    TalvoApplication* getApplication() const;
    TalvoApplication* getApplication_() const { return m_application; }

private:
    TalvoApplication* m_application;
};

/// What the dialog of a new topography link answers: the file, and the type and level of the link.
class SiteLinkerUIData : public IExternalData {
public:
    SiteLinkerUIData() = default;

    AString getFilePath() const;
    void setFilePath(AString path);
    ElementId getElemTypeId() const;
    void setElemTypeId(ElementId id);
    ElementId getLevelId() const;
    void setLevelId(ElementId id);

private:
    AString m_filePath;
    ElementId m_elemTypeId;
    ElementId m_levelId;
};

} // namespace tlv
