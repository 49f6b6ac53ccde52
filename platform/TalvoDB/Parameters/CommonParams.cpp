/*
 * Defines the shared text parameters of the Identity group. Constructing each ParamDef also
 * registers it, so getParamDef finds it by id from then on.
 */
#include "CommonParams.h"

namespace tlv::Param {
namespace {

ParamSpec identityText(std::int64_t id, ResourceId name)
{
    return {.id = ElementId(id), .name = name, .storage = StorageType::String, .group = ParamGroup::Identity};
}

// For names that must differ between elements, hence no editing of several at once.
ParamSpec uniqueText(std::int64_t id, ResourceId name)
{
    ParamSpec spec = identityText(id, name);
    spec.allowMultipleElems = false;
    return spec;
}

} // namespace

const ParamDef comments(identityText(-1010106, ResourceId("Param_Comments")));
const ParamDef description(identityText(-1010103, ResourceId("Param_Description")));
const ParamDef mark(identityText(-1900001, ResourceId("Param_Mark")));
const ParamDef typeName(uniqueText(-1900002, ResourceId("Param_TypeName")));
const ParamDef viewName(uniqueText(-1900003, ResourceId("Param_ViewName")));

} // namespace tlv::Param
