#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/Err.h"
#include "Bedrock/Resources/ResourceId.h"

namespace tlv {

class ADocument;
class Element;

/// A picture of a type, by the name of the picture among the program's images.
struct PreviewImage {
    ResourceId bitmap;
};

/// Supplies the preview pictures of some kind of types.
class CustomPreviewImageProvider {
public:
    virtual ~CustomPreviewImageProvider() = default;

    /// `Err::NotApplicable` (no image) for an element that it does not picture or a size that it has none for.
    virtual Err getPreviewImage(const Element& element, const ADocument& document, int size,
                                PreviewImage* image) const = 0;

protected:
    static Err provideBitmapResource(const ResourceId& bitmap, PreviewImage* image);
};

/// The providers, asked in the order in which they were added.
class CustomPreviewImageProviders {
public:
    void addDefinition(const CustomPreviewImageProvider* provider);
    void removeDefinition(const CustomPreviewImageProvider* provider);

    /// The first picture that a provider has for the element.
    Err getPreviewImage(const Element& element, int size, PreviewImage* image) const;

private:
    Arr<const CustomPreviewImageProvider*> m_providers;
};

CustomPreviewImageProviders& getCustomPreviewImageProviders();

} // namespace tlv
