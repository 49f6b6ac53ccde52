#pragma once

namespace tlv {

class Workbench;

/// Registers every benchmark for every size of the lattice, smallest first.
void registerBenchmarks(Workbench& bench);

} // namespace tlv
