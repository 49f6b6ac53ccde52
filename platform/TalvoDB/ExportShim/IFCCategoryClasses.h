#pragma once

#include "TalvoDB/Elements/Element.h"

#include <string>

namespace tlv {

/// The IFC class that each category of a document is exchanged as, where the document's differs from the built-in
/// one. It is kept with the model, so that a project goes on claiming the classes that it was set up with; no dialog
/// edits it.
class IFCCategoryClasses : public Element {
    TLV_RUNTIME_CLASS(IFCCategoryClasses, Element);

public:
    /// The document's class of a category: its own, or else the built-in one; empty for none.
    static std::string classOf(const ADocument& document, ElementId category);

    /// Gives the category of the document that class from now on, making the document's table the first time. Needs
    /// a transaction. False for an id that names no top-level category.
    static bool setClassOf(ADocument& document, ElementId category, const std::string& ifcClass);

    void visitFields(FieldVisitor& visit) override;

private:
    Map<ElementId, AString> m_classes;
};

} // namespace tlv
