#pragma once

namespace tlv {

class Workbench;

/// Registers every benchmark for every size of the lattice, smallest first.
void registerBenchmarks(Workbench& bench);
/// The same for the batch tests, after the others.
void registerBatchBenchmarks(Workbench& bench);
/// Spelling, and find and replace.
void registerSpellingBenchmarks(Workbench& bench);
/// The developers' commands that walk the whole model, on the lattice; Validate Geometry on solids of 1,000 and
/// 10,000 faces; deleting all views, on 100 and 1,000 views.
void registerDebugBenchmarks(Workbench& bench);
/// The central store alone, in centrals of 10 and of 1,000 versions.
void registerCentralBenchmarks();

} // namespace tlv
