#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Objects/AObject.h"
#include "ShapeKit/XYZ.h"
#include "TalvoDB/Elements/Fact.h"
#include "TalvoDB/Elements/FieldVisitor.h"

namespace tlv {

class ADocument;
class DBView;
class ElementType;
class GNode;
class GRep;
class ParamTable;
struct Trf;

/// One link that an element holds.
struct ElementLink {
    ElementId target;
    Link kind;

    bool operator==(const ElementLink&) const = default;
};

/// Anything that a document stores under an id.
///
/// A class lists its fields in `visitFields` and changes them through `modify` or inside an `Edit`; undo, files,
/// indexes, regeneration and redrawing follow from that. An element of a document changes only inside a transaction,
/// unless it is transient. Its address is stable for as long as it is in the document, and is the same again when a
/// rollback or an undo brings it back.
class Element : public AObject {
    TLV_RUNTIME_CLASS(Element, AObject);

public:
    Element();
    ~Element() override;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    /// Invalid, and null, until the element is added to a document.
    ElementId getId() const { return m_id; }
    ADocument* getDocument() const { return m_document; }

    virtual AString getName() const { return m_name; }
    void setName(const AString& name) { modify(m_name, name); }

    ElementId getCategoryId() const { return m_categoryId; }
    void setCategoryId(ElementId id) { modify(m_categoryId, id); }

    /// An element is deleted with its type, owner view, level, host, group and design option.
    ElementId getTypeId() const { return m_typeId; }
    void setTypeId(ElementId id) { modify(m_typeId, id); }
    const ElementType* getType() const;

    ElementId getOwnerDBViewId() const { return m_ownerViewId; }
    void setOwnerDBView(ElementId id) { modify(m_ownerViewId, id); }
    bool isElementViewSpecific() const { return m_ownerViewId.isValid(); }

    ElementId getLevelId() const { return m_levelId; }
    void setLevelId(ElementId id) { modify(m_levelId, id); }

    ElementId getHostId() const { return m_hostId; }
    void setHostId(ElementId id) { modify(m_hostId, id); }

    ElementId getGroupId() const { return m_groupId; }
    void setGroupId(ElementId id) { modify(m_groupId, id); }
    bool isElementGroupMember() const { return m_groupId.isValid(); }

    /// Invalid for an element of the main model.
    ElementId getDesignOptionId() const { return m_designOptionId; }
    void setDesignOptionId(ElementId id) { modify(m_designOptionId, id); }

    bool isPinned() const { return m_pinned; }
    void setPinned(bool pinned) { modify(m_pinned, pinned); }

    /// A transient element, such as a grip, needs no transaction and stays out of undo and out of files.
    bool isTransient() const { return m_transient; }
    void setTransientBeforeAddingToDocument();

    template <class T>
    T fact(Fact<T> key) const
    {
        return m_facts.get(key);
    }

    /// Whether the element stands nowhere yet, such as a view on no sheet of a drawing being set up; a fact.
    bool isUnplaced_() const;

    template <class T>
    void setFact(Fact<T> key, const std::type_identity_t<T>& value)
    {
        const Edit edit(*this);
        m_facts.set(key, value);
    }

    /// The parameters of this element's class.
    virtual const ParamTable& parameters() const;

    /// Empty when the element has no such parameter.
    ParamStorage getParam(ElementId parameter) const;
    bool isParamModifiable(ElementId parameter) const;
    virtual bool isValidParam(ElementId parameter, const ParamStorage& value) const;

    /// `BadInput` for an unknown parameter or a value that is not valid, `Disabled` for one that is not modifiable.
    Err setParam(ElementId parameter, const ParamStorage& value);

    /// The element's graphics in the model, made afresh; null when it has none.
    virtual std::shared_ptr<const GRep> getGRep() const;

    /// What it shows in a view that does not hide it: its model graphics, unless the class knows better.
    /// The view keeps the answer until the element, or one that it follows, changes.
    virtual std::shared_ptr<const GRep> createGraphics(const DBView& view) const;

    /// The node of the model graphics that a pick's tag names, or null.
    std::shared_ptr<const GNode> getGeometryFromId(int tag) const;

    /// The point by which the element is placed, if there is one.
    virtual std::optional<XYZ> getLocation() const { return std::nullopt; }

    /// `transform` takes a shift, or a turn about a vertical axis, and is for elements that can be moved.
    /// To move several elements at once, use `transformElements`.
    virtual bool canBeMoved() const { return false; }
    virtual void transform(const Trf& trf);
    void move(const XYZ& delta);

    /// The element that takes this one along when it moves.
    virtual ElementId getCarrierId() const { return m_hostId; }

    /// Another element of the same document; null when there is none or it is not a `Class`.
    template <class Class = Element>
    const Class* linked(ElementId id) const
    {
        return kindCast<Class>(findLinked(id));
    }

    /// Lists the fields, those of the base class first.
    virtual void visitFields(FieldVisitor& visit);

    /// Takes every field from a reader, as a change: for what another copy of the model did to the element.
    void assignFields(FieldVisitor& reader);

    /// Has the element regenerated and redrawn although no field of it changed.
    void markTouched();

    /// Brings the fields that follow other elements up to date, after this element or one that it follows changed.
    /// Those others have been regenerated already. An error fails the regeneration, and with it the transaction.
    virtual Err regenerate() { return Err::Success; }

    /// A copy of the same class that is in no document, or null when the class has no `ElementFactory`.
    Owner<Element> clone() const;

    /// The valid targets of the element's links, ascending, each once.
    Arr<ElementLink> links() const;

protected:
    /// Brackets a change of fields. Throws `InvalidOperationException` when the document may not change now.
    class Edit {
    public:
        explicit Edit(Element& element);
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        Element* m_element = nullptr; ///< null when there is nothing to do at the end
        ElementId m_categoryBefore;
        Arr<ElementLink> m_linksBefore;
    };

    template <class T>
    void modify(T& field, const std::type_identity_t<T>& value)
    {
        if constexpr (std::is_scalar_v<T> || std::same_as<T, ElementId> || std::same_as<T, AString>) {
            if (field == value)
                return;
        }
        const Edit edit(*this);
        field = value;
    }

private:
    friend class ElemTable;
    friend struct StoredParamAccess;

    const Element* findLinked(ElementId id) const;

    ADocument* m_document = nullptr;
    ElementId m_id;
    ElementId m_categoryId;
    ElementId m_typeId;
    ElementId m_ownerViewId;
    ElementId m_levelId;
    ElementId m_hostId;
    ElementId m_groupId;
    ElementId m_designOptionId;
    AString m_name;
    FactSet m_facts;
    Arr<std::pair<std::int64_t, ParamStorage>> m_storedParams;
    bool m_pinned = false;
    bool m_transient = false;
    bool m_editing = false;
};

inline constexpr Fact<bool> elementUnplaced{"unplaced"};

} // namespace tlv
