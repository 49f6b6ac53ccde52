#pragma once

#include "Bedrock/Objects/ProxyLink.h"
#include "TalvoDB/Document/ElemTable.h"
#include "TalvoDB/Document/ModelPath.h"
#include "TalvoDB/Transactions/Regeneration.h"

#include <typeindex>

namespace tlv {

class CategoryTable;
class DBView;
class FailureMessage;
class UndoMgr;
struct ChangedIds;
class ADocumentFailure;

enum class DocumentKind { Project, ProjectTemplate, Family, FamilyTemplate };

enum class UnitSystem { Metric = 0, Imperial = 1 };

/// How far a paste has come. In the states past `Editing` the pasted elements are placed but still held as a group.
enum class PasteModeState { None = 0, Editing = 2, Placed = 3 };

enum class ViewUpdate {
    Changed = 0,   ///< repaint: the views know which elements changed
    Everything = 1 ///< something changed that decides how all elements are shown
};

/// One open model: its elements, its undo history and the services that the layers above attach to it.
/// `TalvoApplication` creates, lists and closes documents.
class ADocument final : public AObject, public ReferenceableClass {
    TLV_RUNTIME_CLASS(ADocument, AObject);

public:
    ~ADocument() override;

    // Elements

    /// Null when there is no such element, or when it is not a `Class`.
    template <class Class = Element>
    Class* getElement(ElementId id)
    {
        if constexpr (std::same_as<Class, Element>)
            return m_elements.find(id);
        else
            return kindCast<Class>(m_elements.find(id));
    }

    template <class Class = Element>
    const Class* getElement(ElementId id) const
    {
        return const_cast<ADocument*>(this)->getElement<Class>(id);
    }

    bool isElementValid(ElementId id) const { return m_elements.find(id) != nullptr; }

    /// The indexes: by class, category, type, owner view, host, group and dependents.
    const ElemTable& elements() const { return m_elements; }
    /// See `ElemTable::allocateIdsFrom`.
    void allocateIdsFrom(std::int64_t begin, std::int64_t end) { m_elements.allocateIdsFrom(begin, end); }

    template <class Class>
    Arr<ElementId> idsOf() const
    {
        return m_elements.ofClass(Class::s_GetARunTimeClass());
    }

    /// The element of a class that a document has one of, such as its settings; null when it has none.
    template <class Class>
    Class* findFirst()
    {
        return getElement<Class>(m_elements.firstOfClass(Class::s_GetARunTimeClass()));
    }

    template <class Class>
    const Class* findFirst() const
    {
        return const_cast<ADocument*>(this)->findFirst<Class>();
    }

    /// Adding and deleting throw `InvalidOperationException` outside a transaction, except for transient elements.
    /// Setting an element up before it is added is cheaper than changing it afterwards.
    ElementId addElement(Owner<Element> element);
    /// Adds an element under the id that another copy of the model gave it; the id must be free.
    void addElementAs(Owner<Element> element, ElementId id);
    /// The id that `addElement` would give the next element, taken for one that `addNewElementAs` adds later: elements
    /// that link to each other can be linked before the first of them is added.
    ElementId takeNewElementId() { return m_elements.takeNewId(); }
    /// Adds a new element, as `addElement` does, under an id that `takeNewElementId` gave.
    void addNewElementAs(Owner<Element> element, ElementId id);

    template <class Class, class... Arguments>
    Class& add(Arguments&&... arguments)
    {
        return *getElement<Class>(addElement(std::make_unique<Class>(std::forward<Arguments>(arguments)...)));
    }

    /// Adds to `closure` what deleting `ids` would take with it, apart from themselves and from transient elements.
    void computeDeletionClosure(const Arr<ElementId>& ids, Set<ElementId>* closure) const;

    /// Deletes the elements and their closure, whether pinned or not. Ids that name no element are passed over.
    void deleteElementsAndChildren(const Arr<ElementId>& ids);
    void deleteElementAndChildren(ElementId id) { deleteElementsAndChildren({id}); }
    /// Clears what the element names of elements that the document lacks, as deleting those would have.
    void dropLinksToMissing(ElementId id);

    const CategoryTable& getCategoryTable() const;

    // Changes

    UndoMgr& getUndoMgr() { return *m_undoMgr; }
    const UndoMgr& getUndoMgr() const { return *m_undoMgr; }

    /// Whether a transaction is open and nothing forbids changes.
    bool isModifiable() const;

    /// How many elements were deleted since the document opened, in all and of those selected at the time.
    struct DeletionTally {
        int deleted = 0;
        int selectedDeleted = 0;
    };
    const DeletionTally& getDeletionTally() const { return m_deletionTally; }

    /// Whether the model differs from the one last saved or opened.
    bool isModified() const;

    bool isReadOnly() const { return m_readOnly; }
    /// Whether the edit mode that the document is in, if any, lets model elements be made; with `check` a mode that
    /// is not known to allow it forbids it.
    bool enableCreateModelElemByEditModeCheck(bool check) const;
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    /// Regenerates what changed and what follows it. Under a `RestrictRegenerationContext` that is held back: the
    /// answer is `Success` and the work stays pending, at the latest until the commit.
    Err regenerate(const RegenerateOptions& options = {});
    void clearRegenSteps() { m_regenSteps.clear(); }
    RegenStepRepository* getRegenStepRepository() { return &m_regenSteps; }

    /// The failure is shown when the open transaction ends, or at once when there is none. An error makes the
    /// transaction roll back; `postError` makes an error of any failure.
    void postFailure(const FailureMessage& failure);
    void postError(const FailureMessage& failure);

    /// The failures that it holds back while they are deferred.
    ADocumentFailure& getDocFailure();

    /// True while failures are being shown.
    bool isInFailureMode() const { return m_inFailureMode; }
    void setFailureMode(bool on) { m_inFailureMode = on; }

    /// The state of a paste is part of the model, and so follows rollback, undo and redo.
    PasteModeState getPasteModeState() const;
    ElementId getPasteModeGroupId() const;
    /// Needs a transaction. `Placed` begins a paste with the group of its elements, `Editing` opens that group, and
    /// `None` makes ordinary elements of its members.
    Err setPasteMode(PasteModeState state, ElementId group = {});

    // Views

    Arr<ElementId> getAllDBViews() const;
    /// The sheets, in id order.
    Arr<ElementId> getAllDBDrawings() const;

    /// The views that windows show, each once, in the order in which they were opened. Windows report themselves.
    Arr<ElementId> getOpenDBViews() const;
    void viewOpened(ElementId view);
    void viewClosed(ElementId view);

    /// The view that the user last worked in. It is saved, and is the view with which the document opens.
    ElementId getActiveViewId() const { return m_activeViewId; }
    void setActiveViewId(ElementId view) { m_activeViewId = view; }

    /// These only mark: they raise `ViewsOutdatedEvent` and `CommandStateOutdatedEvent`.
    void updateAllViews(ViewUpdate update = ViewUpdate::Changed);
    void updateToolbarAndMenu();

    // Identity

    DocumentKind getKind() const { return m_kind; }
    void setKind(DocumentKind kind) { m_kind = kind; }
    bool isFamilyOwned() const { return m_kind == DocumentKind::Family || m_kind == DocumentKind::FamilyTemplate; }

    UnitSystem getDisplayUnitSystem() const { return m_unitSystem; }
    void setDisplayUnitSystem(UnitSystem system) { m_unitSystem = system; }

    /// Empty until the document is first saved.
    const ModelPath& getSavePath() const { return m_savePath; }
    void setSavePath(ModelPath path);

    /// The file's name, or the name that was given to a document without file.
    AString getTitleForDisplay() const;
    AString getTitleNoExtension() const;
    void setUntitledName(AString name) { m_untitledName = std::move(name); }

    // Facts and services

    /// A document's facts are saved with it, but are outside undo.
    template <class T>
    T fact(Fact<T> key) const
    {
        return m_facts.get(key);
    }

    template <class T>
    void setFact(Fact<T> key, const std::type_identity_t<T>& value)
    {
        m_facts.set(key, value);
    }

    bool isWorksharingEnabled() const;
    /// The central model of a local copy; empty for any other document.
    ModelPath getWorksharingCentralModelPath() const;
    /// A local copy whose central model is on a server, not in a file.
    bool hasServerBasedCentral() const;
    bool isLinked() const;

    /// The document's one `Service`, made on first use from the `ADocument&` or else from nothing. Services are
    /// neither saved nor undone. They end after `DocumentDestroyed`, the newest first, and before the elements.
    template <class Service>
    Service& service() const
    {
        if (Service* existing = findService<Service>())
            return *existing;
        std::shared_ptr<Service> created;
        if constexpr (std::is_constructible_v<Service, ADocument&>)
            created = std::make_shared<Service>(const_cast<ADocument&>(*this));
        else
            created = std::make_shared<Service>();
        m_services.emplace_back(typeid(Service), created);
        return *created;
    }

    template <class Service>
    Service* findService() const
    {
        return static_cast<Service*>(findService(typeid(Service)));
    }

    /// The settings that a file holds beside the elements.
    void visitFields(FieldVisitor& visit);

private:
    friend class ChangeSet;
    friend class Element;
    friend class ForbidDocumentChangeSetter;
    friend class ModelReader;
    friend class TalvoApplication;
    friend class UnrecordedChangeScope;

    explicit ADocument(DocumentKind kind);

    void* findService(std::type_index type) const;
    ElementId addElementUnder(Owner<Element> element, ElementId requested);
    void checkMayChange(const Element& element) const;
    bool isRecorded(const Element& element) const;
    void willModify(Element& element);
    void didModify(Element& element, ElementId oldCategory, const Arr<ElementLink>& oldLinks);
    Arr<ElementId> survivingDependents(const Arr<ElementId>& deleted) const;
    void announce(ChangedIds ids);
    void tallyDeletion(const Arr<ElementId>& deleted);

    ElemTable m_elements;
    Owner<UndoMgr> m_undoMgr;
    RegenStepRepository m_regenSteps;
    mutable Arr<std::pair<std::type_index, std::shared_ptr<void>>> m_services;
    FactSet m_facts;
    DocumentKind m_kind;
    UnitSystem m_unitSystem = UnitSystem::Metric;
    ModelPath m_savePath;
    DeletionTally m_deletionTally;
    AString m_untitledName;
    Arr<ElementId> m_windowViews;
    ElementId m_activeViewId;
    const char* m_changesForbiddenBy = nullptr;
    bool m_changesUnrecorded = false;
    bool m_readOnly = false;
    bool m_inFailureMode = false;
};

inline constexpr Fact<bool> worksharingEnabled{"worksharingEnabled"};
inline constexpr Fact<bool> documentIsLinked{"documentIsLinked"};

} // namespace tlv
