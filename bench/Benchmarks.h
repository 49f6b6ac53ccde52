#pragma once

namespace tlv {

class Workbench;

/// Registers every benchmark for every size of the lattice, smallest first.
void registerBenchmarks(Workbench& bench);
/// The same for the batch tests, after the others.
void registerBatchBenchmarks(Workbench& bench);

} // namespace tlv
