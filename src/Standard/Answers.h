#pragma once

#include "Bedrock/Diagnostics/DbgWarn.h"

#include <initializer_list>

namespace tlv {

/// What a dialog's button means to the hook's caller.
template <class Result>
struct Meaning {
    int button;
    Result result;
};

/// The meaning of `button`, or `otherwise`; the latter with a debug warning if `complaint` is given.
template <class Result>
Result meaningOf(int button, std::initializer_list<Meaning<Result>> meanings, Result otherwise,
                 const char* complaint = nullptr, std::source_location where = std::source_location::current())
{
    for (const Meaning<Result>& meaning : meanings) {
        if (meaning.button == button)
            return meaning.result;
    }
    if (complaint)
        dbgWarn(complaint, DbgWarnSeverity::Warn, where);
    return otherwise;
}

} // namespace tlv
