#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Elements/Fact.h"

#include <functional>

namespace tlv {

class ADocument;
class FieldVisitor;

/// Information that the program keeps with a document beside its elements, one object of each type.
class AppInfo {
public:
    virtual ~AppInfo() = default;

    virtual int getAppInfoType() const = 0;
    virtual const char* getClassName() const = 0;
    /// Its fields, by name; a loading visit changes them.
    virtual void visitFields(FieldVisitor& visit) = 0;
    /// What it takes in memory, in bytes, about.
    virtual std::size_t memoryUse() const = 0;
};

/// Of a document: elevations are clipped to their crop automatically. This model makes no elevations, so nothing
/// reads it but the preview settings.
inline constexpr Fact<bool> autoClipElevations{"autoClipElevations"};

/// How a document's views are previewed: `AppInfoManager::getAppInfo(PreviewSettings::appInfoType)`.
class PreviewSettings final : public AppInfo {
public:
    static constexpr int appInfoType = 9;

    explicit PreviewSettings(ADocument& document) : m_document(document) {}

    int getAppInfoType() const override { return appInfoType; }
    const char* getClassName() const override { return "PreviewSettings"; }
    void visitFields(FieldVisitor& visit) override;
    std::size_t memoryUse() const override { return sizeof(*this); }

    bool getAutoClipElevations() const;
    void setAutoClipElevations(bool clip);

private:
    ADocument& m_document;
};

/// The application information of a document, by type: `document.service<AppInfoManager>()`.
class AppInfoManager {
public:
    explicit AppInfoManager(ADocument& document);

    /// Null when the document has none of that type.
    AppInfo* getAppInfo(int type) const;
    /// In the order of their types.
    void visitAll(const std::function<void(AppInfo&)>& visit) const;

private:
    Map<int, Owner<AppInfo>> m_infos;
};

} // namespace tlv
