#pragma once

#include "Bedrock/Core/ElementId.h"
#include "Bedrock/Core/GUIDvalue.h"
#include "Bedrock/Text/AString.h"
#include "TalvoDB/GxpTalvoCore/ExchangeFormats.h"
#include "TalvoDB/GxpTalvoCore/ExchangeUrl.h"
#include "TalvoDB/GxpTalvoCore/GbXml.h"
#include "TalvoDB/GxpTalvoCore/IfcImportRules.h"

#include <optional>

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
    /// Reads the file with the reader of the options' type.
    virtual gxp::ExchangeResult<gxp::ExchangeModel> readFile(const AString& path) const
    {
        return gxp::formatOf(fileType()).read(path.utf8());
    }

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
    static constexpr GxpCADSystemFileType importedType = GxpCADSystemFileType::GxpXML;
    GxpCADSystemFileType fileType() const override { return importedType; }
};

class GxpXImportOptions : public GxpImportOptionsWithLogging {
public:
    static constexpr GxpCADSystemFileType importedType = GxpCADSystemFileType::GxpX;
    GxpCADSystemFileType fileType() const override { return importedType; }
};

class NZJJSONImportOptions : public GxpImportOptionsWithLogging {
public:
    static constexpr GxpCADSystemFileType importedType = GxpCADSystemFileType::NZJJSON;
    GxpCADSystemFileType fileType() const override { return importedType; }
};

/// An import of an NZJ JSON payload from an exchange URL.
class NZJImportOptions : public GxpImportOptionsWithLogging {
public:
    static constexpr GxpCADSystemFileType importedType = GxpCADSystemFileType::NZJJSON;
    GxpCADSystemFileType fileType() const override { return importedType; }
    gxp::ExchangeResult<gxp::ExchangeModel> readFile(const AString& path) const override
    {
        return m_pathIsUrl ? gxp::readNzjFromUrl(path.utf8()) : GxpImportOptionsWithLogging::readFile(path);
    }

    /// The path that an import is given is an exchange URL.
    bool m_pathIsUrl = false;
};

/// An IFC import, with the rules that give each class of object its category.
class GxpIFCImportOptions : public GxpImportOptionsWithLogging {
public:
    explicit GxpIFCImportOptions(GxpIFCImportRules::CategoryRuleProvider rules) : m_rules(std::move(rules)) {}

    static constexpr GxpCADSystemFileType importedType = GxpCADSystemFileType::IFC;
    GxpCADSystemFileType fileType() const override { return importedType; }
    gxp::ExchangeResult<gxp::ExchangeModel> readFile(const AString& path) const override
    {
        return gxp::readIfc(path.utf8(), m_rules);
    }

private:
    GxpIFCImportRules::CategoryRuleProvider m_rules;
};

/// The kinds of building that a gbXML file names.
enum class gbXMLBuildingType : std::int32_t {
    Office = 0,
    SingleFamily = 1,
    SchoolOrUniversity = 2,
    Retail = 3,
    Warehouse = 4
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

/// A gbXML export: the view's surfaces with what the project says of its place and its building.
class GxpGBXMLExportOptions : public GxpBaseExportOptions {
public:
    void setZipcodeOrPostalCode(const AString& code) { m_project.zipcodeOrPostalCode = code.utf8(); }
    void setStationId(const AString& station) { m_project.stationId = station.utf8(); }
    void setLocationName(const AString& name) { m_project.locationName = name.utf8(); }
    void setBuildingName(const AString& name) { m_project.buildingName = name.utf8(); }
    void setURI(const AString& uri) { m_project.uri = uri.utf8(); }
    void setGUID(const AString& guid) { m_project.guid = guid.utf8(); }
    void setBuildingType(gbXMLBuildingType type);

    const gxp::GbXmlProject& project() const { return m_project; }

    /// Degrees, and metres above the sea.
    double m_latitude = 0;
    double m_longitude = 0;
    double m_elevation = 0;
    /// Square metres; none when the project cannot say.
    std::optional<double> m_buildingArea;

private:
    gxp::GbXmlProject m_project;
};

inline void GxpGBXMLExportOptions::setBuildingType(gbXMLBuildingType type)
{
    static constexpr const char* names[] = {"Office", "SingleFamily", "SchoolOrUniversity", "Retail", "Warehouse"};
    const auto index = static_cast<std::size_t>(type);
    m_project.buildingType = index < std::size(names) ? names[index] : "";
}

class NZJBaseExportOptions : public GxpBaseExportOptions {
public:
    /// Variant 1 writes each element's parameters as well.
    bool m_variant = false;
};

class NZJJSONExportOptions : public NZJBaseExportOptions {};

/// A publication to an exchange URL, with its log.
class NZJExportOptions : public NZJBaseExportOptions {
public:
    const AString& getLogOutputPath() const { return m_logOutputPath; }
    /// Empty: no log.
    void setLogOutputPath(const AString& path) { m_logOutputPath = path; }
    gxp::NZJLogVerbosity getLogVerbosity() const { return m_logVerbosity; }
    void setLogVerbosity(gxp::NZJLogVerbosity verbosity) { m_logVerbosity = verbosity; }

private:
    AString m_logOutputPath;
    gxp::NZJLogVerbosity m_logVerbosity = gxp::NZJLogVerbosity::Outcome;
};

} // namespace tlv
