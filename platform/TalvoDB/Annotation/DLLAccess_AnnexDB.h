#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Text/AString.h"

namespace tlv {

class Element;

/// Finds and replaces text in the text of notes.
class DLLAccess_AnnexDB {
public:
    static DLLAccess_AnnexDB* getInstance();

    virtual ~DLLAccess_AnnexDB() = default;

    /// The starts of the matches in the element's text, left to right and not overlapping. Without `matchCase` each
    /// unit is compared in small letters; a whole word is bounded by what is neither a letter nor a digit. An empty
    /// search finds nothing, and no character of it has a special meaning.
    virtual void findMatchingSubstrings(const Element* element, const AString& search, bool matchCase,
                                        bool matchWholeWord, Set<int>& matches) const;
    /// Replaces the text from `start` up to `end`. Needs a transaction. False, and nothing changed, when the range is
    /// outside the text or the element refuses the new text.
    virtual bool replaceSubstring(Element* element, const AString& replacement, int start, int end) const;
};

/// The text that find and replace works on; empty when the element has none.
AString searchableTextOf(const Element& element);

} // namespace tlv
