/*
 * Answers membership by listing all parameters and searching them; a failed listing means no.
 */
#include "IParameters.h"

namespace tlv {

bool IParameters::hasParameter(ElementId parameter) const
{
    Arr<ElementId> parameters;
    return succeeded(listParameters(&parameters)) && contains(parameters, parameter);
}

} // namespace tlv
