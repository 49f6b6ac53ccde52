#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/ElementId.h"
#include "TalvoDB/Resources/ExternalResourceReference.h"

namespace tlv {

class ADocument;
class ARuntimeClass;
class Element;

/// Implemented by the element classes that refer to external resources. Each such class registers itself once,
/// so that the document's class index finds their elements without a walk over the model.
class ExternalResourceHolder {
public:
    virtual ~ExternalResourceHolder() = default;

    virtual bool refersToExternalResourceReferences() const { return !getExternalResourceReferences().empty(); }
    /// By resource type.
    virtual ExternalResourceReferenceMap getExternalResourceReferences() const = 0;

    /// For a static object beside the class: `const ExternalResourceHolder::Registration linkRegistration{...}`.
    struct Registration {
        explicit Registration(const ARuntimeClass* elementClass);
    };

    /// Null for an element whose class is not a registered holder.
    static const ExternalResourceHolder* of(const Element* element);
};

namespace ExternalResourceUtils {

/// The elements of the document that refer to external resources, in id order.
Set<ElementId> getAllExternalResourceReferences(const ADocument& document);

} // namespace ExternalResourceUtils
} // namespace tlv
