#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Resources/ExternalResourceLoadData.h"

namespace tlv {

class ExternalResourceErrorAppInfo;

/// Whether one of the loads was asked for by the user, the path of that resource and the name of the model that
/// loaded them. `isExplicit` must be given; the strings may be null.
void findExplicitLoadInfo(const Set<ExternalResourceLoadData>& loads, bool* isExplicit, AString* resourcePath,
                          AString* modelName);

/// The two texts of the add-in dialogs: the add-ins' vendors with their links, and the resources grouped by add-in.
/// With `recordOnly` only what the document remembers is used, as for servers that are missing.
void buildResourceVendorMessage(const ExternalResourceErrorAppInfo* info, bool recordOnly,
                                const Set<ExternalResourceLoadData>& loads, bool* allVendorsUnknown,
                                AString* vendorText, AString* resourceText);

void showMissingAddinsDialog(const ExternalResourceErrorAppInfo* info, const Set<ExternalResourceLoadData>& loads,
                             bool isExplicit, const AString* resourcePath, const AString* modelName);
void showAddinErrorDialog(const ExternalResourceErrorAppInfo* info, const Set<ExternalResourceLoadData>& loads,
                          bool isExplicit, const AString* resourcePath, const AString* modelName);

} // namespace tlv
