#pragma once

#include "TalvoDB/Parameters/ParamDef.h"

/// The built-in parameters that many classes share. A class's own are defined beside it.
namespace tlv::Param {

extern const ParamDef comments;
extern const ParamDef mark;
extern const ParamDef typeName;
extern const ParamDef description;
extern const ParamDef viewName;

} // namespace tlv::Param
