#pragma once

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Text/AString.h"

#include <map>
#include <string>

namespace tlv {

/// The living objects of one kind that give a meaning to a record name. The first to claim a name keeps it.
template <class Reader>
class NameRegistry {
public:
    static void add(const std::string& name, const Reader* reader)
    {
        if (!readers().emplace(name, reader).second)
            dbgWarn(AString::format("The journal record \"%s\" is registered twice.", name));
    }

    static void remove(const std::string& name, const Reader* reader)
    {
        if (find(name) == reader)
            readers().erase(name);
    }

    static const Reader* find(std::string_view name)
    {
        const auto found = readers().find(name);
        return found == readers().end() ? nullptr : found->second;
    }

private:
    static auto& readers()
    {
        static std::map<std::string, const Reader*, std::less<>> readers;
        return readers;
    }
};

} // namespace tlv
