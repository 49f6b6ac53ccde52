#pragma once

#include "Bedrock/Core/Expected.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Units/AUnits.h"

namespace tlv {

/// The values of one parameter as the user of a document reads and types them.
class ParamText {
public:
    struct Choice {
        AString text;
        ParamStorage value;
    };

    ParamText(const ParamDef& definition, const ADocument& document, const FormatOptions& format = {})
        : m_definition(definition), m_document(document), m_units(AUnits(document).with(format))
    {
    }

    AString format(const ParamStorage& value) const;
    /// Takes the text of a choice or, where the parameter allows it, a typed value. The error is for the user.
    Expected<ParamStorage, AString> parse(const AString& text) const;
    Arr<Choice> choices() const;
    /// Tells the user why an element does not take a value.
    AString whyRefused(const ParamStorage& value) const;

private:
    AString formatNumber(double number) const;
    Expected<ParamStorage, AString> parseTyped(const AString& text) const;
    AString nameOf(ElementId element) const;

    const ParamDef& m_definition;
    const ADocument& m_document;
    AUnits m_units;
};

} // namespace tlv
