// The switch between the calculator window and the explanation window.
#pragma once

namespace vostramelid {

// Lets both windows go, the explanation window first; the program calls it
// once its event loop has ended, before the application object goes.
void ReleaseWindows();

}  // namespace vostramelid
