#pragma once

// The servers of external resources are servers of the external services.
#include "TalvoDB/ExternalServices/ExternalService.h"
