#pragma once

#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Core/NonCopyable.h"
#include "ShapeKit/XYZ.h"
#include "TalvoDB/Elements/Fact.h"

namespace tlv {

class ADocument;
class DBView;
class Element;

/// Of an element type: the id of the server that draws its instances, and what that server keeps with the type.
inline constexpr Fact<AString> externalDataServer{"externalDataServer"};
inline constexpr Fact<AString> externalDataPayload{"externalDataPayload"};

/// What a server keeps with an element.
struct ExternalDataType {
    GUIDvalue serverId;
    AString payload;

    const GUIDvalue& getServerId() const { return serverId; }
};

/// A rectangle of whole pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// An add-in that draws some elements itself, and so must also be asked what of them is picked.
/// It is registered for as long as it lives. Hits are the indices of sub-elements.
class IExternalDataTypeServer : NonCopyable {
public:
    explicit IExternalDataTypeServer(const GUIDvalue& serverId);
    virtual ~IExternalDataTypeServer();

    const GUIDvalue& getServerId() const { return m_serverId; }

    /// For a mirrored element, the point at which the server should look instead.
    virtual std::optional<XYZ> adjustLocalPointForMirroring(const ADocument&, const DBView&, ElementId, const XYZ&)
    {
        return std::nullopt;
    }
    virtual Arr<int> pickPoint(const ADocument& document, const DBView& view, const ExternalDataType& data,
                               ElementId element, int x, int y, double tolerance) = 0;
    virtual Arr<int> pickBox(const ADocument& document, const DBView& view, const ExternalDataType& data,
                             ElementId element, const PixelRect& box) = 0;

    /// These two answer whether the view needs a refresh.
    virtual bool preselected(bool on, const ADocument& document, const DBView* view, const ExternalDataType& data,
                             ElementId element, int index) = 0;
    virtual bool selected(bool on, const ADocument& document, const ExternalDataType& data, ElementId element,
                          const Arr<int>& indices) = 0;

private:
    GUIDvalue m_serverId;
};

class ExternalDataTypeManager {
public:
    /// In the order of registration.
    static const Arr<IExternalDataTypeServer*>& getExternalDataTypeServers();
    static IExternalDataTypeServer* getExternalDataTypeServer(const GUIDvalue& serverId);

    /// The data that the element's type carries, if any.
    static std::optional<ExternalDataType> getExternalDataType(const Element& element);
    static Map<ElementId, ExternalDataType> getExternalDataTypeInstances(const ADocument& document,
                                                                         const GUIDvalue& serverId);
};

} // namespace tlv
