#include "ManageProduct.h"

#include "Bedrock/Options/Options.h"

namespace tlv {

bool ManageProduct::isHostedEnvironment()
{
    return getOptions()->getProfileInt("Deployment", "Hosted", 0) != 0;
}

} // namespace tlv
