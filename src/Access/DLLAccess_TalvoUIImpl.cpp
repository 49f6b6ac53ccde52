#include "DLLAccess_TalvoUIImpl.h"

namespace tlv {
namespace {

DLLAccess_TalvoUIImpl theAccessObject;

} // namespace
} // namespace tlv
