#pragma once

#include "TalvoDB/Elements/Element.h"

namespace tlv {

class FamilySymbol;

/// The parameters that a family names for its types: each type has a value of each. They are what a type catalog
/// lists, in this order.
class FamilyParams {
public:
    FamilyParams() = default;
    explicit FamilyParams(Arr<ElementId> named) : m_named(std::move(named)) {}

    int getNumNamedParams() const { return static_cast<int>(m_named.size()); }
    const Arr<ElementId>& getNamedParams() const { return m_named; }

    void visitFields(FieldVisitor& visit) { visit("named", m_named); }
    bool operator==(const FamilyParams&) const = default;

private:
    Arr<ElementId> m_named;
};

/// A loadable family: its name, the parameters it names, and the types that came with it, which go when it goes. A
/// project holds one for each family loaded into it; a family document holds one, its own, which owns all its types.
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

    const FamilyParams& getDefaultParams() const { return m_defaultParams; }
    void setDefaultParams(FamilyParams params) { modify(m_defaultParams, std::move(params)); }
    /// The named parameters of a type: those of its sizes that can be set.
    static FamilyParams namedParamsOf(const FamilySymbol& symbol);

    /// A family without types came from nowhere: a debug warning says so.
    void dbgWarnIfNotLoadedFamily() const;

    /// The family of that name, or null.
    static FamilyBase* find(ADocument& document, const AString& name);

    /// Gives each family name of the document's types that has no family a family that owns those types. Needs a
    /// transaction unless the document is still being built.
    static void adoptSymbols(ADocument& document);

    /// Gives a family document that has none its own family, owning all its types and naming the parameters of its
    /// first. Needs a transaction unless the document is still being built.
    static FamilyBase* adoptOwnFamily(ADocument& document);

    void visitFields(FieldVisitor& visit) override;

private:
    Arr<ElementId> m_symbols;
    FamilyParams m_defaultParams;
    bool m_savable = true;
    bool m_locked = false;
};

/// The family of a family document, or null: a project has none.
FamilyBase* getOwnerFamilyBase(ADocument* document);
ElementId getOwnerFamilyId(const ADocument* document);

} // namespace tlv
