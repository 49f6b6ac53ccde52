/*
 * Serves one element's parameters through IParameters. The element is looked up afresh by id in
 * every call that needs it, so no stale pointer is kept; once it is gone, queries answer false,
 * null or an error. Writes go to the element first and are announced by an event only when they
 * succeed.
 */
#include "ElementParameters.h"

#include "ParamTable.h"
#include "ParamText.h"
#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {
namespace {

constexpr FailureDefinitionId parameterValueRefused{"Param_ValueRefused"};

} // namespace

Element* ElementParameters::element() const
{
    ADocument* document = m_document.get();
    return document ? document->getElement(m_element) : nullptr;
}

ParameterSourceKey ElementParameters::getSourceKey() const
{
    return {ElementParameterSourceType::PSType_Element, m_element.value()};
}

Err ElementParameters::listParameters(Arr<ElementId>* parameters) const
{
    const Element* source = element();
    if (!source)
        return Err::Failure;
    for (const ParamBinding& binding : source->parameters())
        parameters->push_back(binding.definition->getId());
    return Err::Success;
}

bool ElementParameters::hasParameter(ElementId parameter) const
{
    const Element* source = element();
    return source && source->parameters().find(parameter);
}

// The address of the parameter table itself serves as the key, so elements that return the same
// table are recognised as sharing one list.
const void* ElementParameters::sharedListKey() const
{
    const Element* source = element();
    return source ? &source->parameters() : nullptr;
}

ParameterValue ElementParameters::getParameterValue(ElementId parameter) const
{
    const Element* source = element();
    ParamStorage value = source ? source->getParam(parameter) : ParamStorage();
    // Empty storage stands both for a missing element and for a parameter that gave no value;
    // either becomes UnknownParameter.
    return value.isEmpty() ? ParameterValue(Err::UnknownParameter) : ParameterValue(std::move(value));
}

Err ElementParameters::setParameterValue(ElementId parameter, const ParameterValue& value)
{
    Element* source = element();
    const Err result = source ? source->setParam(parameter, value.storage()) : Err::Failure;
    // Raised after the change, so listeners that read the parameter get the new value; a refused
    // value raises nothing.
    if (succeeded(result))
        ParameterChangedEvent(m_document.get(), getSourceKey(), parameter).raise();
    return result;
}

bool ElementParameters::isParameterModifiable(ElementId parameter) const
{
    const Element* source = element();
    return source && source->isParamModifiable(parameter);
}

bool ElementParameters::isValidParameterValue(ElementId parameter, const ParameterValue& value,
                                              Owner<FailureMessage>* failure) const
{
    const Element* source = element();
    if (source && source->isValidParam(parameter, value.storage()))
        return true;
    // A reason is written only when the caller wants one and both element and definition exist, so
    // false may come back with failure untouched. A found source also means that the document is
    // there to be dereferenced below.
    if (const ParamDef* definition = getParamDef(parameter); failure && source && definition) {
        *failure = std::make_unique<FailureMessage>(parameterValueRefused);
        (*failure)->setFailingElement(m_element);
        (*failure)->setMessageString(ParamText(*definition, *m_document.get()).whyRefused(value.storage()));
    }
    return false;
}

} // namespace tlv
