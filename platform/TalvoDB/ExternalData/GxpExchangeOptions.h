#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"

namespace tlv {

/// How an import turns the objects of a file into elements.
enum class GxpTalvoConsumerResultCreationMode : std::int32_t {
    OneShapeForFile = 0,   ///< all objects in one free shape
    OneShapePerObject = 3, ///< a free shape for each object, in its own category
};

/// What every import and update is told.
class GxpImportOptions {
public:
    virtual ~GxpImportOptions() = default;

    virtual GxpCADSystemFileType fileType() const = 0;

    GxpTalvoConsumerResultCreationMode getCreationMode() const { return m_creationMode; }
    void setCreationMode(GxpTalvoConsumerResultCreationMode mode) { m_creationMode = mode; }

    /// The import that an update replaces.
    const GUIDvalue& getExternalDataGUID() const { return m_externalDataGUID; }
    void setExternalDataGUID(const GUIDvalue& guid) { m_externalDataGUID = guid; }

private:
    GxpTalvoConsumerResultCreationMode m_creationMode = GxpTalvoConsumerResultCreationMode::OneShapePerObject;
    GUIDvalue m_externalDataGUID;
};

class GxpImportOptionsWithLogging : public GxpImportOptions {
public:
    const AString& getLogOutputDirectory() const { return m_logOutputDirectory; }
    void setLogOutputDirectory(const AString& folder) { m_logOutputDirectory = folder; }

private:
    AString m_logOutputDirectory;
};

class GxpXMLImportOptions : public GxpImportOptionsWithLogging {
public:
    GxpCADSystemFileType fileType() const override { return GxpCADSystemFileType::GxpXML; }
};

class GxpXImportOptions : public GxpImportOptionsWithLogging {
public:
    GxpCADSystemFileType fileType() const override { return GxpCADSystemFileType::GxpX; }
};

class NZJJSONImportOptions : public GxpImportOptionsWithLogging {
public:
    GxpCADSystemFileType fileType() const override { return GxpCADSystemFileType::NZJJSON; }
};

/// What every export is told.
class GxpBaseExportOptions {
public:
    virtual ~GxpBaseExportOptions() = default;

    ElementId getViewId() const { return m_viewId; }
    void setViewId(ElementId id) { m_viewId = id; }

private:
    ElementId m_viewId;
};

class GxpXMLExportOptions : public GxpBaseExportOptions {
public:
    bool getExportParameters() const { return m_exportParameters; }
    void setExportParameters(bool exportParameters) { m_exportParameters = exportParameters; }

private:
    bool m_exportParameters = false;
};

class GxpXExportOptions : public GxpXMLExportOptions {};

class NZJBaseExportOptions : public GxpBaseExportOptions {
public:
    /// Variant 1 writes each element's parameters as well.
    bool m_variant = false;
};

class NZJJSONExportOptions : public NZJBaseExportOptions {};

} // namespace tlv
