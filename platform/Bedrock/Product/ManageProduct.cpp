/*
 * Looks up product addresses, the hosted flag and the discipline switches in the user's options.
 * Nothing is cached here, so a change of profile shows at the next call.
 */
#include "ManageProduct.h"

#include "Bedrock/Options/Options.h"

namespace tlv {

namespace {

constexpr const char* addressesSection = "Addresses";

AString productAddress(const char* key)
{
    // An address that is not set comes back empty. Trimming makes a value of spaces alone look the
    // same to callers.
    return getOptions()->getProfileString(addressesSection, key, AString()).trimmed();
}

} // namespace

AString ManageProduct::getProductURL()
{
    return productAddress("Product");
}

AString ManageProduct::getProductCommunityURL()
{
    return productAddress("Community");
}

AString ManageProduct::getProductSupportURL()
{
    return productAddress("Support");
}

AString ManageProduct::getProductThirdPartyLearningContentURL()
{
    return productAddress("LearningContent");
}

AString ManageProduct::getQuillbarSolutionsURL()
{
    return productAddress("Solutions");
}

AString ManageProduct::getProductExtensionsURL()
{
    return productAddress("Extensions");
}

bool ManageProduct::isHostedEnvironment()
{
    return getOptions()->getProfileInt("Deployment", "Hosted", 0) != 0;
}

} // namespace tlv

namespace tlv {
namespace {

bool disciplineEnabled(const char* discipline)
{
    // The fallback of 1 keeps a discipline on until the profile stores 0; a text such as "no" is
    // no number and leaves it on.
    return getOptions()->getProfileInt("Disciplines", discipline, 1) != 0;
}

} // namespace

bool ManageProductDisciplines::architectureEnabled()
{
    return disciplineEnabled("Architecture");
}

bool ManageProductDisciplines::structuralEnabled()
{
    return disciplineEnabled("Structural");
}

bool ManageProductDisciplines::systemsEnabled()
{
    return disciplineEnabled("Systems");
}

} // namespace tlv
