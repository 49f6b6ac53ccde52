#pragma once

#include "Samples/SampleHouse.h"

namespace tlv {

struct SpellingSample {
    SampleHouse house;
    ElementId draftingView; ///< Construction notes, a few of them misspelt.
    ElementId noteGroup;    ///< Two notes in the ground plan, kept together.
    ElementId noteGroupType;
};

/// The sample house with notes to check: misspelt words in a plan, in a drafting view and in a group of notes. The
/// sheet A101 shows both plans.
SpellingSample buildSpellingSample(ADocument& document);

} // namespace tlv
