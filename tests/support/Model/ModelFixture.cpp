#include "ModelFixture.h"

#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Parameters/ParamTable.h"

#include <ostream>
#include <set>
#include <sstream>

namespace tlv {
namespace {

const ElementFactory<TestElement> testElementFactory;

/// What `modelSnapshot` holds, as the bytes of the fields: quicker to take, and only to be compared.
std::string fieldBytes(const ADocument& document)
{
    std::string bytes;
    for (ElementId id : document.elements().all()) {
        if (const Element& element = *document.getElement(id); !element.isTransient()) {
            const ElementState state = captureState(element);
            bytes.append(std::to_string(id.value())).append(1, ' ').append(element.getClassName()).append(1, ' ');
            // The length before the state marks where it ends, as its bytes may themselves hold
            // spaces or digits: a state of three bytes in element 12 gives 12, the class name, 3
            // and then the bytes.
            bytes.append(std::to_string(state.size())).append(1, ' ').append(state);
        }
    }
    return bytes;
}

} // namespace

const ParamDef TestElement::valueParam({.id = ElementId(-1999999),
                                        .name = ResourceId("Param_Mark"),
                                        .storage = StorageType::Double,
                                        .group = ParamGroup::Dimensions,
                                        .unit = UnitKind::Length,
                                        .minimum = 0});

Err TestElement::regenerate()
{
    ++m_regenerations;
    // With a leader of value 4 this one becomes 5; without a TestElement as leader it keeps its
    // value. The check below sees the new value, so a leader at 665 makes this one 666 and fails.
    if (const auto* leader = getDocument()->getElement<TestElement>(m_leader))
        setValue(leader->value() + 1);
    return m_value == unsolvable ? Err::Failure : Err::Success;
}

const ParamTable& TestElement::parameters() const
{
    static const ParamTable table(Element::parameters(),
                                  {bindParam(valueParam, &TestElement::value, &TestElement::setValue)});
    return table;
}

void TestElement::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("value", m_value);
    visit("leader", m_leader, Link::Follows);
    visit("parts", m_parts, Link::Owns);
    // Older formats have no label, and visiting it for them would put a field into a layout that
    // lacks it.
    if (visit.since(ModelFormat::v3))
        visit("label", m_label);
}

TestDocument::TestDocument(DocumentKind kind) : m_document(&TalvoApplication::get().createDocument(kind)) {}

TestDocument::~TestDocument()
{
    // Null if the test has closed the document itself.
    if (ADocument* document = get())
        TalvoApplication::get().closeDocument(*document);
}

TransactionStatus TestDocument::edit(const std::function<void()>& change, const char* name) const
{
    Transaction transaction(TransactionIdentity(), get(), name);
    change();
    return transaction.commit();
}

std::string modelSnapshot(const ADocument& document)
{
    std::string lines;
    for (ElementId id : document.elements().all()) {
        if (const Element& element = *document.getElement(id); !element.isTransient())
            lines += AString::format("%d %s %s\n", id, element.getClassName(), describeFields(element)).utf8();
    }
    return lines;
}

KeptModel::KeptModel(const ADocument& document) : m_state(fieldBytes(document)), m_snapshot(modelSnapshot(document)) {}

std::string KeptModel::changesIn(const ADocument& document) const
{
    // The cheap comparison comes first; the text is built again only when something differs.
    if (fieldBytes(document) == m_state)
        return {};
    const auto linesOf = [](const std::string& text) {
        std::set<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            lines.insert(line);
        return lines;
    };
    const std::set<std::string> was = linesOf(m_snapshot), is = linesOf(modelSnapshot(document));
    std::string changes;
    // A changed element shows up twice, its new line after "+ " and its old one after "- ",
    // because lines are compared whole.
    for (const std::string& line : is)
        changes += was.contains(line) ? "" : "+ " + line + '\n';
    for (const std::string& line : was)
        changes += is.contains(line) ? "" : "- " + line + '\n';
    // Fields that differ only where the lines cannot show it.
    return changes.empty() ? "the fields' bytes differ" : changes;
}

// The presenter captures `this` and reads `proceed` at each call, so a test can change the answer
// midway. Logs that overlap must end in reverse order, or the wrong presenter is put back.
FailureLog::FailureLog()
    : m_previous(setFailurePresenter([this](ADocument&, const Arr<FailureMessage>& failures, bool) {
          shown.insert(shown.end(), failures.begin(), failures.end());
          return proceed;
      }))
{
}

FailureLog::~FailureLog()
{
    setFailurePresenter(std::move(m_previous));
}

std::ostream& operator<<(std::ostream& stream, ElementId id)
{
    return stream << '#' << id.value();
}

} // namespace tlv
