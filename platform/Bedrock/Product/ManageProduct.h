#pragma once

/// How the product is deployed, as the profile's section "Deployment" says.
namespace tlv::ManageProduct {

/// Whether it runs on someone else's machines, as a service.
bool isHostedEnvironment();

} // namespace tlv::ManageProduct
