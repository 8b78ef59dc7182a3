// Linux and the other free desktops: the design face comes with the system
// (Debian's fonts-sil-lateef, a dependency of the package), found through
// fontconfig like every other face.
#include "fonts.h"

namespace qelvaran {

void InstallApplicationFonts() {}

} // namespace qelvaran
