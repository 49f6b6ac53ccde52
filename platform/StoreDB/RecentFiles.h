#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

/// The files that were last opened or saved, the latest first. The profile keeps them.
namespace tlv::RecentFiles {

inline constexpr int capacity = 16;

/// Paths, or the addresses that a profile edited by hand may hold.
Arr<AString> all();

void add(const FilePath& path);

} // namespace tlv::RecentFiles
