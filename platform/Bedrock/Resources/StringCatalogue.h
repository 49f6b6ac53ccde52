#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class FilePath;

/// The user-visible texts, from the JSON files of one folder. An entry is `"IDS_NAME": "text"` or, when it is
/// also looked up by number, `"ID_NAME": {"id": 32778, "text": "text"}`.
class StringCatalogue {
public:
    struct Entry {
        AString name;
        CoreId id;
        AString text;
    };

    explicit StringCatalogue(const FilePath& folder);

    /// The catalogue of resources/strings.
    static const StringCatalogue& instance();

    const Entry* find(const AString& name) const;
    const Entry* find(CoreId id) const;

    /// Names a command that is known only while the program runs, such as one of an add-in, for as long as it is
    /// registered. False, and nothing changes, when the name or the number is taken.
    static bool registerRunTimeCommand(const AString& name, CoreId id, const AString& text);
    static void unregisterRunTimeCommand(const AString& name);

    /// Malformed files, and names or numbers used twice. All else is read regardless.
    const Arr<AString>& problems() const { return m_problems; }

private:
    static StringCatalogue& instanceForWrite();
    void read(const FilePath& file);
    void add(Entry entry);

    HashMap<AString, Entry> m_byName;
    HashMap<CoreId, const Entry*> m_byId;
    Arr<AString> m_problems;
};

} // namespace tlv
