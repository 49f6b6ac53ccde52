#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

class FamilySymbol;

/// A loadable family of a project: its name, and the types that came with it, which go when it goes. A family
/// document holds no `FamilyBase`: it is the family.
class FamilyBase : public Element {
    TLV_RUNTIME_CLASS(FamilyBase, Element);

public:
    FamilyBase() = default;
    explicit FamilyBase(const AString& name);

    /// Those of its types that still exist, in the order in which they came.
    Arr<ElementId> getSymbolIds() const;
    /// Makes the type one of the family's, under the family's name.
    void addSymbol(FamilySymbol& symbol);

    /// Whether the family can be written out as a family file of its own.
    bool isSavable() const { return m_savable; }
    void setSavable(bool savable) { modify(m_savable, savable); }

    /// A locked family keeps its types as they came: none may be added or edited in the project.
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { modify(m_locked, locked); }

    /// A family without types came from nowhere: a debug warning says so.
    void dbgWarnIfNotLoadedFamily() const;

    /// The family of that name, or null.
    static FamilyBase* find(ADocument& document, const AString& name);

    /// Gives each family name of the document's types that has no family a family that owns those types. Needs a
    /// transaction unless the document is still being built.
    static void adoptSymbols(ADocument& document);

    void visitFields(FieldVisitor& visit) override;

private:
    Arr<ElementId> m_symbols;
    bool m_savable = true;
    bool m_locked = false;
};

} // namespace tlv
