#pragma once

#include "Bedrock/Text/AString.h"

/// How the product is deployed, as the profile's section "Deployment" says, and its web pages, as keys of the section
/// "Addresses", each empty until it is set.
namespace tlv::ManageProduct {

/// Whether it runs on someone else's machines, as a service.
bool isHostedEnvironment();

AString getProductURL();
AString getProductCommunityURL();
AString getProductSupportURL();
AString getProductThirdPartyLearningContentURL();
AString getQuillbarSolutionsURL();
AString getProductExtensionsURL();

} // namespace tlv::ManageProduct

/// The disciplines that this installation offers, as the profile's section "Disciplines" says; all by default.
namespace tlv::ManageProductDisciplines {

bool architectureEnabled();
bool structuralEnabled();
bool systemsEnabled();

} // namespace tlv::ManageProductDisciplines
