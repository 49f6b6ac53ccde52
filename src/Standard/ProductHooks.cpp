/*
 * Fills the UI hooks that supply the product's name, caption and icon, with wording that depends
 * on whether the program runs in a hosted environment.
 */
#include "Bedrock/Hooks/BedrockHooks.h"
#include "Bedrock/Product/ManageProduct.h"
#include "HookSet.h"
#include "ShellMFC/Application/ManageBranding.h"

namespace tlv {
namespace {

constexpr int longestProductName = 32;

void getProductAppName(AString& name)
{
    // Outside a hosted environment the caller's name is left as it was.
    if (ManageProduct::isHostedEnvironment())
        name = ManageBranding::getReleaseCaptionNameNoQuillbar();
}

void getProductIcon(AString& iconName, int* iconId)
{
    iconName = AString(ManageBranding::getIconResource().name());
    *iconId = ManageBranding::getIconResource().coreId().value();
}

void getProductName(AString& appendTo)
{
    const AString prefix = ManageProduct::isHostedEnvironment() ? "Hosted " : "";
    // The limit covers prefix and caption together: "Hosted " takes 7 of the 32 characters. Text
    // already in appendTo is not counted.
    appendTo += (prefix + ManageBranding::getReleaseCaptionNameNoQuillbar()).left(longestProductName);
}

void fillProductHooks(HookSet& hooks)
{
    hooks.fill(UIHook::getProductAppName, getProductAppName);
    hooks.fill(UIHook::getProductIcon, getProductIcon);
    hooks.fill(UIHook::getProductName, getProductName);
}

const HookSet productHooks{fillProductHooks};

} // namespace
} // namespace tlv
