#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

namespace tlv {

/// Settings by section and key, kept in an INI file. Each change is written at once and on top of what the file
/// holds by then, so that two running programs keep each other's settings.
class Profile {
public:
    /// With an empty path the settings live in memory only.
    explicit Profile(FilePath path = {});

    const FilePath& path() const { return m_path; }

    std::optional<AString> read(const AString& section, const AString& key) const;

    /// False when the file could not be written; the value then holds for this run.
    bool write(const AString& section, const AString& key, const AString& value);

private:
    using Section = Map<AString, AString, LessNoCase>;
    using Sections = Map<AString, Section, LessNoCase>;

    static Sections parse(const AString& text);
    static AString print(const Sections& sections);

    FilePath m_path;
    Sections m_sections;
};

} // namespace tlv
