// What the program's windows need from the window system they run on: the
// platform chosen before the application object is made, and the ways in
// which X window managers and Wayland compositors would otherwise move a
// window or end the program.
#pragma once

class QWidget;

namespace vostramelid {

// Picks the X server when one is reachable (DISPLAY set, as XWayland provides
// in a Wayland session): only there can the windows keep their places. A
// QT_QPA_PLATFORM that the user has set wins. Runs before the QApplication.
void ChooseWindowSystem();

// Lets the native window of a window that has just been hidden go, on X11:
// the next show() maps a new one at the window's own geometry, which window
// managers place exactly. A window manager that kept the old one would place
// it anew by its frame, shifted by the frame's width or title bar every time.
void ReleaseHiddenWindow(QWidget& window);

// Natively on Wayland, Qt draws a maximise button on every window and sends
// the compositor each maximise request at once, even for a window of fixed
// size; the compositor then insists on its own size, and weston ends the
// program when the window keeps its own. For a window of fixed size this takes
// each such request back before the compositor sees it. Elsewhere it does
// nothing.
void KeepFixedSizeWhenMaximised(QWidget& window);

}  // namespace vostramelid
