#include "FreeShape.h"

#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<FreeShape> freeShapeFactory;

} // namespace
} // namespace tlv
