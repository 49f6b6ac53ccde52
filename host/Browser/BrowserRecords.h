#pragma once

#include "Bedrock/Journal/JournalEntry.h"

namespace tlv {

struct BrowserRow;

/// The journal's lines for what is done in the project browser. The actions that replay them live beside these.
namespace BrowserRecords {

/// A null row selects nothing.
JournalEntry select(const BrowserRow* row, bool addToSelection);
JournalEntry expand(const BrowserRow& row, bool expanded);
JournalEntry find(const AString& text);
JournalEntry rename(const BrowserRow& row, const AString& name, bool refused);
JournalEntry menu();

} // namespace BrowserRecords
} // namespace tlv
