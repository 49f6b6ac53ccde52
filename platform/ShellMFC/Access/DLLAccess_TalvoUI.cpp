/*
 * Keeps the instance in a file-level pointer, which the constructor sets and the destructor sets
 * to null.
 */
#include "DLLAccess_TalvoUI.h"

namespace tlv {
namespace {

DLLAccess_TalvoUI* talvoUIInstance = nullptr;

} // namespace

DLLAccess_TalvoUI* DLLAccess_TalvoUI::getInstance()
{
    return talvoUIInstance;
}

DLLAccess_TalvoUI::DLLAccess_TalvoUI()
{
    talvoUIInstance = this;
}

DLLAccess_TalvoUI::~DLLAccess_TalvoUI()
{
    talvoUIInstance = nullptr;
}

} // namespace tlv
