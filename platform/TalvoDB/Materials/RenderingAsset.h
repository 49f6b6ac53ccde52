#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class FieldVisitor;

/// How a material looks in a rendering, by the name of an appearance that the program ships and its type.
class RenderingAsset {
public:
    /// The types of appearance.
    enum class Type { None = 0, Generic = 1, Masonry = 2, Wood = 3, Appearance = 4 };

    RenderingAsset() = default;
    RenderingAsset(AString name, Type type) : m_name(std::move(name)), m_type(type) {}

    const AString& getName() const { return m_name; }
    Type getType() const { return m_type; }
    bool isEmpty() const { return m_name.empty(); }
    RenderingAsset clone() const { return *this; }

    bool operator==(const RenderingAsset&) const = default;
    void visitFields(FieldVisitor& visit);

private:
    AString m_name;
    Type m_type = Type::None;
};

/// The appearances that the program knows, with their descriptions, from resources/materials/rendering-assets.json.
class RenderingAssetManager {
public:
    /// Empty for an asset that the list does not hold.
    AString getDescription(const RenderingAsset& asset) const;
    bool isKnown(const AString& name) const;

private:
    friend class RenderManager;
    RenderingAssetManager();

    Map<AString, AString, LessNoCase> m_descriptions;
};

class RenderManager {
public:
    /// Null when the list cannot be read.
    static const RenderingAssetManager* getRenderingAssetManager();
};

} // namespace tlv
