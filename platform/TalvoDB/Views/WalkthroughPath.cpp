#include "WalkthroughPath.h"

#include "TalvoDB/Elements/FieldVisitor.h"
#include "TalvoDB/Elements/GeometryFields.h"

namespace tlv {

void WalkthroughPath::visitFields(FieldVisitor& visit)
{
    visit("keyPoints", keyPoints);
}

} // namespace tlv
