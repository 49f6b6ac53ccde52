#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoDB/Transactions/UndoMgr.h"

#include <string>

namespace tlv {

/// An element without graphics. One that has a leader regenerates to the leader's value plus one.
class TestElement : public Element {
    TLV_RUNTIME_CLASS(TestElement, Element);

public:
    static const ParamDef valueParam;

    /// Regeneration fails for an element of this value.
    static constexpr double unsolvable = 666;

    explicit TestElement(double value = 0) : m_value(value) {}

    double value() const { return m_value; }
    void setValue(double value) { modify(m_value, value); }

    ElementId leader() const { return m_leader; }
    void setLeader(ElementId id) { modify(m_leader, id); }

    /// Elements that are deleted with this one.
    const Arr<ElementId>& parts() const { return m_parts; }
    void setParts(const Arr<ElementId>& ids) { modify(m_parts, ids); }

    /// A field of the third version of the fields, which files and centrals of the second lack.
    const AString& label() const { return m_label; }
    void setLabel(const AString& label) { modify(m_label, label); }

    int regenerations() const { return m_regenerations; }

    Err regenerate() override;
    const ParamTable& parameters() const override;
    void visitFields(FieldVisitor& visit) override;

private:
    double m_value;
    ElementId m_leader;
    Arr<ElementId> m_parts;
    AString m_label;
    int m_regenerations = 0;
};

/// An open document, closed at the end unless the test has done so.
class TestDocument : NonCopyable {
public:
    explicit TestDocument(DocumentKind kind = DocumentKind::Project);
    explicit TestDocument(ADocument* adopted) : m_document(adopted) {}
    ~TestDocument();

    ADocument* get() const { return m_document.get(); }
    ADocument* operator->() const { return get(); }
    ADocument& operator*() const { return *get(); }

    /// Runs `change` in a transaction and commits it.
    TransactionStatus edit(const std::function<void()>& change, const char* name = "Edit") const;

    /// Adds an element in a transaction of its own.
    template <class Class = TestElement, class... Arguments>
    Class& add(Arguments&&... arguments) const
    {
        Class* element = nullptr;
        edit([&] { element = &get()->add<Class>(std::forward<Arguments>(arguments)...); }, "Add");
        return *element;
    }

private:
    ProjectRef m_document;
};

/// Every field of every element that is not transient, an element a line: equal exactly for equal models.
std::string modelSnapshot(const ADocument& document);

/// A model as it was, to tell whether it still is: as exact as `modelSnapshot`, and quick enough to ask at every round
/// of a long run of damaged input.
class KeptModel {
public:
    explicit KeptModel(const ADocument& document);

    /// Empty while the document is as it was. Otherwise the lines of `modelSnapshot` that it has gained, each after
    /// "+ ", and those that it has lost, after "- ".
    std::string changesIn(const ADocument& document) const;

private:
    std::string m_state;
    std::string m_snapshot;
};

/// Takes the place of the user for the failures that are shown while it lives.
class FailureLog : NonCopyable {
public:
    FailureLog();
    ~FailureLog();

    Arr<FailureMessage> shown;
    bool proceed = true;

private:
    FailurePresenter m_previous;
};

std::ostream& operator<<(std::ostream& stream, ElementId id);

} // namespace tlv
