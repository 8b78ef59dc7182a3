// The session on Windows: one desktop, always at hand, and the toolkit's only
// platform for it.
#include "session_type.h"

namespace qelvaran {

bool SetUpPlatform()
{
    return true;
}

void ReportSessionLimits() {}

} // namespace qelvaran
