#include "DLLAccess_TalvoMFC.h"

namespace tlv {

DLLAccess_TalvoMFC* DLLAccess_TalvoMFC::getInstance()
{
    static DLLAccess_TalvoMFC instance;
    return &instance;
}

} // namespace tlv
