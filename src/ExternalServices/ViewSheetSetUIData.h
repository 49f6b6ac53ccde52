#pragma once

#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/ExternalServices/ExternalService.h"

namespace tlv {

class ViewSheetSetData;

/// What an add-in's view/sheet set dialog works through: the dialog state of the document's sets, and operations that
/// create, save, rename and delete sets at once. The operations open no transaction: the launcher holds one open,
/// and outside one they change nothing. Views are given and answered as views; the sets keep their drawings.
class ViewSheetSetUIData : public IExternalData {
public:
    explicit ViewSheetSetUIData(ViewSheetSetData& data);

    /// A new set, current from then on; the invalid id when the name is taken or unsound, or the document cannot
    /// change. With schemas the order is automatic, else it is the order of `viewIds`. Throws `ArgumentException` for
    /// an empty or prohibited name.
    ElementId Create(const AString& name, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
                     const Arr<ElementId>& viewIds);
    ElementId Create(const AString& name, const Arr<ElementId>& viewIds);
    bool Delete(const ElementId& setId);
    /// Throws `ArgumentException` for an empty or prohibited name.
    bool Rename(const ElementId& setId, const AString& newName);
    /// Gives the set these views, and makes it current; its name stays.
    bool Save(const ElementId& setId, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
              const Arr<ElementId>& viewIds);
    bool Save(const ElementId& setId, const Arr<ElementId>& viewIds);

    ElementId getDefaultViewSheetSetId() const;
    void setDefaultViewSheetSetId(const ElementId& setId);
    void useCurrentElement();
    bool getInSessionIsAutoSortMode() const;
    void setInSessionIsAutoSortMode(bool automatic);
    ElementId getInSessionSheetSchemaId() const;
    ElementId getInSessionViewSchemaId() const;
    void setInSessionAutoSortSchemas(const ElementId& sheetSchemaId, const ElementId& viewSchemaId);
    Arr<ElementId> getInSessionViewIds();
    void setInSessionViewIds(Arr<ElementId> viewIds);
    void* getParentHwnd() const;
    /// Throws `ArgumentNullException` for a null window.
    void setParentHwnd(void* hwnd);

    ElementId Create_(const AString& name, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
                      const Arr<ElementId>& viewIds);
    ElementId Create_(const AString& name, const Arr<ElementId>& viewIds);
    bool Delete_(const ElementId& setId);
    bool Rename_(const ElementId& setId, const AString& name);
    bool Save_(const ElementId& setId, const ElementId& sheetSchemaId, const ElementId& viewSchemaId,
               const Arr<ElementId>& viewIds);
    bool Save_(const ElementId& setId, const Arr<ElementId>& viewIds);
    ElementId getDefaultViewSheetSetId_() const;
    void setDefaultViewSheetSetId_(const ElementId& setId);
    void useCurrentElement_();
    bool getInSessionIsAutoSortMode_() const;
    void setInSessionIsAutoSortMode_(bool automatic);
    ElementId getInSessionSheetSchemaId_() const;
    ElementId getInSessionViewSchemaId_() const;
    void setInSessionAutoSortSchemas_(const ElementId& sheetSchemaId, const ElementId& viewSchemaId);
    Arr<ElementId> getInSessionViewIds_();
    void setInSessionViewIds_(Arr<ElementId> viewIds);
    void* getParentHwnd_() const { return m_parentHwnd; }
    void setParentHwnd_(void* hwnd) { m_parentHwnd = hwnd; }

private:
    struct Order;

    ElementId create(const AString& name, const Order& order, const Arr<ElementId>& viewIds);
    bool save(const ElementId& setId, const Order& order, const Arr<ElementId>& viewIds);
    void setOrder(const Order& order, const Arr<ElementId>& viewIds);

    void* m_parentHwnd = nullptr;
    ViewSheetSetData* m_data;
};

} // namespace tlv
