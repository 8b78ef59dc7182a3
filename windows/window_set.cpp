#include "window_set.h"

#include "main/form1.h"
#include "window_lifetime.h"

namespace qelvaran {

void RegisterWindows() {
    SetFormFactory(WindowKind::Main, [] { return std::make_unique<Form1>(); });
}

} // namespace qelvaran
