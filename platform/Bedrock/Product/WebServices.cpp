#include "WebServices.h"

#include "Bedrock/Objects/Singleton.h"
#include "Bedrock/Options/Options.h"

namespace tlv {

ManageSSO& manageSSO()
{
    return singleton<ManageSSO>();
}

QbWebServicesBase::Environment QbWebServicesBase::environment()
{
    return static_cast<Environment>(getOptions()->getProfileInt("Deployment", "WebServicesEnvironment", 0));
}

} // namespace tlv
