/*
 * Adapts one element to IParameters, holding a document reference and an element id in place of an
 * element pointer, which lets the object outlive both.
 */
#pragma once

#include "TalvoDB/Document/ProjectRef.h"
#include "TalvoDB/Parameters/IParameters.h"

namespace tlv {

namespace ElementParameterSourceType {
// Paired with the element's id in the source key, it keeps an element apart from a source of
// another type that has the same number.
inline constexpr ParameterSourceType PSType_Element{"5B0E7C52-61D4-4F0B-9A37-2C8E41D6F913"};
}

/// The parameters of one element. It may outlive the element and the document, and then has none.
class ElementParameters final : public IParameters {
public:
    ElementParameters(ADocument* document, ElementId element) : m_document(document), m_element(element) {}

    ParameterSourceKey getSourceKey() const override;
    Err listParameters(Arr<ElementId>* parameters) const override;
    bool hasParameter(ElementId parameter) const override;
    const void* sharedListKey() const override;
    ParameterValue getParameterValue(ElementId parameter) const override;
    Err setParameterValue(ElementId parameter, const ParameterValue& value) override;
    bool isParameterModifiable(ElementId parameter) const override;
    bool isValidParameterValue(ElementId parameter, const ParameterValue& value,
                               Owner<FailureMessage>* failure) const override;

private:
    // Null once the document or the element is gone; callers must test it each time and not store
    // the result.
    Element* element() const;

    ProjectRef m_document;
    ElementId m_element;
};

} // namespace tlv
