#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

#include <cstdint>

namespace tlv {

class ADocument;
class ADumpContext;
class Element;

/// How many element records were copied for change, by element class, since checking was last restarted.
namespace ExpansionData {

/// A transaction copies the element's record before it first changes it.
void noteExpanded(const Element& element);

/// The counts by class name.
Map<std::string, std::uint64_t> countsByClass();
std::uint64_t total();

/// Starts counting afresh; the journal says so with the command that asked.
void restartExpansionData(const ADocument* document, const AString& descriptor);

/// Writes the counts to the journal, a comment a class, with the command that asked.
void journalExpansionData(const ADocument* document, const AString& descriptor);

/// The counts, a line a class, and with `perElement` the share of each class's elements in `document`.
void debugExpansionStats(ADumpContext& output, const ADocument& document, bool perElement);

} // namespace ExpansionData

/// How many times documents were regenerated since the counter was last reset.
namespace RegenCounter {

void noteRegeneration();
std::uint64_t count();
void dbgResetRegenCounter();

} // namespace RegenCounter
} // namespace tlv
