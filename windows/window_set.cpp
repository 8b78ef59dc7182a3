#include "window_set.h"

#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "main/form1.h"
#include "window_lifetime.h"

namespace qelvaran {

void RegisterWindows()
{
    SetFormFactory(WindowKind::Start, [] { return std::make_unique<Form4>(); });
    SetFormFactory(WindowKind::Introduction, [] { return std::make_unique<Form2>(); });
    SetFormFactory(WindowKind::Main, [] { return std::make_unique<Form1>(); });
    SetFormFactory(WindowKind::Information, [] { return std::make_unique<Form3>(); });
}

} // namespace qelvaran
