#pragma once

namespace qelvaran {

// The toolkit as the program uses it, once the application object exists:
// the program ends by its own rule rather than on the last window closed, the
// design font has its substitutes, the pixmap cache is kept small, and the
// controls describe themselves to assistive technology.
void SetUpToolkit();

// Sets up the toolkit, shows the first window and runs the event loop until
// no window is loaded. Returns the process's exit code.
int RunSystem(int argc, char** argv);

} // namespace qelvaran
