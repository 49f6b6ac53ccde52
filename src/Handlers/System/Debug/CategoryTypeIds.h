#pragma once

#include <string>
#include <vector>

namespace tlv {

class ADumpContext;

/// The text of a class of type-id constants, one for each built-in category of the list this program was built with.
void writeCategoryTypeIdConstants(ADumpContext& output);

/// The type ids of the categories that a free shape may take, in the order of the built-in table.
std::vector<std::string> collectFreeShapeCategoryTypeIds();

} // namespace tlv
