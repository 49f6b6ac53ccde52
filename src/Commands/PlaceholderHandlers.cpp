/*
 * Registers a dummy handler under the null class for each id in a fixed table, while static
 * objects are initialised.
 */
#include "ACommandRegistrar.h"

#include <array>

namespace tlv {
namespace {

/// Commands that other libraries serve by routes of their own. No system handler may take them over.
constexpr int reservedCommandIds[] = {
    56518, 56462, 56463, 56471, 56478, 56514, 56559, 56560, 56713, 35789, 53961, 53962, 53963, 54157,
    57282, 56443, 56516, 32990, 4561,  57289, 57291, 56243, 56254, 56305, 56306, 56309, 56308, 56315,
    56316, 56317, 56318, 56319, 56320, 56321, 56322, 56323, 56324, 56325, 56326, 56327, 56328, 56329,
    56370, 56379, 56477, 56602, 56603, 56604, 56605, 56611, 56612, 56606, 56607, 56815, 56401, 56253,
    56745, 56805, 56812, 56824, 56806, 56807, 56808, 56813, 57328, 56831, 56839, 56840, 56843, 56844,
};

class PlaceholderRegistrar : ACommandRegistrar {
public:
    PlaceholderRegistrar()
    {
        for (std::size_t i = 0; i < m_handlers.size(); ++i)
            registerHandler(nullptr, ACommand::fromResourceId(CoreId(reservedCommandIds[i])), &m_handlers[i]);
    }

private:
    // The registry is given the addresses of these elements, so they must stay in place while
    // registered. Taking the size from the table keeps one handler per id.
    std::array<ACommandDummyHandler, std::size(reservedCommandIds)> m_handlers;
};

// Constructing this object does the registering; nothing else needs to refer to it.
const PlaceholderRegistrar placeholders;

} // namespace
} // namespace tlv
