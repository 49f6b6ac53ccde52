/*
 * Loads the shipped list of appearance names and descriptions once and answers lookups from it. A
 * list that is missing or malformed leaves the map empty, so that no name is known and
 * descriptions are empty.
 */
#include "RenderingAsset.h"

#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "TalvoDB/Elements/FieldVisitor.h"

#include <nlohmann/json.hpp>

namespace tlv {
namespace {

constexpr const char* assetListPath = "materials/rendering-assets.json";

} // namespace

void RenderingAsset::visitFields(FieldVisitor& visit)
{
    visit("name", m_name);
    visit("type", m_type, Type::Appearance);
}

RenderingAssetManager::RenderingAssetManager()
{
    const std::optional<std::string> text = FileUtil::readFile(AutoName::resourceDirectory() / assetListPath);
    if (!text)
        return;
    // The last argument turns parse exceptions off; malformed text then gives a discarded value,
    // which is no object and is caught by the next test.
    const nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
    if (!list.is_object())
        return;
    for (const auto& [name, description] : list.items()) {
        if (description.is_string())
            m_descriptions[AString(name)] = AString(description.get<std::string>());
    }
}

// Looks up by name alone, ignoring case; the asset's type plays no part.
AString RenderingAssetManager::getDescription(const RenderingAsset& asset) const
{
    const auto found = m_descriptions.find(asset.getName());
    return found == m_descriptions.end() ? AString() : found->second;
}

bool RenderingAssetManager::isKnown(const AString& name) const
{
    return m_descriptions.contains(name);
}

const RenderingAssetManager* RenderManager::getRenderingAssetManager()
{
    // Built on the first call and kept until the program ends, so later changes to the file are
    // not seen.
    static const RenderingAssetManager manager;
    return &manager;
}

} // namespace tlv
