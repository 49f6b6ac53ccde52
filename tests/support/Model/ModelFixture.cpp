#include "ModelFixture.h"

#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/ElementState.h"
#include "TalvoDB/Parameters/ParamTable.h"

#include <ostream>

namespace tlv {
namespace {

const ElementFactory<TestElement> testElementFactory;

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
    if (visit.since(ModelFormat::v3))
        visit("label", m_label);
}

TestDocument::TestDocument(DocumentKind kind) : m_document(&TalvoApplication::get().createDocument(kind)) {}

TestDocument::~TestDocument()
{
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
