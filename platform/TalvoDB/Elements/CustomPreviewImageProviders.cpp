/*
 * Finds a preview picture by asking the registered providers in turn until one succeeds. The list
 * is shared by the whole program and holds plain pointers that it does not own, so a provider must
 * be removed before it is destroyed.
 */
#include "CustomPreviewImageProviders.h"

#include "TalvoDB/Elements/Element.h"

#include <algorithm>

namespace tlv {

Err CustomPreviewImageProvider::provideBitmapResource(const ResourceId& bitmap, PreviewImage* image)
{
    // Failing here lets the search go on to the next provider.
    if (!bitmap.isValid() || !image)
        return Err::NotApplicable;
    image->bitmap = bitmap;
    return Err::Success;
}

void CustomPreviewImageProviders::addDefinition(const CustomPreviewImageProvider* provider)
{
    // A provider is listed once at most, so adding it twice does not change its place.
    if (provider && std::ranges::find(m_providers, provider) == m_providers.end())
        m_providers.push_back(provider);
}

void CustomPreviewImageProviders::removeDefinition(const CustomPreviewImageProvider* provider)
{
    std::erase(m_providers, provider);
}

Err CustomPreviewImageProviders::getPreviewImage(const Element& element, int size, PreviewImage* image) const
{
    if (!element.getDocument())
        return Err::NotApplicable;
    for (const CustomPreviewImageProvider* provider : m_providers) {
        if (succeeded(provider->getPreviewImage(element, *element.getDocument(), size, image)))
            return Err::Success;
    }
    return Err::NotApplicable;
}

CustomPreviewImageProviders& getCustomPreviewImageProviders()
{
    static CustomPreviewImageProviders providers;
    return providers;
}

} // namespace tlv
