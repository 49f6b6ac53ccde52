#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Text/AString.h"

#include <functional>
#include <iosfwd>

namespace tlv {

class ADocument;
class FieldVisitor;

/// One warning about the model: what is wrong, by the name of its text, and the elements that it concerns.
struct ModelWarning {
    AString textId;
    Arr<ElementId> elements;

    AString getDescriptionText() const;
    bool concerns(ElementId id) const;
    bool operator==(const ModelWarning&) const = default;
    void visitFields(FieldVisitor& visit);
};

/// For test failures: the text's name and the ids.
std::ostream& operator<<(std::ostream& out, const ModelWarning& warning);

/// Shows warnings to the user and lets them show or delete the elements, inside the caller's transaction. Answers how
/// many it showed.
using WarningsPresenter = std::function<int(ADocument& document, const Arr<ModelWarning>& warnings)>;
/// Answers the presenter that was installed before.
WarningsPresenter setWarningsPresenter(WarningsPresenter presenter);

/// Whether any of the document's lists warns about the element.
bool hasModelWarnings(const ADocument& document, ElementId element);
/// Whether any of the document's lists warns about one of `elements`; it looks each list up once, and passes over
/// the lists that are empty.
bool hasModelWarnings(const ADocument& document, const Arr<ElementId>& elements);

/// What the three lists of warnings share: the warnings, and the count of them by element, so that asking whether an
/// element has any costs nothing.
class WarningList {
public:
    virtual ~WarningList() = default;

    bool isEmpty() const { return m_warnings.empty(); }
    const Arr<ModelWarning>& getWarnings() const { return m_warnings; }
    bool hasWarningsFor(ElementId id) const { return m_countByElement.contains(id); }
    /// Those that concern one of `ids`, or all when there are none.
    Arr<ModelWarning> getWarningsFor(const Set<ElementId>* ids) const;

    /// Finds the warnings of `ids` (all, without ids) and, unless `askOnly`, shows them. Answers their count, and
    /// hands them out when asked to.
    int showWarnings(ADocument& document, const Set<ElementId>* ids, bool askOnly, bool unused,
                     Arr<ModelWarning>* found = nullptr) const;

protected:
    void addWarning(ModelWarning warning);
    /// Removes the warnings that `drop` chooses.
    void removeWarnings(const std::function<bool(const ModelWarning&)>& drop);
    /// Removes every warning that concerns one of `ids`.
    void forgetElements(const Arr<ElementId>& ids);
    void replaceAll(Arr<ModelWarning> warnings);

private:
    void count(const ModelWarning& warning, int by);

    Arr<ModelWarning> m_warnings;
    HashMap<ElementId, int> m_countByElement;
};

} // namespace tlv
